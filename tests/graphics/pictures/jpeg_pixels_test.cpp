// The portable decoder on JPEGs written here with libstb-dev's writer:
// colours come back within JPEG's tolerance, anything else gives nothing;
// and the decoder's memory keeps its large blocks for the next picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/pictures/decoder_memory.h"
#include "graphics/pictures/jpeg_pixels.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

namespace brinsolate {
namespace {

// Plain ints, so differences in Near can go below zero without wrapping.
struct Rgb {
    int r, g, b;
};

// 64 x 32 pixels: the left half `left`, the right half `right`.
std::string Written(bool png, Rgb left, Rgb right) {
    // Packed 8-bit RGB, row after row, 64 * 3 bytes a row; char(c.r) keeps only the low byte.
    std::string rgb;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgb c = x < 32 ? left : right;
            rgb += {char(c.r), char(c.g), char(c.b)};
        }
    std::string file;
    // stb hands each piece of the encoded file to this callback with the context pointer, here the
    // string being built.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), std::size_t(size));
    };
    // The PNG rows are 64 * 3 bytes apart; the JPEG is written at quality 95.
    if (png) stbi_write_png_to_func(append, &file, 64, 32, 3, rgb.data(), 64 * 3);
    else stbi_write_jpg_to_func(append, &file, 64, 32, 3, rgb.data(), 95);
    return file;
}

// Within 24 per channel, so JPEG's losses pass but red and blue do not pass for each other.
bool Near(const std::uint8_t* pixel, Rgb c) {
    return std::abs(pixel[0] - c.r) <= 24 && std::abs(pixel[1] - c.g) <= 24 && std::abs(pixel[2] - c.b) <= 24;
}

TEST(JpegPixels, ReadsTheColoursBack) {
    const Rgb red{220, 30, 30}, blue{30, 30, 220};
    const auto pixels = DecodeJpegPixels(Written(false, red, blue));
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 64);
    EXPECT_EQ(pixels->height, 32);
    // Pixel (x, y) starts at byte (y * 64 + x) * 3: row 16, column 8 is in the left half and
    // column 56 in the right, both 24 pixels clear of the edge between the halves at x = 32.
    EXPECT_TRUE(Near(pixels->rgb.get() + (16 * 64 + 8) * 3, red));
    EXPECT_TRUE(Near(pixels->rgb.get() + (16 * 64 + 56) * 3, blue));
}

TEST(JpegPixels, GivesNothingForWhatIsNoWholeJpeg) {
    const std::string whole = Written(false, {0, 0, 0}, {255, 255, 255});
    std::string huge = whole;
    // FF C0 marks the frame header; bytes 5 to 8 after it hold height and width, and four FF bytes
    // make both 65535.
    const std::size_t frame = huge.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    huge.replace(frame + 5, 4, "\xFF\xFF\xFF\xFF");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a PNG", Written(true, {0, 0, 0}, {255, 255, 255})},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"65535 x 65535", huge},
    };
    for (const auto& c : cases) EXPECT_FALSE(DecodeJpegPixels(c.bytes)) << c.name;
}

TEST(DecoderMemory, KeepsLargeBlocksForTheNextPicture) {
    // A 1 MiB block counts as large here.
    constexpr std::size_t kLarge = 1 << 20;
    void* first = DecoderAllocate(kLarge);
    ASSERT_NE(first, nullptr);
    std::memset(first, 7, kLarge);
    DecoderFree(first);
    // A request 100 bytes smaller gets the same freed block back.
    void* again = DecoderAllocate(kLarge - 100);
    EXPECT_EQ(again, first) << "the freed block serves the next picture of about its size";
    void* grown = DecoderReallocate(again, 3 * kLarge);
    ASSERT_NE(grown, nullptr);
    // Index kLarge - 101 is the last byte of the kLarge - 100 requested, still holding the 7
    // written before the free.
    EXPECT_EQ(static_cast<unsigned char*>(grown)[kLarge - 101], 7) << "growing keeps the content";
    DecoderFree(grown);
    // A small block is allocated and freed once as well.
    DecoderFree(DecoderAllocate(16));
}

}  // namespace
}  // namespace brinsolate
