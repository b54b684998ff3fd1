// talvoro-picconv: turns the editable PNG sources of the pictures into the
// game's picture files and back, and composes previews of the screens.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compose.h"
#include "convert.h"
#include "game/screen/pictures.h"
#include "game/texts/texts.h"
#include "icon.h"

namespace {

// Parses the command line into one Args and hands it to one of three jobs: composing a preview,
// making an icon or converting a file. ParseArgs checks the options and gathers the remaining
// words in files; the job that runs decides how many it needs and what they mean. The exit code is
// 2 for a bad option, 1 when a job fails, a wrong number of files included, and 0 on success.
const char* const Usage =
    "usage:\n"
    "  talvoro-picconv [--kind ega|cga] [--size WxH] IN.png OUT.ega|OUT.cga\n"
    "  talvoro-picconv [--kind ega|cga] IN.ega|IN.cga OUT.png\n"
    "  talvoro-picconv --compose play|title|scores|over|won ega|cga OUT.png\n"
    "                  [--dir FOLDER] [--scale N] [--no-aspect]\n"
    "  talvoro-picconv --compose-play ega|cga OUT.png [--dir FOLDER] ...\n"
    "  talvoro-picconv --icon SIZE IN.png OUT.png   (a square icon at SIZE x SIZE)\n"
    "The size of a picture named in the game's tables (feld.ega, ...) is\n"
    "checked without --size.\n";

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

std::string Extension(const std::string& path)
{
    return Lower(std::filesystem::path(path).extension().string());
}

// Takes the bare word from the command line as well as a file extension with its dot, in upper or
// lower case.
std::optional<PicKind> ParseKind(const std::string& s)
{
    const std::string k = Lower(s);
    if (k == "ega" || k == ".ega")
        return PicKind::Ega;
    if (k == "cga" || k == ".cga")
        return PicKind::Cga;
    return std::nullopt;
}

struct Args {
    std::optional<PicKind> kind;
    ExpectedSize size;
    ComposeOptions compose;
    bool composing = false;
    int iconSize = 0;
    std::vector<std::string> files;
};

// Returns false so that a caller can report and fail in one expression, as in MakeIcon(...) ||
// Fail(error).
bool Fail(const std::string& message)
{
    std::fprintf(stderr, "talvoro-picconv: %s\n", message.c_str());
    return false;
}

bool ParseArgs(int argc, char** argv, Args& a)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of its own branches and is
        // reported as unknown.
        const bool hasValue = i + 1 < argc;
        if (arg == "--kind" && hasValue) {
            a.kind = ParseKind(argv[++i]);
            if (!a.kind)
                return Fail("--kind takes ega or cga");
        } else if (arg == "--size" && hasValue) {
            // Both sides must be at least 1, which keeps width 0 free to mean that no --size was
            // given.
            if (std::sscanf(argv[++i], "%dx%d", &a.size.width, &a.size.height) != 2 ||
                a.size.width < 1 || a.size.height < 1)
                return Fail("--size takes WIDTHxHEIGHT, e.g. 69x57");
        } else if (arg == "--compose" && hasValue) {
            a.composing = true;
            a.compose.screen = argv[++i];
        } else if (arg == "--compose-play") {
            a.composing = true;
            a.compose.screen = "play";
        } else if (arg == "--icon" && hasValue) {
            a.iconSize = std::atoi(argv[++i]);
            if (a.iconSize < 1 || a.iconSize > 1024)
                return Fail("--icon takes a size from 1 to 1024");
        } else if (arg == "--dir" && hasValue) {
            a.compose.dir = argv[++i];
        } else if (arg == "--scale" && hasValue) {
            a.compose.scale = std::atoi(argv[++i]);
            if (a.compose.scale < 1 || a.compose.scale > 8)
                return Fail("--scale takes 1 to 8");
        } else if (arg == "--no-aspect") {
            a.compose.aspect = false;
        } else if (arg.starts_with("--")) {
            return Fail("unknown option " + arg + "\n" + Usage);
        } else {
            a.files.push_back(arg);
        }
    }
    return true;
}

bool RunCompose(Args& a)
{
    // The first word is the kind here, not a path; testing it now makes the dereference below
    // valid.
    if (a.files.size() != 2 || !ParseKind(a.files[0]))
        return Fail(std::string("--compose needs ega|cga and OUT.png\n") + Usage);
    a.compose.kind = *ParseKind(a.files[0]);
    a.compose.out = a.files[1];
    std::string error;
    return ComposeScreen(a.compose, error) || Fail(error);
}

bool RunIcon(const Args& a)
{
    if (a.files.size() != 2)
        return Fail(std::string("--icon needs IN.png and OUT.png\n") + Usage);
    std::string error;
    return MakeIcon(a.files[0], a.iconSize, a.files[1], error) || Fail(error);
}

bool RunConvert(const Args& a)
{
    if (a.files.size() != 2)
        return Fail(Usage);
    const std::string& in = a.files[0];
    const std::string& out = a.files[1];
    // The input's extension alone picks the direction: whatever is not .png is read as a picture
    // file.
    const bool toPicture = Extension(in) == ".png";
    const std::string& picture = toPicture ? out : in;
    // --kind wins over the picture's extension, so a file with another ending can still be
    // converted.
    const std::optional<PicKind> kind = a.kind ? a.kind : ParseKind(Extension(picture));
    if (!kind)
        return Fail(picture + ": give --kind ega|cga or name it .ega or .cga");
    std::string error;
    if (!toPicture)
        return PictureToPng(in, out, *kind, error) || Fail(error);
    ExpectedSize expected = a.size;
    const PictureFileRow* row =
        FindPictureFile(std::filesystem::path(picture).filename().string());
    // An explicit --size comes first. The table's size counts only when the listed file is of the
    // kind being made, so --kind cga with a name listed as .ega is not held to the EGA size. The
    // corners are inclusive: x1 = 10 and x2 = 78 give 78 - 10 + 1 = 69 pixels.
    if (expected.width == 0 && row != nullptr && ParseKind(Extension(row->file)) == kind)
        expected = {row->x2 - row->x1 + 1, row->y2 - row->y1 + 1};
    return PngToPicture(in, out, *kind, expected, error) || Fail(error);
}

}  // namespace

int main(int argc, char** argv)
{
    UseMessages(EnglishTexts.messages);   // a developer's tool speaks English
    Args args;
    if (!ParseArgs(argc, argv, args))
        return 2;
    // Composing wins if --icon is given too. ParseArgs refuses an icon size of 0, so 0 here can
    // only mean that no icon was asked for.
    const bool ok = args.composing  ? RunCompose(args)
                    : args.iconSize ? RunIcon(args)
                                    : RunConvert(args);
    return ok ? 0 : 1;
}
