// A WAV file of any length, streamed through a scratch file.
#include "platform/audio/wav_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>
#include <utility>

#include "base/atomic_file.h"
#include "base/messages.h"
#include "base/output_path.h"
#include "platform/audio/wav_writer.h"

namespace {

constexpr size_t HeaderBytes = 44;
constexpr size_t BufferBytes = 64 * 1024;

// A file without a name: nothing is left behind, whatever happens. Next to
// the recording first (the same disk, and not a memory-backed /tmp), else
// in the temporary folder; where there is no O_TMPFILE, a file made there
// and unlinked at once.
int OpenScratch(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    int fd = open(parent.empty() ? "." : parent.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (fd < 0 && !ec)
        fd = open(temp.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0 && !ec) {
        std::string name = (temp / "talvoro-wav-XXXXXX").string();
        fd = mkstemp(name.data());
        if (fd >= 0)
            unlink(name.c_str());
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

std::string SystemError(Msg what) { return Say(what, SystemReason(errno)); }

}  // namespace

WavStream::WavStream(std::string path, int sampleRate, int64_t maxSamples)
    : path_(std::move(path)), rate_(sampleRate), maxSamples_(std::min(maxSamples, MaxSamples))
{
    std::string why;
    if (rate_ <= 0) {
        Fail(Say(Msg::NoSampleRate));
        return;
    }
    if (!OutputPathUsable(path_, why)) {
        Fail(why);
        return;
    }
    fd_ = OpenScratch(path_);
    if (fd_ < 0) {
        Fail(SystemError(Msg::NoScratchFile));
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
        Fail(Say(Msg::RecordingTooLong, std::to_string(maxSamples_ / rate_ / 60)));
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
        Fail(SystemError(Msg::RecordingWriteFailed));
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

// The scratch file copied in pieces into the all-or-nothing writer, so a
// recording larger than memory never has to fit in it.
bool WavStream::CopyOut(std::string& why)
{
    const std::string header = WavHeader(count_, rate_);
    if (pwrite(fd_, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) ||
        lseek(fd_, 0, SEEK_SET) != 0) {
        why = SystemError(Msg::RecordingWriteFailed);
        return false;
    }
    AtomicFileWriter out;   // refuses a device, pipe or folder in the place itself
    if (out.Open(path_, &why) != WriteResult::Written)
        return false;
    std::vector<char> chunk(BufferBytes);
    for (;;) {
        const ssize_t n = read(fd_, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = SystemError(Msg::RecordingReadFailed);
            return false;
        }
        if (n == 0)
            break;
        if (!out.Write(std::string_view(chunk.data(), static_cast<size_t>(n))))
            break;   // Commit says why
    }
    return out.Commit(&why) == WriteResult::Written;
}

bool WavStream::Finish(std::string& why)
{
    if (fd_ < 0)
        Fail(Say(Msg::RecordingWritten));
    if (!Failed() && FlushBuffer()) {
        std::string reason;
        if (!CopyOut(reason))
            Fail(reason);
    }
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    why = error_;
    return !Failed();
}
