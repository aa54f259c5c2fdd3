/*
 * Works out each axis separately from the factor |level| + 1 in 64-bit arithmetic, giving a source
 * span in the picture and a target span in the client area.
 */
#include "choices/jpeg/zoom_geometry.h"

#include <algorithm>

namespace brinsolate {
namespace {

std::int64_t Centred(std::int64_t client, std::int64_t drawn) { return client > drawn ? (client - drawn) / 2 : 0; }

}  // namespace

std::int64_t ZoomFactor(std::int32_t level) { return (level < 0 ? -std::int64_t(level) : std::int64_t(level)) + 1; }

std::int64_t ZoomedLength(std::int32_t length, std::int32_t level) {
    // Shrinking truncates: a side of 640 at level -2 is divided by 3, giving 213.
    if (level > 0) return length * ZoomFactor(level);
    return length / ZoomFactor(level);
}

ZoomedSpan ZoomedAxis(std::int32_t client, std::int32_t picture, std::int32_t offset, std::int32_t level) {
    const std::int64_t f = ZoomFactor(level);
    const std::int64_t scrolled = std::max<std::int32_t>(offset, 0);
    ZoomedSpan span;
    if (level == 0) {
        span.source = scrolled;
        span.sourceLength = std::min<std::int64_t>(client, picture - span.source);
        span.target = Centred(client, picture);
        span.targetLength = span.sourceLength;
    } else if (level > 0) {
        // Whole picture pixels, each drawn f times; the last one may reach past the edge.
        span.source = scrolled / f;
        // Rounding up covers a partly shown last pixel: client 300, picture 1000 and offset 250 at
        // level 1 give f 2, source 125, and 150 pixels drawn to 300.
        span.sourceLength = std::min<std::int64_t>((client + f - 1) / f, picture - span.source);
        span.targetLength = span.sourceLength * f;
    } else {
        // At level -1, offset 100 starts at picture pixel 200; a client of 300 takes 600 picture
        // pixels, drawn to 300 at target 0.
        span.source = scrolled * f;
        span.sourceLength = std::min<std::int64_t>(std::int64_t(client) * f, picture - span.source);
        span.targetLength = span.sourceLength / f;
        span.target = Centred(client, span.targetLength);
    }
    return span;
}

}  // namespace brinsolate
