// Where a zoomed picture lands in a client area, one axis at a time. Zoom
// levels: 0 is 1:1, n > 0 magnifies n + 1 times, n < 0 shrinks to
// 1 / (-n + 1). Sizes and scroll offsets are 32-bit, so a large picture
// magnified and scrolled far does not wrap.
#pragma once

#include <cstdint>

namespace brinsolate {

// |level| + 1.
std::int64_t ZoomFactor(std::int32_t level);

// A picture side of `length` pixels at the level, in whole pixels.
std::int64_t ZoomedLength(std::int32_t length, std::int32_t level);

// One axis of a copy: `sourceLength` picture pixels from `source` go to
// `targetLength` client pixels from `target`. Nothing is copied when a
// length is 0 or less.
struct ZoomedSpan {
    std::int64_t source = 0;
    std::int64_t sourceLength = 0;
    std::int64_t target = 0;
    std::int64_t targetLength = 0;
};

// The copy for a client side of `client` pixels, a picture side of
// `picture` pixels and the scroll offset (the thumb position, in zoomed
// pixels) at the level. 1:1 and shrunk pictures are centred when they are
// smaller than the client area; magnified ones start at its top left. Only
// picture pixels are copied: past the picture's edge the background stays.
ZoomedSpan ZoomedAxis(std::int32_t client, std::int32_t picture, std::int32_t offset, std::int32_t level);

}  // namespace brinsolate
