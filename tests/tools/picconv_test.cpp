// talvoro-picconv, run as the build runs it: PNG to picture file and back,
// and its refusals of pictures that the game could not show.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/screen/image_block.h"
#include "platform/video/display.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

// How one run of the tool ended: its exit code and everything it wrote to stderr.
struct ToolRun {
    int code;
    std::string err;
};

// Runs the real tool as a separate process and checks its exit code, messages and output files.
// gtest builds a new fixture for each test, so every test works in its own temporary folder.
class PicconvTest : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return dir_ / name; }

    ToolRun Picconv(const std::string& args) const
    {
        const fs::path err = dir_ / "stderr.txt";
        // Passed through the shell, which does the redirection and splits at spaces, so paths must
        // not contain any. The file is overwritten by each run, and so holds the messages of the
        // latest one only.
        const std::string cmd = std::string(TALVORO_PICCONV) + " " + args + " 2>" + err.string();
        const int status = std::system(cmd.c_str());
        std::ifstream in(err);
        return {WEXITSTATUS(status), std::string{std::istreambuf_iterator<char>(in), {}}};
    }

    // A true-colour PNG of 0xRRGGBB pixels, alpha 255 unless given.
    void WriteRgbPng(const std::string& name, int w, int h, const std::vector<uint32_t>& rgb,
                     uint8_t alpha = 255) const
    {
        // Four bytes a pixel in the order R, G, B, A, to match PNG_FORMAT_RGBA below. All pixels
        // share the one alpha value.
        std::vector<uint8_t> bytes;
        for (uint32_t p : rgb)
            bytes.insert(bytes.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                       static_cast<uint8_t>(p), alpha});
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        png.width = static_cast<png_uint_32>(w);
        png.height = static_cast<png_uint_32>(h);
        png.format = PNG_FORMAT_RGBA;
        // The row stride of 0 lets libpng work it out from width and format. A failed ASSERT
        // leaves only this helper; the calling test carries on, marked as failed.
        ASSERT_TRUE(png_image_write_to_file(&png, Path(name).c_str(), 0, bytes.data(), 0, nullptr));
    }

    // Each row starts three colours further on, so swapped or shifted rows and columns show up.
    // With 4 colours row 0 runs 0, 1, 2, 3 and row 1 runs 3, 0, 1, 2. At 13 pixels wide with 16
    // colours, rows 0 and 1 (0 to 12, then 3 to 15) already use the whole palette.
    static std::vector<uint32_t> Stripes(int w, int h, const uint32_t* palette, int colours)
    {
        std::vector<uint32_t> px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px.push_back(palette[(x + 3 * y) % colours]);
        return px;
    }

    static std::vector<uint8_t> Bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_ = MakeTempDir();
};

TEST_F(PicconvTest, RoundTripKeepsEveryPixelOfBothKinds)
{
    struct Case {
        const char* picture;
        int w, h;
        const uint32_t* palette;
        int colours;
        int factor;
    };
    // sizes off the 8-pixel grid, so padding bits are exercised too
    for (const Case& c : {Case{"odd.ega", 13, 5, EgaPalette, 16, EgaImageFactor},
                          Case{"odd.cga", 19, 4, CgaPalette, 4, CgaImageFactor}}) {
        SCOPED_TRACE(c.picture);
        const std::vector<uint32_t> px = Stripes(c.w, c.h, c.palette, c.colours);
        WriteRgbPng("in.png", c.w, c.h, px);
        // No --kind here: the tool takes the kind from the output name's ending.
        ASSERT_EQ(Picconv(Path("in.png").string() + " " + Path(c.picture).string()).code, 0);
        const std::vector<uint8_t> block = Bytes(Path(c.picture));
        // The file is the bare image block, with nothing before or after it.
        EXPECT_EQ(block.size(), static_cast<size_t>(ImageBlockBytes(c.w, c.h, c.factor)));
        int w = 0, h = 0;
        std::vector<uint8_t> indices;
        ASSERT_TRUE(DecodeImage(block.data(), block.size(), c.factor, w, h, indices));
        ASSERT_EQ(w, c.w);
        ASSERT_EQ(h, c.h);
        // Compares through the palette, so the stored indices must mean the colours that went in,
        // whatever bits the block uses for them.
        for (size_t i = 0; i < indices.size(); ++i)
            ASSERT_EQ(c.palette[indices[i]], px[i]) << i;

        // back to PNG and in again: the same bytes
        ASSERT_EQ(Picconv(Path(c.picture).string() + " " + Path("back.png").string()).code, 0);
        // The ending .pic names no kind, so it has to be given. Comparing whole files also covers
        // the header and padding, which the pixel check above does not see.
        ASSERT_EQ(Picconv(Path("back.png").string() + " " + Path("again.pic").string() +
                          " --kind " + std::string(c.factor == EgaImageFactor ? "ega" : "cga"))
                      .code,
                  0);
        EXPECT_EQ(Bytes(Path("again.pic")), block);
    }
}

TEST_F(PicconvTest, RefusesColoursOutsideThePalette)
{
    // EGA brown is not a CGA colour; a near-miss of white is no colour at all
    std::vector<uint32_t> px = Stripes(8, 2, CgaPalette, 4);
    // In a picture 8 pixels wide, index 5 is pixel (5, 0), the place the message must name. The
    // other pixels are valid CGA colours, so nothing else can cause the refusal.
    px[5] = EgaPalette[6];
    WriteRgbPng("brown.png", 8, 2, px);
    ToolRun run = Picconv(Path("brown.png").string() + " " + Path("x.cga").string());
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("pixel (5, 0)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("#AA5500"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("CGA"), std::string::npos) << run.err;
    // A refused picture must leave no output file that a build could take for a finished one.
    EXPECT_FALSE(fs::exists(Path("x.cga")));

    px = Stripes(8, 2, EgaPalette, 16);
    // Index 9 is 1 * 8 + 1, pixel (1, 1): a place off the first row, where swapped or miscounted
    // coordinates would show. One step of red is enough to be refused, so colours are not rounded
    // to the nearest.
    px[9] = 0xFEFFFF;
    WriteRgbPng("almost.png", 8, 2, px);
    run = Picconv(Path("almost.png").string() + " " + Path("x.ega").string());
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("pixel (1, 1)"), std::string::npos) << run.err;

    // Every colour here is in the palette; only the alpha of 128 is wrong, so the refusal must
    // come from the transparency check.
    WriteRgbPng("seethrough.png", 8, 2, Stripes(8, 2, EgaPalette, 16), 128);
    run = Picconv(Path("seethrough.png").string() + " " + Path("x.ega").string());
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("opaque"), std::string::npos) << run.err;
}

TEST_F(PicconvTest, RefusesTheWrongSize)
{
    // the game's table knows block.cga as 36 x 34, in any letter case
    WriteRgbPng("small.png", 35, 34, Stripes(35, 34, CgaPalette, 4));
    ToolRun run = Picconv(Path("small.png").string() + " " + Path("BLOCK.CGA").string());
    EXPECT_EQ(run.code, 1);
    // The message must give both sizes, the picture's own and the expected one.
    EXPECT_NE(run.err.find("35 x 34"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("36 x 34"), std::string::npos) << run.err;

    // a size given on the command line wins, for any name
    run = Picconv(Path("small.png").string() + " " + Path("any.cga").string() + " --size 35x33");
    // The same picture is refused at 35x33 and accepted at 35x34, so it is the given size that
    // decides, not the name.
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("35 x 33"), std::string::npos) << run.err;
    EXPECT_EQ(Picconv(Path("small.png").string() + " " + Path("any.cga").string() + " --size 35x34").code, 0);

    WriteRgbPng("right.png", 36, 34, Stripes(36, 34, CgaPalette, 4));
    EXPECT_EQ(Picconv(Path("right.png").string() + " " + Path("block.cga").string()).code, 0);
}

// A picture file cut short (here block.ega after 200 bytes)
// is refused, not read past its end.
TEST_F(PicconvTest, RefusesAPictureShorterThanItsHeaderSays)
{
    std::vector<uint8_t> block = Bytes(fs::path(TALVORO_DATA_DIR) / "block.ega");
    // Makes sure the resize below really cuts: on a shorter file it would append zeros instead.
    ASSERT_GT(block.size(), 200u);
    block.resize(200);
    WriteFileBytes(Path("block.ega"), block);
    const ToolRun run = Picconv(Path("block.ega").string() + " " + Path("out.png").string());
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("shorter than the image block"), std::string::npos) << run.err;
    // The length has to be checked before the PNG is created, or a partial picture would stay
    // behind.
    EXPECT_FALSE(fs::exists(Path("out.png")));
}

TEST_F(PicconvTest, NeedsAKindAndTwoFiles)
{
    WriteRgbPng("in.png", 4, 4, Stripes(4, 4, EgaPalette, 16));
    ToolRun run = Picconv(Path("in.png").string() + " " + Path("out.bin").string());
    // These cases ask only for a non-zero code, not for 1 as with refused pictures. They are a
    // name that gives no kind, a single file name and an input that does not exist.
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("--kind"), std::string::npos) << run.err;
    EXPECT_NE(Picconv(Path("in.png").string()).code, 0);
    EXPECT_NE(Picconv(Path("missing.png").string() + " " + Path("x.ega").string()).code, 0);
}

// The build converts the committed sources; converting them again gives the
// very bytes that are in the data folder.
TEST_F(PicconvTest, BuiltPicturesAreTheConvertedSources)
{
    // Counts the comparisons, so that an empty or incomplete source folder cannot let the test
    // pass: 15 EGA and 8 CGA pictures, 23 in all. A picture added to the sources needs this number
    // raised.
    int checked = 0;
    for (const char* kind : {"ega", "cga"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(TALVORO_SOURCE_DIR) / "art" / kind)) {
            // Source and built file share the stem: block.png in the ega folder is compared with
            // block.ega.
            const std::string name = entry.path().stem().string() + "." + kind;
            ASSERT_EQ(Picconv(entry.path().string() + " " + Path(name).string()).code, 0) << name;
            EXPECT_EQ(Bytes(Path(name)), Bytes(fs::path(TALVORO_DATA_DIR) / name)) << name;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 15 + 8);
}

TEST_F(PicconvTest, ComposesThePlayScreenFromTheDataFolder)
{
    for (const char* kind : {"ega", "cga"}) {
        const fs::path out = Path(std::string("play-") + kind + ".png");
        // Scale 1 without aspect correction writes one PNG pixel per screen pixel, so the sizes
        // checked below are those of the screens themselves, 640 x 350 and 320 x 200.
        const ToolRun run = Picconv(std::string("--compose-play ") + kind + " " + out.string() +
                                " --dir " + TALVORO_DATA_DIR + " --scale 1 --no-aspect");
        ASSERT_EQ(run.code, 0) << run.err;
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        // Only the header is read, which is enough for the size. As no finishing read follows to
        // release libpng's state, png_image_free has to do it.
        ASSERT_TRUE(png_image_begin_read_from_file(&png, out.c_str()));
        EXPECT_EQ(png.width, std::string(kind) == "ega" ? 640u : 320u);
        EXPECT_EQ(png.height, std::string(kind) == "ega" ? 350u : 200u);
        png_image_free(&png);
    }
    // The test's own folder holds nothing but the tool's outputs, so composing from it must fail.
    EXPECT_NE(Picconv(std::string("--compose-play ega ") + Path("x.png").string() + " --dir " +
                      dir_.string()).code,
              0);  // no picture files there
}

}  // namespace
