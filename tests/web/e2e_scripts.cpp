// Writes the end-to-end scripts of the native suite (tests/e2e: the whole
// 19-level game on both screen kinds, the next run's title with the new
// entry, a level played with the mouse) as files, so that the native
// program and the Node build can each play them: e2e_scripts OUTDIR.
// Every script gets a snapshot every few seconds of play, and a script
// that needs a high-score table at its start gets NAME.HISCORE.DAT beside it.
// The screens script (every screen once, named snapshots) comes in German
// and in English: NAME.args holds the options a script is played with.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "e2e/game_script.h"
#include "e2e/screens_script.h"
#include "game/play/level_file.h"

namespace {

constexpr int64_t SnapEveryMs = 4000;

// The script with "snap" lines merged in, every SnapEveryMs up to its end.
std::string WithSnapshots(const std::string& text)
{
    std::istringstream in(text);
    std::string line, out;
    int64_t nextSnap = SnapEveryMs;
    int count = 0;
    while (std::getline(in, line)) {
        const int64_t time = std::stoll(line);
        for (; nextSnap <= time; nextSnap += SnapEveryMs)
            out += std::to_string(nextSnap) + " snap s" + std::to_string(++count) + "\n";
        out += line + "\n";
    }
    return out;
}

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string FullGame(const char* screenKey, bool cgaTitle)
{
    GameScript script(false);
    script.Key(screenKey);
    script.Key("2");
    script.Key("x", 300);
    if (cgaTitle)
        script.Key("x", 300);
    script.Pause(500);
    script.PlayAllLevels();
    script.PauseForFanfare();
    script.Key("x");
    script.Pause(300);
    for (const char* key : {"J", "code:129", "r", "g", "e", "n", "enter"})
        script.Key(key);
    script.Key("esc", 2000);
    return script.Text();
}

std::string MouseLevel()
{
    GameScript script(true);
    script.Key("2");
    script.Key("1");
    script.Key("x", 300);
    script.Pause(500);
    int16_t board[7][7] = {};
    ReadBoardFile("Level.1", board);
    script.PlayLevel(board);
    script.PauseForFanfare();
    script.Key("esc");
    script.Key("M", 4000);
    script.Key("enter");
    script.Key("esc", 2000);
    return script.Text();
}

}  // namespace

// Run in a folder holding the level files.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: e2e_scripts OUTDIR (in the folder of the level files)\n";
        return 64;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Write(out / "full_ega.txt", WithSnapshots(FullGame("2", false)));
    Write(out / "full_cga.txt", WithSnapshots(FullGame("1", true)));
    Write(out / "mouse_level.txt", WithSnapshots(MouseLevel()));
    for (const bool cga : {false, true}) {
        const std::string name = std::string("screens_") + (cga ? "cga" : "ega");
        Write(out / (name + ".txt"), ScreensScript(cga));
        Write(out / (name + "_en.txt"), ScreensScript(cga));
        Write(out / (name + "_en.args"), "--lang en\n");
    }
    std::string table = "4321\r\n";
    for (int k = 1; k <= 9; ++k)
        table += std::to_string(5 * k) + "\r\n";
    table += "J\x81rgen\r\n";
    Write(out / "next_run_ega.txt", "10 key 2\n20 key 2\n16000 snap table\n16100 key esc\n");
    Write(out / "next_run_ega.HISCORE.DAT", table);
    Write(out / "next_run_cga.txt", "10 key 1\n20 key 2\n100 key x\n500 snap table\n600 key esc\n");
    Write(out / "next_run_cga.HISCORE.DAT", table);
    return 0;
}
