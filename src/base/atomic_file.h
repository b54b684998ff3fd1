// Writing a file so that it is never lost: the new content goes to a fresh
// file next to the old one, is flushed to the disk, and then renamed over
// the old file in one step. A full disk, a write error or a crash leaves the
// earlier file whole.
//
// What is replaced is the player's to replace: a file they may not read or
// write, or that is no regular file, is left alone (NotCreated). A link
// stays a link: the file it points to is replaced, in its own folder. The
// new file takes the old one's permission bits (never set-user-ID or
// set-group-ID), or the usual mode of a new file. In a folder the player
// may not write, a file they may write is rewritten in place and flushed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/messages.h"

enum class WriteResult {
    Written,
    NotCreated,   // nothing changed: no file could be made, or the file may not be replaced
    Failed,       // writing or renaming failed; the earlier file is intact (unless rewritten in place)
};

// On failure `why`, when given, says what went wrong in plain words.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* why = nullptr);

// The same, for content that comes in pieces (a long recording): Open,
// any number of Writes, then Commit. Destroying an uncommitted writer
// removes its new file and leaves the old one as it was.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Written when the new file is ready to take content.
    WriteResult Open(const std::string& path, std::string* why = nullptr);
    // False once any write has failed; Commit then reports it.
    bool Write(std::string_view bytes);
    WriteResult Commit(std::string* why = nullptr);

private:
    void Discard();
    std::string target_;   // the file replaced, links followed
    std::string temp_;     // the new file; empty when rewriting in place
    int fd_ = -1;
    long long written_ = 0;
    std::optional<Msg> failedStep_;   // the step that failed, in its line
    int error_ = 0;
};

// New files carry this ending until they are renamed into place.
constexpr const char* TemporaryFileEnding = ".talvoro-tmp";

// Removes the new files that writers of `path` left behind when they were
// killed (those no running writer holds), in the folder of the file `path`
// stands for. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& path);

// For tests: `hook` runs in Commit between the new file's close and its
// rename, where another copy's sweep could once take it (nullptr: none).
void SetBeforeRenameHook(void (*hook)(const std::string& temp));

// The file `path` stands for: links followed to the end, relative to the
// folder of each link. `path` itself when it is no link.
std::string FollowLinks(const std::string& path);
