#include "platform/audio/wav_stream.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/audio/wav_writer.h"
#include "platform/output_file.h"

namespace {

constexpr size_t HeaderBytes = 44;
constexpr size_t BufferBytes = 64 * 1024;

// A file without a name: nothing is left behind, whatever happens. Next to
// the recording first (the same disk, and not a memory-backed /tmp), else
// in the temporary folder.
int OpenScratch(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    int fd = open(parent.empty() ? "." : parent.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::error_code ec;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
        if (!ec)
            fd = open(temp.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    }
    return fd;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string SystemError(const char* what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

}  // namespace

WavStream::WavStream(std::string path, int sampleRate, int64_t maxSamples)
    : path_(std::move(path)), rate_(sampleRate), maxSamples_(std::min(maxSamples, MaxSamples))
{
    std::string why;
    if (rate_ <= 0) {
        Fail("no sample rate");
        return;
    }
    if (!OutputPathUsable(path_, why)) {
        Fail(why);
        return;
    }
    fd_ = OpenScratch(path_);
    if (fd_ < 0) {
        Fail(SystemError("no scratch file for the recording"));
        return;
    }
    buffer_.reserve(BufferBytes);
    buffer_.assign(HeaderBytes, '\0');   // the header is written at the end
}

WavStream::~WavStream()
{
    if (fd_ >= 0)
        close(fd_);
}

void WavStream::Append(const int16_t* samples, int64_t count)
{
    if (Failed() || count <= 0)
        return;
    if (count > maxSamples_ - count_) {
        Fail("the recording is longer than a WAV file can hold (" +
             std::to_string(maxSamples_ / rate_ / 60) + " minutes)");
        return;
    }
    for (int64_t i = 0; i < count; ++i) {
        const auto s = static_cast<uint16_t>(samples[i]);
        buffer_.push_back(static_cast<char>(s & 0xFF));
        buffer_.push_back(static_cast<char>(s >> 8));
        if (buffer_.size() >= BufferBytes && !FlushBuffer())
            return;
    }
    count_ += count;
}

bool WavStream::FlushBuffer()
{
    if (!WriteAll(fd_, buffer_.data(), buffer_.size())) {
        Fail(SystemError("writing the recording failed"));
        return false;
    }
    buffer_.clear();
    return true;
}

void WavStream::Fail(const std::string& why)
{
    if (error_.empty())
        error_ = why;
    buffer_ = {};
}

bool WavStream::Finish(std::string& why)
{
    if (fd_ < 0)
        Fail("the recording was already written");
    if (!Failed() && FlushBuffer()) {
        const std::string header = WavHeader(count_, rate_);
        const size_t size = HeaderBytes + static_cast<size_t>(count_) * 2;
        if (pwrite(fd_, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size())) {
            Fail(SystemError("writing the recording failed"));
        } else {
            // The scratch file mapped, not read: it may be larger than memory.
            void* map = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd_, 0);
            if (map == MAP_FAILED) {
                Fail(SystemError("reading the recording back failed"));
            } else {
                std::string reason;
                if (!WriteOutputFile(path_, std::string_view(static_cast<const char*>(map), size), reason))
                    Fail(reason);
                munmap(map, size);
            }
        }
    }
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    why = error_;
    return !Failed();
}
