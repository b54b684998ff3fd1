// Previews of the game's screens from a folder of picture files.
#include "compose.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "game/screen/font8x8.h"
#include "game/screen/image_block.h"
#include "platform/video/display.h"
#include "platform/video/png_file.h"

namespace {

// A board with balls in every row and blocks between them.
const char* const SampleBoard[6] = {"O.O#O.", ".O#.OO", "#O.O.#", "O#.O#O", ".OO.#O", "#O.O.O"};

// A canvas of palette indices, one byte per pixel, row by row from the top left. ComposeScreen
// fills it in member order, so reordering the first six fields would break that initialisation.
// The pixels must be sized to width * height before anything is drawn.
struct Page {
    PicKind kind;
    int width;
    int height;
    std::vector<uint8_t> pixels;
    std::string dir;
    std::string error;

    // The other drawing methods go through here, so this check is what clips shapes and pictures
    // that reach over the edge.
    void Set(int x, int y, int colour)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(colour);
    }
    // Both corners are included: from 290 to 429 is 140 pixels. Nothing is drawn when the second
    // corner lies before the first.
    void Bar(int x1, int y1, int x2, int y2, int colour)
    {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                Set(x, y, colour);
    }
    void Rect(int x1, int y1, int x2, int y2, int colour)
    {
        Bar(x1, y1, x2, y1, colour);
        Bar(x1, y2, x2, y2, colour);
        Bar(x1, y1, x1, y2, colour);
        Bar(x2, y1, x2, y2, colour);
    }
    // Only set bits are painted, so the background shows through. On an Ega page a glyph dot is 2
    // by 2 pixels and a character 16 wide, so five digits from x = 36 end before x = 116.
    void Text(int x, int y, const std::string& text, int colour)
    {
        const int size = kind == PicKind::Ega ? 2 : 1;
        for (size_t i = 0; i < text.size(); ++i) {
            const uint8_t* rows = Font8x8Glyph(static_cast<uint8_t>(text[i]));
            for (int gy = 0; gy < 8; ++gy)
                for (int gx = 0; gx < 8; ++gx)
                    if (rows[gy] & (0x80 >> gx))
                        Bar(x + (static_cast<int>(i) * 8 + gx) * size, y + gy * size,
                            x + (static_cast<int>(i) * 8 + gx) * size + size - 1,
                            y + gy * size + size - 1, colour);
        }
    }
    // Draws a picture file of the folder; remembers the first failure.
    void Put(int x, int y, const std::string& file)
    {
        // A file that cannot be opened yields an empty block, so a missing file and a short one
        // share the error message below.
        std::ifstream in(dir + "/" + file, std::ios::binary);
        const std::vector<uint8_t> block{std::istreambuf_iterator<char>(in), {}};
        int w = 0;
        int h = 0;
        std::vector<uint8_t> indices;
        if (!DecodeImage(block.data(), block.size(), KindFactor(kind), w, h, indices)) {
            // Drawing goes on after a failure, and ComposeScreen looks at the error once the
            // screen is done.
            if (error.empty())
                error = dir + "/" + file + ": missing or short";
            return;
        }
        // Index 0 is copied like the rest, so a picture hides what lies under it and the order of
        // calls matters.
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                Set(x + px, y + py, indices[static_cast<size_t>(py) * w + px]);
    }
};

bool Ega(const Page& p) { return p.kind == PicKind::Ega; }

void DrawPlay(Page& p)
{
    const bool ega = Ega(p);
    p.Put(0, 0, ega ? "feld.ega" : "feld.cga");
    p.Put(ega ? 570 : 286, ega ? 0 : 2, ega ? "zahlen.ega" : "zahlen.cga");
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c) {
            // The sample is indexed row first, unlike the game boards with their column first.
            const char cell = SampleBoard[r - 1][c - 1];
            // Cells are 70 by 57 pixels apart on Ega and 35 by 33 otherwise: column 3, row 3
            // starts at (290, 118) or (145, 67).
            const int x = ega ? 150 + 70 * (c - 1) : 75 + 35 * (c - 1);
            const int y = ega ? 4 + 57 * (r - 1) : 1 + 33 * (r - 1);
            if (cell == '#')
                p.Put(x, y, ega ? "block.ega" : "block.cga");
            else if (cell == 'O')
                p.Put(x, y, ega ? "ball" + std::to_string(r) + ".ega" : "ball.cga");
        }
    // cursor frame on (2, 2) and a highlighted target on (4, 2)
    if (ega) {
        p.Text(36, 172, "00035", 14);
        p.Text(36, 242, "00250", 14);
        p.Text(51, 102, "160", 14);
        // These cells fit the sample: row 2 has a ball in column 2, a block in column 3 and an
        // empty cell in column 4. The frames start at x = 220 and x = 360, and two nested
        // rectangles make them two pixels thick.
        for (const auto& [c, colour] : {std::pair{2, 15}, std::pair{4, 14}}) {
            const int x = 150 + 70 * (c - 1);
            const int y = 6 + 57;
            p.Rect(x, y, x + 68, y + 52, colour);
            p.Rect(x + 1, y + 1, x + 67, y + 51, colour);
        }
    } else {
        p.Text(18, 95, "00035", 2);
        p.Text(18, 135, "00250", 2);
        p.Text(26, 56, "160", 2);
        // Single lines here, one column pitch wide: the first frame runs from x = 109 to 144 and
        // the second from 179 to 214.
        p.Rect(74 + 35, 33, 74 + 35 + 35, 33 + 33, 1);
        p.Rect(74 + 105, 33, 74 + 105 + 35, 33 + 33, 2);
    }
}

// The finished play screen lies underneath, so its pictures must be present for this one too. The
// message starts at the corner of column 3, row 3.
void DrawEnd(Page& p, bool won)
{
    DrawPlay(p);
    const bool ega = Ega(p);
    const int x = ega ? 290 : 145;
    const int y = ega ? 118 : 67;
    // Clears the area to colour 0 before the message picture goes on top.
    p.Bar(x, y, ega ? 429 : 208, ega ? 175 : 98, 0);
    p.Put(x, y, std::string(won ? "well" : "gameover") + (ega ? ".ega" : ".cga"));
}

void DrawScores(Page& p)
{
    // One entry for each of the ten places. The last is empty, so that row shows a place and
    // points without a name.
    const char* const names[] = {"Annika", "Jonas", "Mia", "Paul", "Lea", "Felix", "Emma",
                                 "Ben", "Lina", ""};
    const bool ega = Ega(p);
    if (ega) {
        p.Put(0, 0, "talvoro.ega");
        p.Put(186, 91, "hiscore.ega");
    } else {
        p.Put(0, 0, "hiscore.cga");
    }
    for (int k = 1; k <= 10; ++k) {
        const int y = ega ? 17 * k + 143 : 9 * k + 71;
        // The extra blank keeps the dots of places 1 to 9 in line with that of place 10.
        std::string place = (k < 10 ? " " : "") + std::to_string(k) + ".";
        // Runs from 455 down to 50, a falling list as a score table would have.
        std::string points = std::to_string(500 - 45 * k);
        // Pads to five characters so the points line up on the right. The subtraction is unsigned,
        // so a longer number would wrap round to a huge count.
        points.insert(0, 5 - points.size(), ' ');
        p.Text(ega ? 100 : 35, y, place, ega ? 1 : 3);
        p.Text(ega ? 175 : 75, y, names[k - 1], ega ? 4 : 2);
        p.Text(ega ? 470 : 245, y, points, ega ? 1 : 3);
    }
}

// The Ega title is put together from three pictures placed one below the other; the other kind has
// a single picture.
void DrawTitle(Page& p)
{
    if (Ega(p)) {
        p.Put(0, 0, "talvoro.ega");
        p.Put(0, 79, "titel1.ega");
        p.Put(0, 175, "titel2.ega");
    } else {
        p.Put(0, 0, "titel.cga");
    }
}

RgbImage Magnified(const Page& p, int scale, bool aspect)
{
    RgbImage out;
    out.width = p.width * scale;
    // With aspect the result is 4:3 whatever the page's own shape: 640 by 350 at scale 1 and 320
    // by 200 at scale 2 both become 640 by 480.
    out.height = aspect ? out.width * 3 / 4 : p.height * scale;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    const uint32_t* palette = KindPalette(p.kind);
    for (int y = 0; y < out.height; ++y) {
        // Picks the source row by rounding down, so rows repeat as needed and none is blended. Of
        // 480 output rows for 350, the last gives 479 * 350 / 480 = 349, still inside the page.
        const int sy = y * p.height / out.height;
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y) * out.width + x] =
                palette[p.pixels[static_cast<size_t>(sy) * p.width + x / scale]];
    }
    return out;
}

}  // namespace

bool ComposeScreen(const ComposeOptions& options, std::string& error)
{
    Page page{options.kind, options.kind == PicKind::Ega ? 640 : 320,
              options.kind == PicKind::Ega ? 350 : 200, {}, options.dir, {}};
    // Has to come before the drawing, because Set checks coordinates against width and height and
    // not against the size of the vector.
    page.pixels.assign(static_cast<size_t>(page.width) * page.height, 0);
    if (options.screen == "play")
        DrawPlay(page);
    else if (options.screen == "over" || options.screen == "won")
        DrawEnd(page, options.screen == "won");
    else if (options.screen == "scores")
        DrawScores(page);
    else if (options.screen == "title")
        DrawTitle(page);
    else {
        error = "no screen called \"" + options.screen + "\" (play, title, scores, over, won)";
        return false;
    }
    // Checked before writing, so a screen with a missing picture produces no PNG.
    if (!page.error.empty()) {
        error = page.error;
        return false;
    }
    if (!WritePng(options.out, Magnified(page, options.scale, options.aspect))) {
        error = options.out + ": cannot write";
        return false;
    }
    return true;
}
