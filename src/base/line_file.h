// A text file written line by line as the program runs (the trace, the
// recorded input), which remembers the first write error so that it can be
// reported when the file is closed. Written in place: a device or a pipe
// (/dev/stdout, say) serves as well as a file.
#pragma once

#include <cstdio>
#include <string>

class LineFile {
public:
    LineFile() = default;
    ~LineFile();
    LineFile(LineFile&& other) noexcept;
    LineFile& operator=(LineFile&& other) noexcept;   // closes this one first

    // False with the system's reason when the file cannot be made. With
    // `eachLine` every line is written out as it comes, for a reader that
    // watches the file while the program runs.
    bool Open(const std::string& path, std::string& why, bool eachLine = false);
    bool IsOpen() const { return file_ != nullptr; }
    void Line(const std::string& text);
    void Flush();
    // Closes the file: false, with `why`, when some line was not written.
    bool Close(std::string& why);

private:
    void Note(int error);

    FILE* file_ = nullptr;
    int error_ = 0;
};
