// The play screen: panels, board, score, best score and the cursor frame.
#pragma once

void DrawPlayScreen();
void DrawCursorFrame();

// The frame (or target highlight) of a cell in the current colour.
void DrawCellFrame(int col, int row);

// Top-left corner of a cell's picture.
int CellPictureX(int col);
int CellPictureY(int row);
