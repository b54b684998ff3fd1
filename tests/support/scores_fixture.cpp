// Helpers of the high-score, name-entry, end-screen and title tests.
#include "scores_fixture.h"

#include "game/screen/graph.h"
#include "game/screen/image_block.h"
#include "game/state/game_state.h"
#include "platform/video/display.h"
#include "shell/main_loop.h"

void OpenGameScreen(int16_t driver)
{
    OpenGraph(driver, 1);
    gs.graphDriver = driver;
    SetGameDrawingStyle();
}

// Encodes for the screen mode in force at the call, so the screen must be opened first; a picture
// made before a change of mode would keep the old mode's block format.
void FillPicture(Picture& picture, int width, int height, uint8_t colour)
{
    const std::vector<uint8_t> pixels(static_cast<size_t>(width * height), colour);
    const int factor = TheDisplay().mode == ScreenMode::Ega ? EgaImageFactor : CgaImageFactor;
    picture.block = EncodeImage(width, height, pixels.data(), factor);
    picture.held = true;
}

std::vector<uint8_t> Region(int page, int x1, int y1, int x2, int y2)
{
    const Display& d = TheDisplay();
    std::vector<uint8_t> pixels;
    // Both corners count: x 10 to 12 and y 5 to 6 give 6 pixels. The coordinates are not checked
    // against the page.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            pixels.push_back(d.pages[page][static_cast<size_t>(y) * d.width + x]);
    return pixels;
}

int InkIn(int page, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (const uint8_t p : Region(page, x1, y1, x2, y2))
        n += p != 0;
    return n;
}

// Returns a copy, so a page taken before some drawing can be compared with the same page
// afterwards.
std::vector<uint8_t> WholePage(int page) { return TheDisplay().pages[page]; }

// With the default times, the keys {"a", "b"} give "10 key a" and "20 key b", each on its own
// line.
std::string KeyScript(const std::vector<std::string>& keys, int start, int step)
{
    std::string script;
    int t = start;
    for (const std::string& key : keys) {
        script += std::to_string(t) + " key " + key + "\n";
        t += step;
    }
    return script;
}

void SetTable(std::initializer_list<int32_t> scores)
{
    // The table counts from 1. Places beyond the given scores keep what they held, so a short list
    // changes the top only.
    int k = 1;
    for (const int32_t s : scores) {
        gs.hiScore[k] = s;
        gs.hiName[k] = "N" + std::to_string(k);
        ++k;
    }
}

void SetFallingTable()
{
    SetTable({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
}
