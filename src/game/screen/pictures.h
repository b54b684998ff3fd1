// The pictures of the game: one image block per file, loaded once at
// start-up for the chosen screen kind and then drawn from memory.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A picture slot: the memory block reserved for one picture file. A slot of
// the other screen kind stays empty; a slot whose optional file was missing
// keeps its reserved block but holds no picture. Either way it draws nothing.
struct Picture {
    std::vector<uint8_t> block;
    bool held = false;  // the block was read from its file
};

extern Picture hiscorePic;
extern Picture titlePic1;
extern Picture titlePic2;
extern Picture logoPic;
extern Picture leftPanelPic;
extern Picture rightPanelPic;
extern Picture blockPic;
extern Picture rowBallPic[7];  // EGA, by board row 1..6; index 0 unused
extern Picture gameOverPic;
extern Picture gameWonPic;
extern Picture titlePicFull;   // CGA
extern Picture ballPic;        // CGA, every row

// One row of a picture set, in loading order. The rectangle only decides
// how many bytes are read (the image size of the open mode).
struct PictureFileRow {
    const char* file;
    int x1, y1, x2, y2;
    Picture* slot;
    bool optional;
};

// The set of a screen kind (DriverEga, DriverCga); empty for any other.
std::span<const PictureFileRow> PictureFiles(int16_t driver);

// The row of a picture file of either set by its name (letter case
// ignored), or nullptr.
const PictureFileRow* FindPictureFile(std::string_view file);

// Reads the set of gs.graphDriver into its slots, in table order. A missing
// required file ends the program with run-time error 2, a short file with
// 100; a missing optional file leaves its slot holding no picture.
void LoadPictures();

// Copy-mode put of a slot; a slot that holds no picture draws nothing.
void PutPicture(int x, int y, const Picture& picture);

// Back to the program-start state: every slot empty (tests).
void ClearPictures();
