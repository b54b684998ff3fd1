// Previews: a screen of the game put together from a folder of picture
// files at the places the game draws them, with sample numbers, names and
// a cursor frame, so that the art can be judged as the player sees it.
#pragma once

#include <string>

#include "convert.h"

struct ComposeOptions {
    PicKind kind = PicKind::Ega;
    std::string screen;     // play, title, scores, over, won
    std::string dir = ".";  // folder with the picture files
    std::string out;        // PNG to write
    int scale = 2;          // pixel width in the PNG
    bool aspect = true;     // stretch rows to the monitor's 4:3
};

bool ComposeScreen(const ComposeOptions& options, std::string& error);
