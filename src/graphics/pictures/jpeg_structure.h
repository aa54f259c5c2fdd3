// The structure of a JPEG file, read before anything decodes it: the
// decoders of the platform accept other formats too (a PNG named ".jpg") and
// fill a cut-off file with grey instead of failing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brinsolate {

struct JpegFrame {
    int width = 0;
    int height = 0;
};

// The frame size of a whole JPEG file: it starts with the start-of-image
// marker, every segment lies inside the file, a frame header comes before
// the first scan, and the end-of-image marker follows the last scan. Nothing
// for anything else (another format, a cut-off or corrupt file, a frame
// whose height only a later DNL segment would give).
std::optional<JpegFrame> ReadCompleteJpegFrame(std::string_view bytes);

// The largest decoded picture taken, in bytes at 4 per pixel. The shipping
// program is 32-bit: the decoder's copy and the bitmap must both fit beside
// everything else in its 2 GB, and a photo of 64 megapixels stays below.
inline constexpr std::uint64_t kLargestDecodedPicture = 256u << 20;

// TRUE when the decoded picture of the frame stays within the limit above.
bool DecodedSizeFits(const JpegFrame& frame);

}  // namespace brinsolate
