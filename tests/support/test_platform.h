// Runs the headless platform inside the test process: a script of timed
// input, the virtual clock, and the trace read back as lines.
#pragma once

#include <filesystem>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const std::string& script = "", PlatformOptions options = {});
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // The trace so far, one entry per line.
    std::vector<std::string> Trace() const;
    // Ends the platform as main() would after `code`: false when an output
    // file could not be written.
    bool Stop(int code);
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    bool running_ = false;
};

// Runs the whole program (dialog, start-up, main loop) like main() does and
// returns its exit code; the platform must be started.
int RunProgramInProcess(HeadlessPlatform& platform, std::string* message = nullptr);

// A fresh temporary folder that is made the working directory for the
// lifetime of the object; with `withData`, the game's data files (levels
// and pictures, from the build) are copied into it.
class TempWorkingDir {
public:
    explicit TempWorkingDir(bool withData = false);
    ~TempWorkingDir();
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

std::filesystem::path MakeTempDir();
std::vector<std::string> ReadLines(const std::filesystem::path& path);
// A whole file's bytes; empty when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);
// Writes a whole file, replacing it; a failure fails the test.
void WriteFileText(const std::filesystem::path& path, std::string_view bytes);
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// Two filters over trace lines ("T what"): the lines holding " word " as a
// whole word, times kept (for comparing when); and the events of the lines
// that contain `text` anywhere, times stripped (for comparing what).
std::vector<std::string> TraceLinesWithWord(const std::vector<std::string>& trace, const std::string& word);
std::vector<std::string> TraceEventsContaining(const std::vector<std::string>& trace, const std::string& text);
