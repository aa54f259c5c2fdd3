// The structure check in front of the JPEG decoder, on hand-built byte
// sequences: what it must let through and what it must stop.
#include <gtest/gtest.h>

#include <string>

#include "graphics/pictures/jpeg_structure.h"

namespace brinsolate {
namespace {

// Each int becomes one char, so values such as 0xFF can be written as numbers.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

const std::string kStart = Bytes({0xFF, 0xD8});
// The APP0 length 6 counts its own two bytes and the four letters.
const std::string kApp0 = Bytes({0xFF, 0xE0, 0x00, 0x06, 'J', 'F', 'I', 'F'});
// Baseline frame header: 8 bits, height 0x00C8 (200), width 0x012C (300), one component.
const std::string kFrame = Bytes({0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0xC8, 0x01, 0x2C, 0x01, 0x01, 0x11, 0x00});
// Start of scan, length 8: one component with id 1 and tables 0, spectral range 0 to 0x3F, no
// successive approximation.
const std::string kScanHeader = Bytes({0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
// Entropy-coded data with a stuffed 0xFF and a restart marker inside.
const std::string kScanData = Bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56});
const std::string kEnd = Bytes({0xFF, 0xD9});

// Each file carries the frame of kFrame, so all must give 300 x 200; fill bytes, a second scan and
// trailing bytes must not stop the check.
TEST(JpegStructure, ReadsTheFrameOfAWholeFile) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"baseline", kStart + kApp0 + kFrame + kScanHeader + kScanData + kEnd},
        {"fill bytes before a marker", kStart + Bytes({0xFF}) + kFrame + kScanHeader + kScanData + kEnd},
        {"two scans (progressive)", kStart + kFrame + kScanHeader + kScanData + kScanHeader + kScanData + kEnd},
        {"bytes after the end", kStart + kFrame + kScanHeader + kScanData + kEnd + "trailing"},
    };
    for (const auto& c : cases) {
        const auto frame = ReadCompleteJpegFrame(c.bytes);
        ASSERT_TRUE(frame) << c.name;
        EXPECT_EQ(frame->width, 300) << c.name;
        EXPECT_EQ(frame->height, 200) << c.name;
    }
}

TEST(JpegStructure, RefusesWhatIsNoWholeJpeg) {
    const std::string whole = kStart + kApp0 + kFrame + kScanHeader + kScanData + kEnd;
    // A frame header with height 0, which JPEG allows when a later segment gives the height.
    const std::string noHeight = Bytes({0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x00, 0x01, 0x2C, 0x01, 0x01, 0x11, 0x00});
    // Each case breaks one rule: start with the start marker, keep every segment whole with a
    // length of at least its own two bytes, have exactly one frame before any scan, give the
    // height in the frame, and end with the end marker after scan data.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a PNG", Bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}) + whole},
        {"cut inside the scan", whole.substr(0, whole.size() - 4)},
        {"cut inside a segment", whole.substr(0, kStart.size() + kApp0.size() + 5)},
        {"only the start marker", kStart},
        {"a scan before the frame", kStart + kScanHeader + kScanData + kFrame + kEnd},
        {"no scan", kStart + kFrame + kEnd},
        {"two frames", kStart + kFrame + kFrame + kScanHeader + kScanData + kEnd},
        {"height given later", kStart + noHeight + kScanHeader + kScanData + kEnd},
        {"segment length below 2", kStart + Bytes({0xFF, 0xE0, 0x00, 0x01}) + kFrame + kScanHeader + kEnd},
        {"garbage between segments", kStart + kFrame + "x" + kScanHeader + kScanData + kEnd},
    };
    for (const auto& c : cases) EXPECT_FALSE(ReadCompleteJpegFrame(c.bytes)) << c.name;
}

// The boundary lies between 8192 x 8192, which fits, and 8192 x 8193, one row more, which does
// not.
TEST(JpegStructure, DecodedSizeStopsAtTheLimit) {
    EXPECT_TRUE(DecodedSizeFits({1920, 1080}));
    EXPECT_TRUE(DecodedSizeFits({8192, 8192}));
    EXPECT_FALSE(DecodedSizeFits({8192, 8193}));
    EXPECT_FALSE(DecodedSizeFits({65535, 65535}));
}

}  // namespace
}  // namespace brinsolate
