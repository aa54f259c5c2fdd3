// Encodes generated pictures as Windows bitmap (.bmp) and icon (.ico) files
// in the sizes and colour depths the program's resources need.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brinsolate::imagegen {

// One image: size in pixels and bits per pixel (4, 8, 24 or 32).
struct ImageSpec {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool operator==(const ImageSpec&) const = default;
};

// True for the depths the encoders write; bitmaps take 4, 8 and 24,
// icons 4, 8 and 32 (with alpha).
bool IsBitmapDepth(int bitsPerPixel);
bool IsIconDepth(int bitsPerPixel);

// A button glyph's disabled twin is named as the glyph with "DISABLE"
// appended; it is drawn as its glyph in greys.
bool IsDisabledTwin(std::string_view name);
// The glyph a twin belongs to; any other name stands for itself.
std::string_view TwinBaseName(std::string_view name);

// The picture for a resource name, drawn by the build so it needs no picture
// from outside; a twin is its glyph in greys. Throws std::invalid_argument
// for a name that has no drawing, so no picture is left undrawn.
std::vector<uint8_t> DrawBitmapFile(std::string_view name, const ImageSpec& spec);
std::vector<uint8_t> DrawIconFile(std::string_view name, const std::vector<ImageSpec>& images);

}  // namespace brinsolate::imagegen
