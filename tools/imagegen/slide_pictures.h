// The slide show's pictures, which lie as JPEG files beside the program
// rather than in its resources.
#pragma once

#include <cstdint>
#include <vector>

#include "picture_files.h"

namespace brinsolate::imagegen {

// Picture `number` (from 1) of a series as a baseline JPEG file: a sky in a
// colour of its own, a sun and hills, so each number looks different.
// Throws std::invalid_argument for a size it cannot draw or a depth other than 24.
std::vector<uint8_t> DrawSlideJpeg(int number, const ImageSpec& spec);

}  // namespace brinsolate::imagegen
