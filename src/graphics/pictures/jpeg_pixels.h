// Decoding a JPEG file's bytes into pixels, without Windows: the structure
// is checked first (jpeg_structure.h), then the header-only decoder of
// Debian's libstb-dev decodes. Wine's own imaging takes about twice the
// slide show's time budget for a 1920 x 1080 photo; this takes a fraction.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "graphics/pictures/decoder_memory.h"

namespace brinsolate {

struct FreeDecoded {
    void operator()(std::uint8_t* pixels) const { DecoderFree(pixels); }
};

// Top-down rows of 3 bytes a pixel (red, green, blue), without padding: the
// decoder's own buffer, handed on without a copy (decoder_memory.h).
struct JpegPixels {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint8_t[], FreeDecoded> rgb;
};

// Nothing for anything that is no whole JPEG, or too large (DecodedSizeFits).
std::optional<JpegPixels> DecodeJpegPixels(std::string_view bytes);

}  // namespace brinsolate
