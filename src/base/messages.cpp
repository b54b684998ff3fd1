/*
 * Turns a message number and its values into a finished line: SayList passes the table in use to
 * SayListIn, which picks the line by index and has FillPlaces put the values in. SystemReason maps
 * an errno value to such a line.
 */
#include "base/messages.h"

#include <cerrno>
#include <cstring>

namespace {

// Only a view: the lines handed to UseMessages must outlive every later lookup.
MessageTable current;

}  // namespace

void UseMessages(MessageTable table) { current = table; }

MessageTable MessagesInUse() { return current; }

std::string FillPlaces(std::string_view line, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        // A character below '0' gives a negative number, which wraps to a huge size_t and so
        // matches no value.
        const size_t n = i + 2 < line.size() && line[i] == '{' && line[i + 2] == '}' ? line[i + 1] - '0' : 10;
        if (n < values.size()) {
            out += values.begin()[n];
            i += 2;
        } else {
            // A place without a value stays as written: "{1}" with one value remains "{1}".
            out += line[i];
        }
    }
    return out;
}

std::string SayList(Msg id, std::initializer_list<std::string_view> values) { return SayListIn(current, id, values); }

std::string SayListIn(MessageTable table, Msg id, std::initializer_list<std::string_view> values)
{
    const size_t index = static_cast<size_t>(id);
    if (index < table.size())
        return FillPlaces(table[index].text, values);
    // With no table set, FileTooLarge with 1048576 gives "message 3 [1048576]".
    std::string out = "message " + std::to_string(index);
    for (const std::string_view value : values)
        out.append(" [").append(value).append("]");
    return out;
}

std::string SystemReason(int error)
{
    switch (error) {
    case ENOENT:
        return Say(Msg::NoSuchFile);
    case EACCES:
    case EPERM:
        return Say(Msg::NotPermitted);
    case ENOSPC:
    case EDQUOT:
        return Say(Msg::DiskFull);
    case EROFS:
        return Say(Msg::ReadOnlyDisk);
    case EISDIR:
        return Say(Msg::IsFolder);
    case ENOTDIR:
        return Say(Msg::NotAFolder);
    case EFBIG:
        return Say(Msg::FileTooLargeToWrite);
    case EIO:
        return Say(Msg::DiskError);
    case ENAMETOOLONG:
        return Say(Msg::NameTooLong);
    default:
        return Say(Msg::OtherSystemError, std::strerror(error));
    }
}
