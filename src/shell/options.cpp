// The command line: the options, and the help text in both languages.
#include "shell/options.h"

#include <charconv>
#include <string_view>

#include "game/state/game_state.h"
#include "platform/script/script.h"
#include "shell/language_choice.h"
#include "shell/record_options.h"
#include "shell/set_choice.h"

namespace {

const char* const GermanUsage =
    "Aufruf: talvoro [Optionen]\n"
    "Ohne Optionen startet das Spiel in einem Fenster.\n"
    "\n"
    "  --lang de|en        Sprache (sonst gilt die Spracheinstellung des Systems)\n"
    "  --practice          Übung: ohne Uhr und Bestenliste; u nimmt einen Sprung zurück,\n"
    "                      r macht ihn wieder, h zeigt einen Sprung, der zum Ziel führt\n"
    "  --headless          ohne Fenster und Ton, mit virtueller Uhr (braucht --input)\n"
    "  --input DATEI       ein Skript mit zeitlich festgelegten Eingaben abspielen\n"
    "  --trace DATEI       eine Zeile je Ereignis schreiben (Töne, Tasten, Seiten, Modi, Ende)\n"
    "  --snapshots ORDNER  wohin die snap-Zeilen des Skripts PNG-Dateien schreiben (sonst .)\n"
    "  --clock HH:MM:SS    Uhrzeit, mit der die virtuelle Uhr beginnt (sonst 12:00:00)\n"
    "  --record DATEI      das Spiel als Skript für --input genau aufzeichnen\n"
    "  --wav DATEI         was der Lautsprecher spielt, als 16-Bit-Mono-WAV schreiben\n"
    "  --scale N           Fenstergröße, N mal 640 x 480\n"
    "  --fullscreen        im Vollbild starten (Alt+Enter schaltet um)\n"
    "  --mute              den Takt der Töne halten, aber nichts hören lassen\n"
    "  --version           die Version ausgeben\n"
    "  --help              diesen Text ausgeben\n"
    "\n"
    "Skriptzeilen: \"T key K\", \"T mouse move DX DY\", \"T mouse press|release left|right\",\n"
    "\"T tap X Y\" (Tippen, X und Y in Tausendsteln des Bildschirms, 0 bis 999),\n"
    "\"T pad TASTE\" (Controller: up down left right a b x start l r),\n"
    "\"T snap NAME\", \"T close\"; T in ms seit dem Start; '#' beginnt einen Kommentar.\n";

const char* const EnglishUsage =
    "Usage: talvoro [options]\n"
    "Without options, starts the game in a window.\n"
    "\n"
    "  --lang de|en        language (else the system's language setting decides)\n"
    "  --practice          practice: no clock, no table; u takes a jump back, r makes it\n"
    "                      again, h shows a jump that still leads to a cleared board\n"
    "  --headless          run without window or sound, on a virtual clock (needs --input)\n"
    "  --input FILE        play a script of timed input\n"
    "  --trace FILE        write one line per event (tones, keys, pages, modes, exit)\n"
    "  --snapshots DIR     where the script's snap lines write PNG files (default .)\n"
    "  --clock HH:MM:SS    time of day at which the virtual clock starts (default 12:00:00)\n"
    "  --record FILE       record the game as a script that --input replays exactly\n"
    "  --wav FILE          write what the speaker plays as a 16-bit mono WAV file\n"
    "  --scale N           window size, N times 640 x 480\n"
    "  --fullscreen        start in fullscreen (Alt+Enter toggles)\n"
    "  --mute              keep the sound's timing, make no sound\n"
    "  --version           print the version\n"
    "  --help              print this text\n"
    "\n"
    "Script lines: \"T key K\", \"T mouse move DX DY\", \"T mouse press|release left|right\",\n"
    "\"T tap X Y\" (a tap, X and Y in thousandths of the screen, 0 to 999),\n"
    "\"T pad BUTTON\" (a controller: up down left right a b x start l r),\n"
    "\"T snap NAME\", \"T close\"; T in ms since start; '#' starts a comment.\n";

}  // namespace

const char* UsageText(Language language) { return language == Language::English ? EnglishUsage : GermanUsage; }

Language ChosenLanguage(const PlatformOptions& options)
{
    return LanguageFromCode(options.language).value_or(LanguageOfLocale(LocaleOfEnvironment()));
}

OptionsResult ParseOptions(int argc, char** argv, PlatformOptions& options, std::string& error)
{
    bool help = false;   // answered after the rest, which may set the language
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (const OptionTaken set = ParseSetOption(argc, argv, i, error); set != OptionTaken::No) {
            if (set == OptionTaken::Error)
                return OptionsResult::Error;
            continue;
        }
        if (const OptionTaken taken = ParseRecordOption(argc, argv, i, error); taken != OptionTaken::No) {
            if (taken == OptionTaken::Error)
                return OptionsResult::Error;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version")
            return OptionsResult::Version;
        if (arg == "--practice") {
            gs.practice = 1;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--input") {
            if (!value(options.inputScript))
                return OptionsResult::Error;
        } else if (arg == "--trace") {
            if (!value(options.traceFile))
                return OptionsResult::Error;
        } else if (arg == "--snapshots") {
            if (!value(options.snapshotDir))
                return OptionsResult::Error;
        } else if (arg == "--record") {
            if (!value(options.recordFile))
                return OptionsResult::Error;
        } else if (arg == "--wav") {
            if (!value(options.wavFile))
                return OptionsResult::Error;
        } else if (arg == "--lang") {
            if (!value(options.language))
                return OptionsResult::Error;
            if (!LanguageFromCode(options.language)) {
                error = "--lang takes de or en";
                return OptionsResult::Error;
            }
        } else if (arg == "--clock") {
            if (!value(text))
                return OptionsResult::Error;
            options.clockMs = ParseClock(text);
            if (!options.clockMs) {
                error = "--clock takes HH:MM:SS";
                return OptionsResult::Error;
            }
        } else if (arg == "--scale") {
            if (!value(text))
                return OptionsResult::Error;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.scale);
            if (ec != std::errc() || end != text.data() + text.size() || options.scale < 1 || options.scale > 16) {
                error = "--scale takes a whole number from 1 to 16";
                return OptionsResult::Error;
            }
        } else {
            error = "unknown option " + std::string(arg);
            return OptionsResult::Error;
        }
    }
    return help ? OptionsResult::Help : OptionsResult::Run;
}
