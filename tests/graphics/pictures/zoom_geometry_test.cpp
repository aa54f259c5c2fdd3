// One axis of a zoomed copy: centring, magnifying from the top left,
// shrinking, scrolling, and offsets past 16 bits.
#include <gtest/gtest.h>

#include "choices/jpeg/zoom_geometry.h"

namespace brinsolate {
namespace {

TEST(ZoomGeometry, PlacesOneAxis) {
    // A level n above 0 magnifies by n + 1 and below 0 shrinks by 1 - n; at level 2, offset 101
    // starts the source at 101 / 3 = 33, and 67 source pixels fill 201 target pixels.
    const struct {
        const char* name;
        int client, picture, offset, level;
        // The four values are source, sourceLength, target and targetLength, in that order.
        ZoomedSpan expected;
    } cases[] = {
        {"1:1 smaller: centred", 200, 60, 0, 0, {0, 60, 70, 60}},
        {"1:1 larger: from the thumb", 200, 300, 100, 0, {100, 200, 0, 200}},
        {"1:1 scrolled near the end: only picture pixels", 200, 300, 150, 0, {150, 150, 0, 150}},
        {"magnified: top left, not centred", 200, 60, 0, 1, {0, 60, 0, 120}},
        {"magnified larger: client filled", 200, 300, 0, 1, {0, 100, 0, 200}},
        {"magnified scrolled: source at offset / f", 200, 300, 101, 2, {33, 67, 0, 201}},
        {"shrunk: whole picture, centred", 200, 300, 0, -1, {0, 300, 25, 150}},
        {"shrunk larger: client filled", 150, 400, 0, -1, {0, 300, 0, 150}},
        {"shrunk scrolled: source at offset x f", 150, 400, 50, -1, {100, 300, 0, 150}},
        {"a thumb below 0 counts as 0", 200, 300, -5, 0, {0, 200, 0, 200}},
        {"offset past 16 bits", 200, 40000, 70000, 3, {17500, 50, 0, 200}},
    };
    // The first case centres 60 pixels in 200 at (200 - 60) / 2 = 70; the last reads from 70000 /
    // 4 = 17500, beyond 16 bits.
    for (const auto& c : cases) {
        const ZoomedSpan span = ZoomedAxis(c.client, c.picture, c.offset, c.level);
        EXPECT_EQ(span.source, c.expected.source) << c.name;
        EXPECT_EQ(span.sourceLength, c.expected.sourceLength) << c.name;
        EXPECT_EQ(span.target, c.expected.target) << c.name;
        EXPECT_EQ(span.targetLength, c.expected.targetLength) << c.name;
    }
}

TEST(ZoomGeometry, ZoomedLengthIsWholePixels) {
    EXPECT_EQ(ZoomedLength(300, 0), 300);
    EXPECT_EQ(ZoomedLength(300, 1), 600);
    // 400 shrunk by 3 is 133.3, cut to whole pixels.
    EXPECT_EQ(ZoomedLength(400, -2), 133);
    EXPECT_EQ(ZoomedLength(40000, 5), 240000);
    // Level -7 shrinks by 1 - (-7) = 8.
    EXPECT_EQ(ZoomFactor(-7), 8);
}

}  // namespace
}  // namespace brinsolate
