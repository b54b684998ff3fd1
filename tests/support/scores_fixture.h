// Helpers of the high-score, name-entry, end-screen and title tests:
// stand-in pictures, page regions, key scripts and trace filters.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/screen/pictures.h"

// Opens the screen of the given kind with the text size the game uses on
// it, as the main loop leaves it.
void OpenGameScreen(int16_t driver);

// A picture of one colour, for the screen kind in use.
void FillPicture(Picture& picture, int width, int height, uint8_t colour);

// The pixels of a rectangle (corners included) of a page, row by row.
std::vector<uint8_t> Region(int page, int x1, int y1, int x2, int y2);
// How many pixels of the rectangle are not colour 0.
int InkIn(int page, int x1, int y1, int x2, int y2);
std::vector<uint8_t> WholePage(int page);

// Script lines "T key K" for each key, `step` ms apart from `start`.
std::string KeyScript(const std::vector<std::string>& keys, int start = 10, int step = 10);

// Sets hiScore[1..10] (names "Nk").
void SetTable(std::initializer_list<int32_t> scores);
// hiScore[k] = 110 - 10 k: 100, 90, ..., 10.
void SetFallingTable();
