// Each reader of outside data fed one input, as the game meets it.
#include "fuzz_inputs.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/run_error.h"
#include "game/play/level_file.h"
#include "game/play/move_rules.h"
#include "game/play/saved_game.h"
#include "game/puzzles/recorded_set.h"
#include "game/scores/high_score_file.h"
#include "game/scores/high_score_screen.h"
#include "game/screen/graph.h"
#include "game/screen/pictures.h"
#include "game/screen/play_screen.h"
#include "game/state/game_state.h"
#include "game/stats/records_code.h"
#include "game/stats/stats_file.h"
#include "game/stats/stats_report.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/script/script.h"
#include "shell/level_folder.h"

namespace {

void WriteFile(const std::string& name, std::span<const uint8_t> bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Fresh state and an open screen of `driver`, as after the start-up dialog.
void StartScreen(int16_t driver)
{
    ResetGameState();
    ClearPictures();
    gs.graphDriver = driver;
    gs.graphMode = 1;
    gs.cursorCol = 1;
    gs.cursorRow = 1;
    OpenGraph(driver, 1);
}

template <typename Body>
FeedResult Guarded(Body body)
{
    try {
        body();
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
    return 0;
}

// What play asks of a board: the open moves, every cell's targets, and
// whether a ball is left. Any code may stand in a cell of a read board.
void UseBoard()
{
    CountOpenMoves(gs.board);
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row)
            ListTargets(gs.board, col, row, gs.targetCol, gs.targetRow);
    BallLeft(gs.board);
}

int16_t Le16(std::span<const uint8_t> bytes, size_t at)
{
    return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8);
}

struct PictureChoice {
    int16_t driver;
    const PictureFileRow* row;
};

// Every picture file of both sets, EGA first.
std::vector<PictureChoice> AllPictureRows()
{
    std::vector<PictureChoice> rows;
    for (const int16_t driver : {DriverEga, DriverCga})
        for (const PictureFileRow& row : PictureFiles(driver))
            rows.push_back({driver, &row});
    return rows;
}

// The files of the set around the chosen one: blank blocks of the right
// size. Only a file that an earlier input wrote, or a missing one, is
// written again.
void WriteBlankPictures(int16_t driver, const PictureFileRow& chosen)
{
    static const PictureFileRow* written = nullptr;
    for (const PictureFileRow& row : PictureFiles(driver)) {
        if (&row == &chosen || (&row != written && std::filesystem::exists(row.file)))
            continue;
        const std::vector<uint8_t> blank(ImageSize(row.x1, row.y1, row.x2, row.y2), 0);
        WriteFile(row.file, blank);
    }
    written = &chosen;
}

// Longest script that is also recorded as sound: rendering is the slow part.
constexpr int64_t MaxRecordedScriptMs = 5000;

// What the game asks of the platform while a script plays: blocking key
// reads (which jump the clock to the next event), a tone and a wait per
// key, the time of day, the mouse, and a busy-wait loop's passes. Ends
// with the script (a ProgramExit).
void PlayAlong()
{
    MouseDriverReset();
    for (;;) {
        const uint8_t key = ReadKey();
        Sound(static_cast<uint16_t>(40 + key * 8));
        Delay(key);
        NoSound();
        uint16_t hour, minute, second, hundredths;
        GetTime(hour, minute, second, hundredths);
        uint16_t buttons, x, y;
        MouseDriverRead(buttons, x, y);
        for (int pass = 0; pass < 12 && !KeyPressed(); ++pass) {
        }
    }
}

// The platform of the other feeds: headless, an empty script.
void StartIdlePlatform()
{
    WriteFile("idle.txt", {});
    PlatformOptions options;
    options.headless = true;
    options.inputScript = "idle.txt";
    std::string error;
    if (!PlatformStart(options, MakeHeadlessBackend, error))
        throw std::logic_error("the idle platform does not start: " + error);
}

// The script run on the virtual clock with the trace, snapshots and (when
// short) the sound recording on, so that the times meet every piece of
// arithmetic that uses them.
// A recording's own lines: a set that reads spells back as itself and
// checks against itself; passes keep to their bounds and their order.
void CheckRecordingLines(const Script& script)
{
    if (const std::optional<RecordedSet> set = ParseRecordedSet(script.set)) {
        if (FormatRecordedSet(*set) != script.set)
            throw std::logic_error("set " + script.set + " spells back as " + FormatRecordedSet(*set));
        std::string why;
        const bool same = CheckRecordingHeader(script, script.version, *set, why);
        if (same != !script.version.empty())
            throw std::logic_error("a recording does not match its own header: " + why);
    }
    int64_t last = 0;
    for (const ScriptPass& pass : script.passes) {
        if (pass.ms < 1 || pass.ms > MaxPassMs || pass.time < last || pass.time > MaxScriptMs)
            throw std::logic_error("a pass out of its bounds read");
        last = pass.time;
    }
}

void RunOnVirtualClock(std::span<const uint8_t> bytes, const Script& script)
{
    WriteFile("script.txt", bytes);
    std::filesystem::create_directories("snaps");
    PlatformOptions options;
    options.headless = true;
    options.inputScript = "script.txt";
    options.traceFile = "trace.txt";
    options.snapshotDir = "snaps";
    if (script.events.empty() || script.events.back().time <= MaxRecordedScriptMs)
        options.wavFile = "sound.wav";
    std::string error;
    if (!PlatformStart(options, MakeHeadlessBackend, error))
        throw std::logic_error("a script that parses does not start: " + error);
    const FeedResult code = Guarded(PlayAlong);
    PlatformStop(code);
    StartIdlePlatform();
}

}  // namespace

FeedResult FeedLevelFile(std::span<const uint8_t> bytes)
{
    StartScreen(DriverEga);
    WriteFile("Level.1", bytes);
    return Guarded([] {
        ReadLevelFile(1);
        UseBoard();
        DrawPlayScreen();
    });
}

FeedResult FeedLevelFolder(std::span<const uint8_t> bytes)
{
    StartScreen(DriverEga);
    std::filesystem::remove_all("set");
    std::filesystem::create_directory("set");
    int level = 0;
    for (size_t begin = 0, end = 0; begin <= bytes.size() && level <= MaxFolderLevels; begin = end + 1) {
        end = begin;
        while (end < bytes.size() && bytes[end] != 0)
            ++end;
        const std::span<const uint8_t> file = bytes.subspan(begin, end - begin);
        const std::string name = "Level." + std::to_string(++level);
        const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
        std::error_code ignored;
        if (text == "/")
            std::filesystem::create_directory("set/" + name, ignored);
        else if (text == "@")
            std::filesystem::create_symlink(name, "set/" + name, ignored);
        else
            WriteFile("set/" + name, file);
    }
    return Guarded([] {
        LevelFolder folder;
        std::string error;
        if (!ReadLevelFolder("set", folder, error))
            throw ProgramExit{NotASetCode, error};
        for (const FolderBoard& board : folder.boards) {
            std::memcpy(gs.board, board.cells, sizeof board.cells);
            UseBoard();
        }
        DrawPlayScreen();
    });
}

FeedResult FeedSavedGame(std::span<const uint8_t> bytes)
{
    StartScreen(DriverEga);
    WriteFile("Savegame.dat", bytes);
    return Guarded([] {
        LoadGame();
        UseBoard();
    });
}

FeedResult FeedHighScores(std::span<const uint8_t> bytes)
{
    StartScreen(DriverEga);
    WriteFile(HighScoreFileName, bytes);
    return Guarded([] {
        ReadHighScores();
        DrawHighScoresEga();
        gs.score = 5;
        PlaceScore();
        StartScreen(DriverCga);
        ReadHighScores();
        DrawHighScoresCga();
    });
}

FeedResult FeedPicture(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 5)
        return 0;
    static const std::vector<PictureChoice> rows = AllPictureRows();
    const auto [driver, row] = rows[bytes[0] % rows.size()];
    const PictureFileRow& chosen = *row;
    const int x = Le16(bytes, 1);
    const int y = Le16(bytes, 3);
    const std::span<const uint8_t> file = bytes.subspan(5);
    StartScreen(driver);
    WriteBlankPictures(driver, chosen);
    WriteFile(chosen.file, file);
    const FeedResult result = Guarded([&] {
        LoadPictures();
        PutPicture(x, y, *chosen.slot);
    });
    PutImage(x, y, file.data(), file.size());
    ClearPictures();
    return result;
}

FeedResult FeedScript(std::span<const uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Script script;
    std::string error;
    if (!ParseScript(text, script, error))
        return 1;
    for (const ScriptEvent& event : script.events) {
        if (event.kind != ScriptEventKind::Key)
            continue;
        // A key spelled back must read as the same key.
        Script again;
        if (!ParseScript("0 key " + FormatKey(event.code, event.extended), again, error) ||
            again.events.size() != 1 || again.events[0].code != event.code ||
            again.events[0].extended != event.extended)
            throw std::logic_error("key " + FormatKey(event.code, event.extended) + " does not read back");
    }
    CheckRecordingLines(script);
    RunOnVirtualClock(bytes, script);
    return 0;
}

FeedResult FeedRecords(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return 0;
    const std::string rest(reinterpret_cast<const char*>(bytes.data()) + 1, bytes.size() - 1);
    if (bytes[0] % 2 == 0) {
        // As statistics.txt: read (or set aside), counted in, written, read back.
        std::filesystem::remove(StatsAsideName);
        WriteFile(StatsFileName, bytes.subspan(1));
        const Stats before = ReadStatsFile("", Language::English);
        StatsReport(before, 20000, Language::German);
        StatsJson(before, 20000);
        Stats after;
        UpdateStatsFile("", Language::English, [&](Stats& stats) {
            CountGameEnded(stats, GameOutcome{SetKind::Daily, "daily-2026-01-01", "2026-01-01", 3, false, 15, true});
            after = stats;
        });
        if (!(ReadStatsFile("", Language::English) == after))
            throw std::logic_error("statistics written are not read back the same");
        return 0;
    }
    // As an import code: what is read goes back into the same code, and
    // merges into the folder's records.
    CodeFault fault = CodeFault::None;
    const auto records = ReadRecordsCode(rest, fault);
    if (!records)
        return 0;
    CodeFault again = CodeFault::None;
    if (!(ReadRecordsCode(RecordsCode(*records), again) == records))
        throw std::logic_error("a code read does not give the same code back");
    ApplyRecords("", *records, Language::English);
    return 0;
}

FeedFunction FeedByName(const std::string& name)
{
    if (name == "records")
        return FeedRecords;
    if (name == "level_file")
        return FeedLevelFile;
    if (name == "level_folder")
        return FeedLevelFolder;
    if (name == "saved_game")
        return FeedSavedGame;
    if (name == "high_scores")
        return FeedHighScores;
    if (name == "picture")
        return FeedPicture;
    if (name == "script")
        return FeedScript;
    return nullptr;
}
