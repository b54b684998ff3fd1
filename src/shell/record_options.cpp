/*
 * Picks at most one record command from the command line, keeps it in file-wide state and carries
 * it out later. ParseRecordOption stores the command and its file name and RunRecordCommand acts
 * on them, so parsing has to come first. Export and Import move the code through a file or the
 * standard streams, while ImportRecordsCode does the decoding and merging for both the command and
 * the page. Successful output goes to standard output and failures to standard error, each with
 * its own exit code.
 */
#include "shell/record_options.h"

#include <cstdio>
#include <vector>

#include "base/atomic_file.h"
#include "base/messages.h"
#include "base/data_file.h"
#include "game/stats/calendar.h"
#include "game/stats/stats_file.h"
#include "game/stats/stats_report.h"
#include "game/texts/record_texts.h"
#include "platform/platform.h"

namespace {

enum class Command { None, Stats, Export, Import };
Command command = Command::None;
// Empty unless --export or --import was read; "-" stands for the standard streams.
// ImportRecordsCode reads it too, to choose its message.
std::string commandFile;

constexpr int ExitRefused = 65;
constexpr int ExitNoInput = 66;
constexpr int ExitNotWritten = 74;

// The view points into the texts of `words`. The default covers every fault without a case of its
// own, so a newly added one reads as damaged until it gets a line here.
std::string_view FaultText(CodeFault fault, const RecordTexts& words)
{
    switch (fault) {
    case CodeFault::Empty: return words.codeEmpty;
    case CodeFault::OtherVersion: return words.codeVersion;
    case CodeFault::TooLarge: return words.codeTooLarge;
    default: return words.codeDamaged;
    }
}

int Export(Language language)
{
    const std::string code = RecordsCode(GatherRecords("", language)) + "\n";
    // Nothing but the code goes to standard output here, so it can be piped straight into an
    // import; the confirmation below is for files only.
    if (commandFile == "-") {
        std::fputs(code.c_str(), stdout);
        return 0;
    }
    std::string why;
    if (WriteFileAtomically(commandFile, code, &why) != WriteResult::Written) {
        std::fprintf(stderr, "talvoro: %s: %s\n", commandFile.c_str(), why.empty() ? "-" : why.c_str());
        return ExitNotWritten;
    }
    std::printf("%s\n", FillIn(RecordTextsOf(language).exported, {{"file", commandFile}}).c_str());
    return 0;
}

// All of standard input, with stdio (iostreams would add their weight to
// the page's WebAssembly, which shares this file).
std::string ReadStandardInput()
{
    std::string text;
    char chunk[4096];
    size_t got;
    // fread gives 0 at the end of input and on an error alike, and both end the loop. An input of
    // 10000 bytes arrives from a file as 4096, 4096 and 1808.
    while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0)
        text.append(chunk, got);
    return text;
}

int Import(Language language)
{
    const RecordTexts& words = RecordTextsOf(language);
    std::string code;
    if (commandFile == "-") {
        code = ReadStandardInput();
    } else {
        std::vector<uint8_t> bytes;
        const FileRead read = ReadDataFile(commandFile, bytes, 4 * MaxRecordsCode);
        // TooLarge is let through: such a file exists and can be read, so it is refused as a code
        // (65), not reported as missing input (66).
        if (read != FileRead::Read && read != FileRead::TooLarge) {
            std::fprintf(stderr, "talvoro: %s\n",
                         FillIn(words.importUnreadable, {{"file", commandFile}, {"why", FileReadText(read)}}).c_str());
            return ExitNoInput;
        }
        // The contents of an oversized file are replaced by filler one character over the read
        // limit, which leaves the verdict and its wording to ReadRecordsCode.
        code = read == FileRead::TooLarge ? std::string(4 * MaxRecordsCode + 1, 'A') : std::string(bytes.begin(), bytes.end());
    }
    std::string message;
    const bool taken = ImportRecordsCode(code, language, message, false);
    std::fprintf(taken ? stdout : stderr, taken ? "%s\n" : "talvoro: %s\n", message.c_str());
    return taken ? 0 : ExitRefused;
}

}  // namespace

OptionTaken ParseRecordOption(int argc, char** argv, int& i, std::string& error)
{
    const std::string_view arg = argv[i];
    const Command chosen = arg == "--stats" ? Command::Stats
                         : arg == "--export" ? Command::Export
                         : arg == "--import" ? Command::Import
                                             : Command::None;
    if (chosen == Command::None)
        return OptionTaken::No;
    // A repeat of the same command is refused as well, so "--stats --stats" is an error.
    if (command != Command::None) {
        error = Say(Msg::RecordsOneCommand);
        return OptionTaken::Error;
    }
    command = chosen;
    if (chosen != Command::Stats) {
        if (i + 1 >= argc) {
            error = Say(Msg::NeedsFile, arg);
            return OptionTaken::Error;
        }
        // `i` is left on the file name, not past it: for "--export a.txt" at 1 it ends at 2.
        commandFile = argv[++i];
    }
    return OptionTaken::Yes;
}

bool RecordCommandChosen() { return command != Command::None; }

// Without this, a second parse in the same process would be refused as a second command.
void ResetRecordOptions()
{
    command = Command::None;
    commandFile.clear();
}

int RunRecordCommand(Language language)
{
    switch (command) {
    case Command::Stats: {
        const Stats stats = ReadStatsFile("", language);
        std::fputs(StatsReport(stats, DayNumber(LocalToday()).value_or(0), language).c_str(), stdout);
        return 0;
    }
    case Command::Export: return Export(language);
    case Command::Import: return Import(language);
    case Command::None: break;
    }
    return 0;
}

bool ImportRecordsCode(const std::string& code, Language language, std::string& message, bool locked)
{
    const RecordTexts& words = RecordTextsOf(language);
    CodeFault fault = CodeFault::None;
    const auto records = ReadRecordsCode(code, fault);
    // The code is decoded whole before ApplyRecords runs, so a refused one changes no records.
    if (!records) {
        message = std::string(FaultText(fault, words));
        return false;
    }
    ApplyRecords("", *records, language, locked);
    message = commandFile.empty() || commandFile == "-" ? std::string(words.importedCode)
                                                          : FillIn(words.imported, {{"file", commandFile}});
    return true;
}

// Every language but English gets the German text; an option added to one text has to be added to
// the other.
const char* RecordUsageText(Language language)
{
    if (language == Language::English)
        return "\nYour records (statistics and high scores of the puzzle sets):\n"
               "  --stats             print the statistics: games, streak, best scores, days\n"
               "  --export FILE       write your records as a code to FILE (- for the terminal)\n"
               "  --import FILE       merge the records of a code in FILE into yours (- reads the terminal)\n";
    return "\nDeine Aufzeichnungen (Statistik und Bestenlisten der Rätselsammlungen):\n"
           "  --stats             die Statistik ausgeben: Spiele, Serie, Bestwerte, Tage\n"
           "  --export DATEI      deine Aufzeichnungen als Code in DATEI schreiben (- fürs Terminal)\n"
           "  --import DATEI      die Aufzeichnungen eines Codes aus DATEI mit deinen zusammenführen (- liest vom Terminal)\n";
}
