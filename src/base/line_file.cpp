// A file written line by line that remembers its first write error.
#include "base/line_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/messages.h"

// The source is left with a null file and no error, so its destructor closes nothing and the noted
// error is reported by one owner.
LineFile::LineFile(LineFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), error_(std::exchange(other.error_, 0))
{
}

LineFile& LineFile::operator=(LineFile&& other) noexcept
{
    // Without this test a self-move would close the file it is meant to keep.
    if (this != &other) {
        std::string ignored;
        Close(ignored);
        file_ = std::exchange(other.file_, nullptr);
        error_ = std::exchange(other.error_, 0);
    }
    return *this;
}

LineFile::~LineFile()
{
    std::string ignored;
    Close(ignored);
}

bool LineFile::Open(const std::string& path, std::string& why, bool eachLine)
{
    std::string ignored;
    Close(ignored);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_)
        why = SystemReason(errno);
    else if (eachLine)
        std::setvbuf(file_, nullptr, _IOLBF, 0);
    return file_ != nullptr;
}

void LineFile::Line(const std::string& text)
{
    if (file_ && std::fprintf(file_, "%s\n", text.c_str()) < 0)
        Note(errno);
}

void LineFile::Flush()
{
    if (file_ && std::fflush(file_) != 0)
        Note(errno);
}

bool LineFile::Close(std::string& why)
{
    if (!file_)
        return true;
    Flush();
    // EIO stands in only when no earlier call noted its own errno, since Note keeps the first.
    if (std::ferror(file_))
        Note(EIO);
    if (std::fclose(file_) != 0)
        Note(errno);
    // fclose gives up the stream even when it fails, so the pointer is dropped either way; the
    // error is cleared too, so the next Open starts without it.
    file_ = nullptr;
    const int error = error_;
    error_ = 0;
    if (error != 0)
        why = SystemReason(error);
    return error == 0;
}

void LineFile::Note(int error)
{
    // A failure that left errno at 0 is kept as EIO, or Close would report success.
    if (error_ == 0)
        error_ = error != 0 ? error : EIO;
}
