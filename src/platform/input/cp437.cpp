// Unicode and UTF-8 text turned into code page 437 codes.
#include "platform/input/cp437.h"

namespace {

// Unicode of code page 437's upper half, 0x80 to 0xFF (0 where a code is
// a drawing sign nobody types).
constexpr uint16_t UpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0, 0, 0, 0, 0, 0, 0, 0,                                          // B0
    0, 0, 0, 0, 0, 0, 0, 0,                                          // B8
    0, 0, 0, 0, 0, 0, 0, 0,                                          // C0
    0, 0, 0, 0, 0, 0, 0, 0,                                          // C8
    0, 0, 0, 0, 0, 0, 0, 0,                                          // D0
    0, 0, 0, 0, 0, 0, 0, 0,                                          // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

}  // namespace

uint8_t Cp437FromUnicode(uint32_t codepoint)
{
    if (codepoint >= 0x20 && codepoint < 0x7F)
        return static_cast<uint8_t>(codepoint);
    if (codepoint == 0x1E9E)  // capital sharp s: code page 437 has only one
        return 0xE1;
    for (int i = 0; i < 128; ++i)
        if (UpperHalf[i] != 0 && UpperHalf[i] == codepoint)
            return static_cast<uint8_t>(0x80 + i);
    return 0;
}

std::vector<uint8_t> Cp437FromUtf8(std::string_view text)
{
    std::vector<uint8_t> codes;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        uint32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
        bool valid = lead < 0x80 || lead >= 0xC0;
        for (int k = 1; k < length; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += valid ? length : 1;
        if (!valid)
            continue;
        if (const uint8_t code = Cp437FromUnicode(cp))
            codes.push_back(code);
    }
    return codes;
}
