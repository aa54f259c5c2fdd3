/*
 * Paints each slide as a landscape into an RGB byte buffer and encodes it as JPEG through
 * stb_image_write, whose callback appends the encoded chunks to a byte vector. The slide number
 * picks the sky colour, the sun's position and the far hills' slope. Each pixel takes, in order,
 * the sky gradient, the sun, the far hill and the near hill, with the later one winning.
 */
#include "slide_pictures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

namespace brinsolate::imagegen {
namespace {

struct SlideColour {
    uint8_t r, g, b;
};

SlideColour Mix(SlideColour a, SlideColour b, double t) {
    // A linear blend truncated to a byte: t 0 gives a and t 1 gives b.
    auto channel = [t](uint8_t x, uint8_t y) { return uint8_t(x + (y - x) * t); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// stb may call this several times; each call appends its chunk to the vector passed as context.
void AppendJpegBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> DrawSlideJpeg(int number, const ImageSpec& spec) {
    if (spec.width < 8 || spec.height < 8 || spec.width > 4096 || spec.height > 4096 || spec.bitsPerPixel != 24)
        throw std::invalid_argument("a slide needs 8x8 to 4096x4096 pixels at 24 bits per pixel");
    static constexpr SlideColour kSkies[] = {{40, 90, 170},  {200, 90, 40},  {60, 140, 90},
                                             {120, 60, 150}, {30, 130, 140}, {170, 50, 80}};
    // The six skies cycle, so slide 7 reuses slide 1's sky.
    const SlideColour sky = kSkies[size_t(number - 1) % std::size(kSkies)];
    const SlideColour horizon{250, 230, 190};
    const SlideColour hill{uint8_t(sky.r / 3), uint8_t(60 + sky.g / 3), uint8_t(sky.b / 4)};
    const SlideColour sun{255, 240, 120};
    const int w = spec.width, h = spec.height;
    // The sun moves along the series, so neighbouring pictures differ in shape too.
    const int sunX = w * (1 + (number * 2) % 7) / 9, sunY = h / 3, sunRadius = std::max(3, h / 6);
    std::vector<uint8_t> pixels(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            SlideColour c = Mix(sky, horizon, double(y) / h);
            const int dx = x - sunX, dy = y - sunY;
            if (dx * dx + dy * dy <= sunRadius * sunRadius) c = sun;
            // Two rows of hills, the nearer one darker.
            const double far = h * 0.70 + h * 0.08 * ((x * (number + 2)) % (w / 2 + 1)) / double(w / 2 + 1);
            const double nearHill = h * 0.82 + h * 0.06 * (((x + w / 3) * 3) % (w / 3 + 1)) / double(w / 3 + 1);
            if (y >= far) c = Mix(hill, horizon, 0.35);
            if (y >= nearHill) c = hill;
            uint8_t* p = &pixels[(size_t(y) * w + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    std::vector<uint8_t> file;
    // Quality 85, three channels per pixel, with rows top first as filled above.
    if (!stbi_write_jpg_to_func(AppendJpegBytes, &file, w, h, 3, pixels.data(), 85))
        throw std::invalid_argument("slide " + std::to_string(number) + " could not be encoded");
    return file;
}

}  // namespace brinsolate::imagegen
