/*
 * Decodes JPEG bytes with stb_image into an owned RGB buffer, after a structural check of the
 * frame.
 */
#include "graphics/pictures/jpeg_pixels.h"

#include <climits>
#include <memory>

#include "graphics/pictures/jpeg_structure.h"

#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_STATIC
// The decoder allocates through decoder memory, so the buffer it returns can be freed by
// FreeDecoded.
#define STBI_MALLOC brinsolate::DecoderAllocate
#define STBI_REALLOC brinsolate::DecoderReallocate
#define STBI_FREE brinsolate::DecoderFree
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include "stb_image.h"
#pragma GCC diagnostic pop

namespace brinsolate {

std::optional<JpegPixels> DecodeJpegPixels(std::string_view bytes) {
    const std::optional<JpegFrame> frame = ReadCompleteJpegFrame(bytes);
    // The INT_MAX check is needed because stb_image takes the length as an int.
    if (!frame || !DecodedSizeFits(*frame) || bytes.size() > std::size_t(INT_MAX)) return std::nullopt;
    JpegPixels pixels;
    int channels = 0;
    pixels.rgb.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                                           &pixels.width, &pixels.height, &channels, 3));
    // A size that differs from the checked frame is refused; returning nullopt frees the buffer
    // through its deleter.
    if (!pixels.rgb || pixels.width != frame->width || pixels.height != frame->height) return std::nullopt;
    return pixels;
}

}  // namespace brinsolate
