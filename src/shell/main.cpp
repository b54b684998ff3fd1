// Program entry: the command line, the platform, the game, and the way out
// (a normal end, a closed window, or a run-time error).
#include <csignal>
#include <cstdio>
#include <new>

#include "base/messages.h"
#include "base/run_error.h"
#include "game/state/game_state.h"
#include "game/texts/texts.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "shell/language_choice.h"
#include "shell/options.h"
#include "shell/record_options.h"
#include "shell/set_choice.h"
#include "shell/startup.h"

namespace {

constexpr int ExitUsage = 64;
constexpr int ErrHeapOverflow = 203;
constexpr int ExitOutputFailed = 74;

// A run that ended well but lost an output file (trace, recording, --wav,
// a snapshot) says so in its exit code.
int WithOutputs(int code, bool written) { return code == 0 && !written ? ExitOutputFailed : code; }

int Stopped(const ProgramExit& exit)
{
    const bool written = PlatformStop(exit.code);
    if (exit.runtimeError)
        std::fprintf(stderr, "Runtime error %d\n", exit.code);
    if (!exit.message.empty())
        std::fprintf(stderr, "%s\n", exit.message.c_str());
    return WithOutputs(exit.code, written);
}

// The window's title: the set, and "Übung" / "Practice" in practice.
std::string RunName()
{
    const std::string set = SetName();
    if (!gs.practice)
        return set;
    const std::string practice = Say(Msg::SetPractice);
    return set.empty() ? practice : practice + " \xE2\x80\x93 " + set;
}

int RunGame()
{
    try {
        RunProgram();
    } catch (const ProgramExit& exit) {
        return Stopped(exit);
    } catch (const std::bad_alloc&) {
        PlatformStop(ErrHeapOverflow);
        std::fprintf(stderr, "Runtime error %d\n%s\n", ErrHeapOverflow, Say(Msg::OutOfMemory).c_str());
        return ErrHeapOverflow;
    }
    return WithOutputs(0, PlatformStop(0));
}

}  // namespace

int main(int argc, char** argv)
{
    // A file-size limit makes a write fail with an error the game reports,
    // instead of killing it unannounced.
    std::signal(SIGXFSZ, SIG_IGN);
    // The locale's language speaks until the command line is read: its
    // errors are told in it. Then --lang, if given, speaks for the run.
    gs.language = LanguageOfLocale(LocaleOfEnvironment());
    UseMessages(Words().messages);
    PlatformOptions options;
    std::string language, error;
    const OptionsResult parsed = ParseOptions(argc, argv, options, language, error);
    if (parsed != OptionsResult::Error) {
        gs.language = ChosenLanguage(language);
        UseMessages(Words().messages);
    }
    switch (parsed) {
    case OptionsResult::Help:
        std::fputs(UsageText(gs.language).c_str(), stdout);
        std::fputs(SetUsageText(gs.language).c_str(), stdout);
        std::fputs(RecordUsageText(gs.language), stdout);
        return 0;
    case OptionsResult::Version:
        std::printf("talvoro %s\n", TALVORO_VERSION);
        return 0;
    case OptionsResult::Error:
        std::fprintf(stderr, "talvoro: %s\n%s", error.c_str(), UsageText(gs.language).c_str());
        WindowRefusedStart(ExitUsage);
        return ExitUsage;
    case OptionsResult::Run:
        break;
    }
    if (RecordCommandChosen())
        return RunRecordCommand(gs.language);
    if (!PlatformStart(options, options.headless ? MakeHeadlessBackend : MakeRealtimeBackend, error)) {
        std::fprintf(stderr, "talvoro: %s\n", error.c_str());
        WindowRefusedStart(ExitUsage);
        return ExitUsage;
    }
    // The set is chosen in the game's folder, which the browser's backend
    // enters (and fills from its storage) as it starts. A level file that
    // cannot be played, or a set folder that cannot be made, stops the
    // start with its run-time error, before the dialog.
    try {
        if (!TakeRecordingHeader(PlatformScript(), options.headless, error) || !ChooseLevelSet(error)) {
            PlatformStop(ExitUsage);
            std::fprintf(stderr, "talvoro: %s\n", error.c_str());
            return ExitUsage;
        }
    } catch (const ProgramExit& exit) {
        return Stopped(exit);
    }
    PlatformRecordHeader(TALVORO_VERSION, FormatRecordedSet(ChosenRecordedSet()));
    ShowSetName(RunName());
    return RunGame();
}
