// Loading the game's pictures once, for the chosen screen kind.
#include "game/screen/pictures.h"

#include <cstdio>
#include <string>

#include "base/data_file.h"
#include "base/messages.h"
#include "base/run_error.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "game/texts/texts.h"

// Keeps the game's pictures in global slots, loads them from the table of the chosen adapter and
// draws them from memory. LoadPictures takes each row in turn; LoadPicture sizes the slot from the
// row's rectangle, reads the file into it and marks it held, and PutPicture draws held slots only.
// The graphics mode must already match the driver, because ImageSize measures for the mode that is
// open.
Picture hiscorePic;
Picture titlePic1;
Picture titlePic2;
Picture logoPic;
Picture leftPanelPic;
Picture rightPanelPic;
Picture blockPic;
// The EGA table fills entries 1 to 6 from the files of the same number; no row fills entry 0.
Picture rowBallPic[7];
Picture gameOverPic;
Picture gameWonPic;
Picture titlePicFull;
Picture ballPic;

namespace {

// The corners are inclusive and fix the byte count a file must supply: 0,0 to 68,56 is 69 x 57
// pixels, so 6 + 57 * 36 = 2058 bytes. They do not say where the picture is drawn.
const PictureFileRow EgaPictures[] = {
    {"hiscore.ega", 0, 0, 266, 35, &hiscorePic, false},
    {"titel1.ega", 0, 79, 639, 174, &titlePic1, false},
    {"titel2.ega", 0, 0, 639, 174, &titlePic2, false},
    {"talvoro.ega", 0, 0, 585, 76, &logoPic, false},
    {"feld.ega", 0, 0, 150, 349, &leftPanelPic, false},
    {"zahlen.ega", 0, 0, 67, 349, &rightPanelPic, false},
    {"block.ega", 0, 0, 68, 56, &blockPic, false},
    {"ball1.ega", 0, 0, 68, 56, &rowBallPic[1], false},
    {"ball2.ega", 0, 0, 68, 56, &rowBallPic[2], false},
    {"ball3.ega", 0, 0, 68, 56, &rowBallPic[3], false},
    {"ball4.ega", 0, 0, 68, 56, &rowBallPic[4], false},
    {"ball5.ega", 0, 0, 68, 56, &rowBallPic[5], false},
    {"ball6.ega", 0, 0, 68, 56, &rowBallPic[6], false},
    {"gameover.ega", 0, 0, 138, 56, &gameOverPic, false},
    {"well.ega", 0, 0, 138, 56, &gameWonPic, false},
};

// The last column marks pictures the game can run without: their files may be missing, and the
// slot then stays unheld.
const PictureFileRow CgaPictures[] = {
    {"hiscore.cga", 0, 0, 319, 62, &hiscorePic, false},
    {"titel.cga", 0, 0, 319, 199, &titlePicFull, false},
    {"feld.cga", 0, 0, 75, 199, &leftPanelPic, false},
    {"zahlen.cga", 0, 0, 32, 195, &rightPanelPic, false},
    {"block.cga", 0, 0, 35, 33, &blockPic, false},
    {"ball.cga", 0, 0, 35, 33, &ballPic, true},
    {"gameover.cga", 0, 0, 68, 31, &gameOverPic, true},
    {"well.cga", 0, 0, 68, 31, &gameWonPic, true},
};

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, independent of the locale; every other byte must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// English pictures lie in the folder "en" beside the German ones; a
// picture without words has one file for all languages.
std::optional<std::string> FindPictureData(std::string_view file)
{
    // A language without its own file falls through to the plain name below, so only pictures that
    // differ need a second copy.
    if (gs.language != Language::German)
        if (auto own = FindDataFile(std::string(LanguageCode(gs.language)) + "/" + std::string(file)))
            return own;
    return FindDataFile(file);
}

void LoadPicture(const PictureFileRow& row)
{
    Picture& pic = *row.slot;
    pic.block.assign(ImageSize(row.x1, row.y1, row.x2, row.y2), 0);
    // Cleared before reading and set again only at the end, so a slot being reloaded does not
    // count as drawable until its new data is complete.
    pic.held = false;
    const auto path = FindPictureData(row.file);
    size_t got = 0;
    const FileRead read = path ? ReadFileStart(*path, pic.block, got) : FileRead::Missing;
    // Being optional excuses only a file that is missing or cannot be opened; one that opens but
    // reads badly or comes up short is an error for every row.
    if (read == FileRead::Missing || read == FileRead::NotOpened) {
        if (row.optional)
            return;
        RunError(ErrFileNotFound, row.file, Say(Msg::PictureMissing));
    }
    if (read != FileRead::Read)
        RunError(ErrReadPastEnd, row.file, Say(Msg::PictureBad, FileReadText(read)));
    // Exactly the block size is read; whatever follows is never read.
    if (got != pic.block.size())
        RunError(ErrReadPastEnd, row.file,
                 Say(Msg::PictureShort, std::to_string(got), std::to_string(pic.block.size())));
    pic.held = true;
}

}  // namespace

std::span<const PictureFileRow> PictureFiles(int16_t driver)
{
    if (driver == DriverEga)
        return EgaPictures;
    if (driver == DriverCga)
        return CgaPictures;
    // An unknown driver gets an empty list, so LoadPictures then loads nothing and reports no
    // error.
    return {};
}

const PictureFileRow* FindPictureFile(std::string_view file)
{
    // The result points into the constant tables, so it stays valid for the whole run; the EGA
    // table is searched first.
    for (const int16_t driver : {DriverEga, DriverCga})
        for (const PictureFileRow& row : PictureFiles(driver))
            if (SameNameIgnoringCase(row.file, file))
                return &row;
    return nullptr;
}

void LoadPictures()
{
    for (const PictureFileRow& row : PictureFiles(gs.graphDriver))
        LoadPicture(row);
}

void PutPicture(int x, int y, const Picture& picture)
{
    if (picture.held)
        PutImage(x, y, picture.block.data(), picture.block.size());
}

void ClearPictures()
{
    // Both tables are walked whatever the driver, so slots filled for the other adapter are
    // emptied too. Shared slots such as hiscorePic are simply reset twice.
    for (const int16_t driver : {DriverEga, DriverCga})
        for (const PictureFileRow& row : PictureFiles(driver))
            *row.slot = Picture{};
}
