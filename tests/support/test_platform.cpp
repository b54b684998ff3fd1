// The headless platform inside the test process.
#include "test_platform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "base/run_error.h"
#include "game/state/game_state.h"
#include "platform/platform_core.h"
#include "platform/script/trace.h"
#include "shell/startup.h"

std::filesystem::path MakeTempDir()
{
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and forked children too,
    // which inherit the counter's value; the counter separates folders within one process.
    auto dir = std::filesystem::temp_directory_path() /
               ("talvoro-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier process may bear this name; its files
    // must not mix with the new ones.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    // A file that cannot be opened gives no lines, the same as an empty one.
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string ReadFileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileText(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out errors still waiting in the buffer, and it also fails when the file
    // never opened. ADD_FAILURE marks the test failed but lets it run on.
    if (!out.flush())
        ADD_FAILURE() << "could not write " << path;
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    WriteFileText(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The word needs a space on both sides, so the last word of a line is not found: "12 key a"
// matches "key" but not "a".
std::vector<std::string> TraceLinesWithWord(const std::vector<std::string>& trace, const std::string& word)
{
    std::vector<std::string> lines;
    for (const std::string& line : trace)
        if (line.find(" " + word + " ") != std::string::npos)
            lines.push_back(line);
    return lines;
}

// Cuts through the first space: "120 tone 440" becomes "tone 440". A line without a space stays
// whole, because npos + 1 wraps to 0.
std::vector<std::string> TraceEventsContaining(const std::vector<std::string>& trace, const std::string& text)
{
    std::vector<std::string> events;
    for (const std::string& line : trace)
        if (line.find(text) != std::string::npos)
            events.push_back(line.substr(line.find(' ') + 1));
    return events;
}

HeadlessPlatform::HeadlessPlatform(const std::string& script, PlatformOptions options) : dir_(MakeTempDir())
{
    // State and script must be ready before PlatformStart, which is handed the script's path. The
    // three options set below override whatever the caller passed.
    ResetGameState();
    WriteFileText(dir_ / "input.txt", script);
    options.headless = true;
    options.inputScript = (dir_ / "input.txt").string();
    options.traceFile = (dir_ / "trace.txt").string();
    // Snapshots aimed at the working folder go to the temporary one instead, and are removed with
    // it; any other folder is kept.
    if (options.snapshotDir == ".")
        options.snapshotDir = dir_.string();
    std::string error;
    running_ = PlatformStart(options, MakeHeadlessBackend, error);
    EXPECT_TRUE(running_) << error;
}

HeadlessPlatform::~HeadlessPlatform()
{
    if (running_)
        PlatformStop(0);
    // The error_code form does not throw on a failed removal, which would end the process from
    // within a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Clearing running_ makes a later Stop, or the destructor, do nothing to the platform; such a
// repeated Stop returns true.
bool HeadlessPlatform::Stop(int code)
{
    const bool written = !running_ || PlatformStop(code);
    running_ = false;
    return written;
}

std::vector<std::string> HeadlessPlatform::Trace() const
{
    // Lines still buffered must reach the file before it is read back.
    TraceFlush();
    return ReadLines(dir_ / "trace.txt");
}

int RunProgramInProcess(HeadlessPlatform& platform, std::string* message)
{
    int code = 0;
    // A ProgramExit supplies the code and message; a plain return leaves the code 0 and `message`
    // untouched. Either way the platform is stopped with that code, so the trace can be read
    // afterwards.
    try {
        RunProgram();
    } catch (const ProgramExit& exit) {
        code = exit.code;
        if (message)
            *message = exit.message;
    }
    platform.Stop(code);
    return code;
}

TempWorkingDir::TempWorkingDir(bool withData) : dir_(MakeTempDir()), previous_(std::filesystem::current_path())
{
    if (withData)
        std::filesystem::copy(TALVORO_DATA_DIR, dir_, std::filesystem::copy_options::recursive);
    std::filesystem::current_path(dir_);
}

TempWorkingDir::~TempWorkingDir()
{
    // Goes back before the folder is deleted, or the process would be left in a working directory
    // that no longer exists.
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}
