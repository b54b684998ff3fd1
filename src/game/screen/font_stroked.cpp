// The stroked font's glyphs and their drawing.
#include "game/screen/font_stroked.h"

#include <array>
#include <cstring>

// Baseline at row 6: capitals and digits stand on rows 0..6, small letters
// on rows 2..6, descenders reach row 8. The capital umlauts are drawn low
// and wide (rows 2..6, columns 0..6) so their dots fit above them and they
// still differ from the small ones.
const StrokedGlyphArt StrokedFontArt[] = {
    {'A', "060220305256 0353"},
    {'B', "06004051524303 4354554606"},
    {'C', "5140100105164655"},
    {'D', "00305254360600"},
    {'E', "50000656 0343"},
    {'F', "500006 0343"},
    {'G', "51401001051646555333"},
    {'H', "0006 5056 0353"},
    {'I', "1050 3036 1656"},
    {'J', "305055461605"},
    {'K', "0006 5014 2356"},
    {'L', "000656"},
    {'M', "0600336066"},
    {'N', "06005650"},
    {'O', "104051554616050110"},
    {'P', "06004051524303"},
    {'Q', "104051554616050110 3456"},
    {'R', "06004051524303 2356"},
    {'S', "514010010213435455461605"},
    {'T', "0060 3036"},
    {'U', "000516465550"},
    {'V', "003660"},
    {'W', "0016335660"},
    {'X', "0056 5006"},
    {'Y', "003360 3336"},
    {'Z', "00500656"},

    {'a', "12425356 541405164655"},
    {'b', "00064655534202"},
    {'c', "521203051656"},
    {'d', "50561605031252"},
    {'e', "045453421203051656"},
    {'f', "5140302126 0242"},
    {'g', "551504031252574818"},
    {'h', "0006 02425356"},
    {'i', "30 223236 1656"},
    {'j', "40 324247381807"},
    {'k', "0006 4215 2446"},
    {'l', "1020253646"},
    {'m', "0602 0312223336 3342526366"},
    {'n', "0602 0312425356"},
    {'o', "124253554616050312"},
    {'p', "08024253554606"},
    {'q', "58521203051656"},
    {'r', "0602 03124253"},
    {'s', "5212031444554606"},
    {'t', "20253656 0242"},
    {'u', "0205164655 5256"},
    {'v', "02263652"},
    {'w', "0216345662"},
    {'x', "0256 5206"},
    {'y', "0205164655 52574818"},
    {'z', "02520656"},

    {'0', "104051554616050110 4115"},
    {'1', "123036 1656"},
    {'2', "01104051520656"},
    {'3', "01104051524323 435455461605"},
    {'4', "46400454"},
    {'5', "500003435455461605"},
    {'6', "40200205164655544303"},
    {'7', "00505126"},
    {'8', "104051524313020110 1304051646555443"},
    {'9', "53130201104051543616"},

    {'!', "3034 36"},
    {'#', "2026 4046 0262 0464"},
    {'&', "561211203041420405163654"},
    {'(', "40222446"},
    {')', "20424426"},
    {'*', "3135 1254 1452"},
    {',', "353627"},
    {'-', "1353"},
    {'.', "36"},
    {'/', "5006"},
    {'=', "1252 1454"},
    {'?', "01104051523334 36"},
    {'[', "40202646"},
    {']', "20404626"},
    {'^', "123052"},
    {'_', "0767"},
    {'{', "403021221324253646"},
    {'}', "203041425344453626"},

    {129, "0205164655 5256 10 40"},              // u umlaut
    {132, "12425356 541405164655 10 40"},        // a umlaut
    {142, "060422426466 0565 20 40"},            // A umlaut
    {148, "124253554616050312 10 40"},           // o umlaut
    {153, "125263655616050312 20 40"},           // O umlaut
    {154, "020516566562 20 40"},                 // U umlaut
    {225, "0601103041423323 3354554626"},        // sharp s
    {250, "33"},                                 // small centred dot
};

const size_t StrokedFontArtCount = sizeof StrokedFontArt / sizeof StrokedFontArt[0];

namespace {

int Digit(char c) { return c - '0'; }

// Turns one glyph's text into segments. Malformed text (an odd digit
// count) simply ends the glyph; the font tests keep the table clean.
std::vector<StrokeSegment> ParseStrokes(const char* text)
{
    std::vector<StrokeSegment> segments;
    const char* p = text;
    while (*p) {
        while (*p == ' ')
            ++p;
        const char* start = p;
        while (*p && *p != ' ')
            ++p;
        const size_t points = static_cast<size_t>(p - start) / 2;
        for (size_t i = 0; i < points; ++i) {
            const int x = Digit(start[2 * i]), y = Digit(start[2 * i + 1]);
            if (points == 1)
                segments.push_back({x, y, x, y});
            else if (i > 0)
                segments.push_back({Digit(start[2 * i - 2]), Digit(start[2 * i - 1]), x, y});
        }
    }
    return segments;
}

std::array<std::vector<StrokeSegment>, 256> BuildGlyphs()
{
    std::array<std::vector<StrokeSegment>, 256> glyphs;
    for (size_t i = 0; i < StrokedFontArtCount; ++i)
        glyphs[StrokedFontArt[i].code] = ParseStrokes(StrokedFontArt[i].strokes);
    return glyphs;
}

}  // namespace

const std::vector<StrokeSegment>& StrokedGlyph(uint8_t code)
{
    static const std::array<std::vector<StrokeSegment>, 256> glyphs = BuildGlyphs();
    return glyphs[code];
}
