// The generated pictures are valid Windows bitmap and icon files of the
// requested sizes and depths, the button glyphs show what their buttons do,
// and the manifest refuses what it cannot draw.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "meaningful_pictures.h"
#include "picture_canvas.h"
#include "picture_files.h"
#include "picture_manifest.h"
#include "slide_pictures.h"

namespace brinsolate::imagegen {
namespace {

uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}
uint16_t Read16(const std::vector<uint8_t>& bytes, size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); }

TEST(PictureFiles, BitmapHeadersMatchTheRequest) {
    struct Case {
        ImageSpec spec;
        uint32_t paletteEntries;
    };
    const Case cases[] = {{{18, 17, 4}, 16}, {{16, 15, 8}, 256}, {{164, 408, 24}, 0}, {{1, 1, 24}, 0}};
    for (const auto& c : cases) {
        const auto file = DrawBitmapFile("BMPOK", c.spec);
        const size_t rowBytes = ((c.spec.width * c.spec.bitsPerPixel + 31) / 32) * 4;
        SCOPED_TRACE(c.spec.bitsPerPixel);
        ASSERT_GE(file.size(), 54u);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(Read32(file, 2), file.size());
        EXPECT_EQ(Read32(file, 10), 54 + c.paletteEntries * 4);  // pixels follow header and palette
        EXPECT_EQ(Read32(file, 18), uint32_t(c.spec.width));
        EXPECT_EQ(Read32(file, 22), uint32_t(c.spec.height));
        EXPECT_EQ(Read16(file, 28), c.spec.bitsPerPixel);
        EXPECT_EQ(file.size(), 54 + c.paletteEntries * 4 + rowBytes * c.spec.height);
    }
}

TEST(PictureFiles, IconDirectoryPointsAtEveryImage) {
    const std::vector<ImageSpec> images = {{32, 32, 4}, {10, 10, 4}, {64, 64, 32}, {16, 15, 8}};
    const auto file = DrawIconFile("ICON_WINDOWS", images);
    ASSERT_EQ(Read16(file, 2), 1);  // icon, not cursor
    ASSERT_EQ(Read16(file, 4), images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const size_t entry = 6 + 16 * i;
        SCOPED_TRACE(i);
        EXPECT_EQ(file[entry], images[i].width);
        EXPECT_EQ(file[entry + 1], images[i].height);
        EXPECT_EQ(Read16(file, entry + 6), images[i].bitsPerPixel);
        const uint32_t size = Read32(file, entry + 8), offset = Read32(file, entry + 12);
        ASSERT_LE(offset + size, file.size());
        EXPECT_EQ(Read32(file, offset + 8), uint32_t(images[i].height * 2));  // colour rows plus mask rows
        const size_t colour = ((images[i].width * images[i].bitsPerPixel + 31) / 32) * 4 * images[i].height;
        const size_t mask = ((images[i].width + 31) / 32) * 4 * images[i].height;
        const size_t palette = images[i].bitsPerPixel <= 8 ? (4u << images[i].bitsPerPixel) : 0;
        EXPECT_EQ(size, 40 + palette + colour + mask);
    }
}

TEST(PictureFiles, DisabledTwinIsItsGlyphInGrey) {
    const ImageSpec small{16, 16, 4};
    EXPECT_NE(DrawBitmapFile("BMPOKDISABLE", small), DrawBitmapFile("BMPOK", small));

    EXPECT_EQ(TwinBaseName("BMPOKDISABLE"), "BMPOK");
    EXPECT_EQ(TwinBaseName("ICON_BOOKDISABLED"), "ICON_BOOKDISABLED") << "an icon of its own, no twin";
    EXPECT_EQ(TwinBaseName("DISABLE"), "DISABLE");
}

TEST(PictureFiles, ANameWithoutADrawingStopsTheBuild) {
    EXPECT_THROW(DrawBitmapFile("NOSUCHPICTURE", {16, 16, 4}), std::invalid_argument);
    EXPECT_THROW(DrawBitmapFile("NOSUCHPICTUREDISABLE", {16, 16, 4}), std::invalid_argument);
    EXPECT_THROW(DrawIconFile("ICON_NOSUCHPICTURE", {{16, 16, 4}}), std::invalid_argument);
}

// The palette indices of a 4-bit bitmap file's pixels, top row first.
std::vector<int> ColourIndices(const std::vector<uint8_t>& file) {
    const int width = int(Read32(file, 18)), height = int(Read32(file, 22));
    const size_t rowBytes = ((size_t(width) * 4 + 31) / 32) * 4;
    std::vector<int> indices;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            indices.push_back((file[Read32(file, 10) + y * rowBytes + x / 2] >> (x % 2 ? 0 : 4)) & 15);
    return indices;
}

std::vector<PictureEntry> ProgramPictures() {
    std::ifstream in(BRI_PICTURE_MANIFEST, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseManifest(text.str());
}

// No picture of the program is a stand-in: each has a drawing of its
// meaning, and only pictures that mean one thing look alike.
TEST(MeaningfulPictures, EveryResourcePictureIsDrawnFromItsMeaning) {
    const std::set<std::set<std::string>> sameMeaning = {
        {"BMPSAVE", "DISKETTE"},
        {"BMPCANCEL", "ICON_CANCEL"},
        {"BMPOK", "ICON_CONFIRM"},
        {"BMPPRINT", "ICON_PRINT", "PRINTBUTTON"},
        {"BMPPRINTSETUP", "PRINTSETUPBUTTON"},
        {"BMPCLOSE", "CLOSEBUTTON"},
        {"BMPREPORT", "ICON_REPORT"},
        {"BMPPROCESS", "ICON_SETUP"},
    };
    std::map<std::vector<uint32_t>, std::set<std::string>> namesByLook;
    int count = 0;
    for (const PictureEntry& entry : ProgramPictures()) {
        if (entry.slides > 0 || IsDisabledTwin(entry.name)) continue;
        ++count;
        PictureCanvas canvas(32, 32, Rgba{0, 0, 0, 0});
        EXPECT_TRUE(DrawMeaning(entry.name, canvas)) << entry.name << " has no drawing";
        std::vector<uint32_t> look;
        for (const Rgba& p : canvas.Pixels()) look.push_back(uint32_t(p.r) << 24 | p.g << 16 | p.b << 8 | p.a);
        namesByLook[look].insert(entry.name);
    }
    EXPECT_EQ(count, 79) << "every picture but the 41 twins";
    for (const auto& [look, names] : namesByLook) {
        if (names.size() == 1) continue;
        std::string shared;
        for (const std::string& name : names) shared += " " + name;
        EXPECT_TRUE(sameMeaning.contains(names)) << "look alike:" << shared;
    }
}

TEST(MeaningfulPictures, EveryButtonGlyphIsItsOwnPictureWithItsTwinInGrey) {
    constexpr int kSilver = 7, kGrey = 8, kWhite = 15;
    const ImageSpec common{20, 20, 4};
    // Each its own picture, keyed by its bytes as a text: a map keyed by the byte vector draws GCC 12's
    // known false -Wstringop-overread report, made in the library's code where no pragma of ours reaches.
    std::map<std::string, std::string> glyphs;
    int count = 0;
    for (const PictureEntry& entry : ProgramPictures()) {
        const bool glyph = entry.name.starts_with("BMP") && !entry.name.starts_with("BMP_");
        if (!glyph || IsDisabledTwin(entry.name)) continue;
        SCOPED_TRACE(entry.name);
        ++count;
        const auto picture = DrawBitmapFile(entry.name, common);
        const auto [earlier, fresh] = glyphs.emplace(std::string(picture.begin(), picture.end()), entry.name);
        EXPECT_TRUE(fresh) << "looks like " << earlier->second;

        // The twin: the same shape on the button face, in grey and white.
        const std::vector<int> shown = ColourIndices(picture);
        const std::vector<int> twin = ColourIndices(DrawBitmapFile(entry.name + "DISABLE", common));
        ASSERT_EQ(twin.size(), shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(twin[i] == kSilver, shown[i] == kSilver) << "pixel " << i;
            EXPECT_TRUE(twin[i] == kSilver || twin[i] == kGrey || twin[i] == kWhite) << "pixel " << i;
        }
    }
    EXPECT_EQ(count, 42) << "the 41 glyphs and the card reader";
}

TEST(PictureFiles, RefusesDepthsAndSizesItCannotWrite) {
    EXPECT_THROW(DrawBitmapFile("BMPOK", {16, 16, 32}), std::invalid_argument);
    EXPECT_THROW(DrawBitmapFile("BMPOK", {0, 16, 4}), std::invalid_argument);
    EXPECT_THROW(DrawIconFile("ICON_ERROR", {{16, 16, 24}}), std::invalid_argument);
    EXPECT_THROW(DrawIconFile("ICON_ERROR", {{300, 300, 32}}), std::invalid_argument);
    EXPECT_THROW(DrawIconFile("ICON_ERROR", {}), std::invalid_argument);
}

TEST(PictureManifest, ReadsBitmapsAndIconGroups) {
    const auto entries = ParseManifest(
        "# comment\n"
        "bitmap BMPOK 24x22@4   # trailing comment\n"
        "\n"
        "icon ICON_WINDOWS 32x32@4 10x10@4\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].isIcon);
    EXPECT_EQ(entries[0].name, "BMPOK");
    EXPECT_EQ(entries[0].images, (std::vector<ImageSpec>{{24, 22, 4}}));
    EXPECT_TRUE(entries[1].isIcon);
    EXPECT_EQ(entries[1].images.size(), 2u);
    EXPECT_EQ(ResourceScript(entries),
              "// Generated by tools/imagegen from resources/pictures.txt; do not edit.\n"
              "\"BMPOK\" BITMAP BMPOK.bmp\n"
              "\"ICON_WINDOWS\" ICON ICON_WINDOWS.ico\n");
}

TEST(PictureManifest, RefusesLinesItCannotRead) {
    const char* const bad[] = {
        "picture BMPOK 24x22@4",           // unknown kind
        "bitmap bmpok 24x22@4",            // not upper case
        "bitmap BMPOK",                    // no image
        "bitmap BMPOK 24x22@4 8x8@4",      // two images in a bitmap
        "bitmap BMPOK 24*22@4",            // malformed size
        "bitmap BMPOK 24x22@32",           // depth a bitmap cannot have
        "icon ICON_A 16x16@24",            // depth an icon cannot have
        "bitmap A 1x1@4\nbitmap A 1x1@4",  // twice
        "slides Dir/Stem 0 64x32@24",      // no pictures
        "slides Dir/Stem 100 64x32@24",    // more than two digits number
        "slides ../Stem 2 64x32@24",       // out of the folder
        "slides Dir/Stem 2 64x32@8",       // a JPEG has 24 bits
        "slides Dir/Stem 2",               // no size
    };
    for (const char* text : bad) EXPECT_THROW(ParseManifest(text), std::invalid_argument) << text;
}

TEST(PictureManifest, ReadsASlideSeriesThatHasNoResource) {
    const auto entries = ParseManifest("bitmap BMPOK 24x22@4\nslides DidOzov/Background 3 64x32@24\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].slides, 3);
    EXPECT_EQ(entries[1].images, (std::vector<ImageSpec>{{64, 32, 24}}));
    EXPECT_EQ(SlideFileName(entries[1], 1), "DidOzov/Background 01.jpg");
    EXPECT_EQ(SlideFileName(entries[1], 12), "DidOzov/Background 12.jpg");
    EXPECT_EQ(ResourceScript(entries),
              "// Generated by tools/imagegen from resources/pictures.txt; do not edit.\n"
              "\"BMPOK\" BITMAP BMPOK.bmp\n");
}

TEST(SlidePictures, AreBaselineJpegFilesThatDifferByNumber) {
    const ImageSpec spec{64, 32, 24};
    std::vector<std::vector<uint8_t>> seen;
    for (int number = 1; number <= 3; ++number) {
        const std::vector<uint8_t> file = DrawSlideJpeg(number, spec);
        ASSERT_GT(file.size(), 4u);
        EXPECT_EQ(file[0], 0xFF);  // SOI
        EXPECT_EQ(file[1], 0xD8);
        EXPECT_EQ(file[file.size() - 2], 0xFF);  // EOI
        EXPECT_EQ(file[file.size() - 1], 0xD9);
        for (const auto& earlier : seen) EXPECT_FALSE(earlier == file) << number;
        seen.push_back(file);
    }
    EXPECT_THROW(DrawSlideJpeg(1, {64, 32, 8}), std::invalid_argument);
}

}  // namespace
}  // namespace brinsolate::imagegen
