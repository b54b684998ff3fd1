// Reads the command line; the usage text in both languages.
#include "server/server_options.h"

#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "server/submission.h"
#include "shell/language_choice.h"

namespace fs = std::filesystem;

namespace {

// Succeeds only when stod consumes the whole text: "20" passes, "20x" stops after two characters
// and fails. Empty text and numbers too large for a double make stod throw, which the catch turns
// into false. "nan" parses but fails both comparisons. An out-of-range number is still stored in
// `value`, so a caller must look at the result first.
bool Number(const std::string& text, double low, double high, double& value)
{
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && value >= low && value <= high;
    } catch (...) {
        return false;
    }
}

// Goes through Number, so "8e3" is accepted as 8000. `value` changes only on success; on failure
// it keeps what it held, and `error` names the option and its range.
bool IntOption(const std::string& name, const std::string& text, int low, int high, int& value, std::string& error)
{
    double number = 0;
    // The range test comes first: only a number known to lie between two ints is cast to int,
    // where a larger one would be undefined behaviour. The cast drops the fraction, so 80.5
    // becomes 80, differs and is refused.
    if (!Number(text, low, high, number) || number != static_cast<int>(number)) {
        error = name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

}  // namespace

// Overwrites only the options named, so the caller's defaults stand for the rest. Stops at the
// first bad argument with `error` set; the options read before it stay changed. Of a repeated
// option the last one counts.
ServerOptionsResult ParseServerOptions(int argc, char** argv, ServerOptions& options, std::string& error)
{
    // Set before the loop, so that --lang can override the locale.
    options.language = LanguageOfLocale(LocaleOfEnvironment());
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only noted here: the remaining arguments are still read, and a bad one among them gives
        // Error instead of the help.
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        // All options but the flags above take a value, so none of them can be the last argument.
        if (i + 1 >= argc) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg;
            return ServerOptionsResult::Error;
        }
        // Steps past the value, which is taken as it stands even when it begins with "--".
        const std::string value = argv[++i];
        bool ok = true;
        if (arg == "--host")
            options.host = value;
        else if (arg == "--port")
            ok = IntOption(arg, value, 0, 65535, options.port, error);
        else if (arg == "--port-file")
            options.portFile = value;
        else if (arg == "--db")
            options.db = value;
        else if (arg == "--page")
            options.page = value;
        else if (arg == "--data")
            options.data = value;
        else if (arg == "--rate")
            ok = Number(value, 0, 1e6, options.rate) || (error = "--rate takes a number from 0 up", false);
        else if (arg == "--replays")
            ok = IntOption(arg, value, 1, 64, options.replays, error);
        else if (arg == "--days-back")
            ok = IntOption(arg, value, 0, 366, options.daysBack, error);
        else if (arg == "--threads")
            ok = IntOption(arg, value, 1, 256, options.threads, error);
        else if (arg == "--replay")
            options.replayDay = value;
        else if (arg == "--table-bytes")
            ok = IntOption(arg, value, 0, MaxTableBytes, options.replayTableBytes, error);
        else if (arg == "--lang" && (value == "de" || value == "en"))
            options.language = value == "en" ? Language::English : Language::German;
        else {
            // A --lang with a value other than de or en falls through to here too, hence the two
            // messages.
            error = arg == "--lang" ? "--lang takes de or en" : "unknown option " + arg;
            ok = false;
        }
        if (!ok)
            return ServerOptionsResult::Error;
    }
    // Help wins over version, and both win over running or replaying.
    if (help)
        return ServerOptionsResult::Help;
    if (version)
        return ServerOptionsResult::Version;
    return options.replayDay.empty() ? ServerOptionsResult::Run : ServerOptionsResult::Replay;
}

std::string DataFolder(const std::string& data)
{
    // A folder given by the user is returned unchecked.
    if (!data.empty())
        return data;
    // With `ec` the filesystem calls report failure instead of throwing. If the link cannot be
    // read, `here` is empty and the candidates are relative to the working directory.
    std::error_code ec;
    const fs::path here = fs::read_symlink("/proc/self/exe", ec).parent_path();
    // The first existing folder wins. For a program in /usr/bin the second candidate becomes
    // /usr/share/talvoro; for one in /usr/libexec/talvoro the third does.
    for (const fs::path& there : {here / "data", here / ".." / "share" / "talvoro", here / ".." / ".." / "share" / "talvoro"}) {
        if (fs::is_directory(there, ec))
            return there.lexically_normal().string();
    }
    // None was found: the result is a path that need not exist.
    return (here / "data").string();
}

// The defaults in both texts are written by hand and must follow those in ServerOptions. --replay
// and --table-bytes, which ReplayInChild passes to its child, are not listed.
const char* ServerUsageText(Language language)
{
    if (language == Language::English)
        return "Usage: talvoro-server [options]\n"
               "The world table of the puzzle of the day: every score sent is proven by\n"
               "replaying its game; serves the page and its API.\n"
               "  --db FILE|URL      the table: an SQLite file (default talvoro-scores.db)\n"
               "                     or postgresql://user@host/database\n"
               "  --page DIR         serve the page from DIR (the browser build's page)\n"
               "  --host ADDRESS     listen on ADDRESS (default 127.0.0.1)\n"
               "  --port N           listen on port N (default 8000; 0: any free port)\n"
               "  --port-file FILE   write the port into FILE once listening\n"
               "  --data DIR         the game's data files (default: beside the program)\n"
               "  --rate N           requests a second per address (default 20; 0: no limit)\n"
               "  --replays N        games checked at once (default: one a usable core)\n"
               "  --days-back N      how many days back a puzzle may be sent (default 7)\n"
               "  --threads N        connections served at once (default 16)\n"
               "  --lang de|en, --version, --help\n";
    return "Aufruf: talvoro-server [Optionen]\n"
           "Die Weltbestenliste des Rätsels des Tages: jede gesandte Punktzahl wird durch\n"
           "Nachspielen ihres Spiels bewiesen; liefert die Seite und ihre Schnittstelle.\n"
           "  --db DATEI|URL     die Liste: eine SQLite-Datei (Vorgabe talvoro-scores.db)\n"
           "                     oder postgresql://benutzer@rechner/datenbank\n"
           "  --page ORDNER      die Seite aus ORDNER liefern (die Seite des Browser-Builds)\n"
           "  --host ADRESSE     auf ADRESSE hören (Vorgabe 127.0.0.1)\n"
           "  --port N           auf Port N hören (Vorgabe 8000; 0: irgendein freier)\n"
           "  --port-file DATEI  den Port in DATEI schreiben, sobald gehört wird\n"
           "  --data ORDNER      die Datendateien des Spiels (Vorgabe: neben dem Programm)\n"
           "  --rate N           Anfragen je Sekunde und Adresse (Vorgabe 20; 0: unbegrenzt)\n"
           "  --replays N        Spiele, die zugleich geprüft werden (Vorgabe: eins je nutzbarem Kern)\n"
           "  --days-back N      wie viele Tage zurück ein Rätsel gesandt werden darf (Vorgabe 7)\n"
           "  --threads N        Verbindungen, die zugleich bedient werden (Vorgabe 16)\n"
           "  --lang de|en, --version, --help\n";
}
