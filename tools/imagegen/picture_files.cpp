/*
 * Turns a named drawing into the bytes of a .bmp or .ico file. DrawPicture renders the name on a
 * PictureCanvas and greys it when it is a disabled twin. PutDib writes the info header, colour
 * table and bottom-up rows that both formats share, and at 4 and 8 bits it quantises each pixel to
 * the nearest palette entry. DrawBitmapFile puts the 14-byte file header in front of that.
 * DrawIconFile encodes each image with a doubled height plus an AND mask, and only then writes the
 * directory, whose offsets need every body's size.
 */
#include "picture_files.h"

#include "meaningful_pictures.h"
#include "picture_canvas.h"

#include <stdexcept>
#include <string>

namespace brinsolate::imagegen {
namespace {

// At 4 bits the table is the 16 VGA colours. At 8 bits those are followed by 216 cube colours with
// channels 0, 51, ..., 255 and by 24 greys, giving 16 + 216 + 24 = 256.
std::vector<Rgba> PaletteFor(int bitsPerPixel) {
    std::vector<Rgba> palette(vga::kAll.begin(), vga::kAll.end());
    if (bitsPerPixel != 8) return palette;
    for (int r = 0; r < 6; ++r)  // the 6x6x6 colour cube
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) palette.push_back({uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)});
    while (palette.size() < 256) {  // and a grey ramp to fill 256 entries
        // The first grey lands at index 232 and is 8; each step adds 10, so the last, at index
        // 255, is 238.
        const auto grey = uint8_t(8 + (palette.size() - 232) * 10);
        palette.push_back({grey, grey, grey});
    }
    return palette;
}

// Uses squared RGB distance and ignores alpha; on a tie the lower index wins. A transparent pixel
// {0, 0, 0, 0} therefore maps to black at index 0, and an icon's mask makes it show through.
uint8_t NearestIndex(const std::vector<Rgba>& palette, Rgba colour) {
    size_t best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = long(palette[i].r) - colour.r, dg = long(palette[i].g) - colour.g,
                   db = long(palette[i].b) - colour.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return uint8_t(best);
}

// Pixels top row first: the picture's drawing (a twin's in greys) on the
// button face's grey or, for an icon, on a transparent background.
std::vector<Rgba> DrawPicture(std::string_view name, int width, int height, bool transparentBackground) {
    const Rgba background = transparentBackground ? Rgba{0, 0, 0, 0} : vga::kSilver;
    PictureCanvas canvas(width, height, background);
    if (!DrawMeaning(TwinBaseName(name), canvas))
        throw std::invalid_argument(std::string(name) + ": no drawing of this name");
    if (IsDisabledTwin(name)) TurnGrey(canvas, background);
    return canvas.Pixels();
}

// Little-endian, as both file formats store their integers.
void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rounds the bits up to whole 32-bit words. Width 5 at 4 bits is 20 bits, one word, 4 bytes; width
// 3 at 24 bits is 72 bits, three words, 12 bytes with 3 of them padding.
size_t RowBytes(int width, int bitsPerPixel) { return ((size_t(width) * bitsPerPixel + 31) / 32) * 4; }

// BITMAPINFOHEADER, colour table and pixel rows (bottom-up, rows padded to
// four bytes): the part a .bmp file and an icon image share.
void PutDib(std::vector<uint8_t>& out, const std::vector<Rgba>& pixels, int width, int height, int bitsPerPixel,
            int headerHeight) {
    const std::vector<Rgba> palette = bitsPerPixel <= 8 ? PaletteFor(bitsPerPixel) : std::vector<Rgba>{};
    const size_t rowBytes = RowBytes(width, bitsPerPixel);
    Put32(out, 40);
    Put32(out, uint32_t(width));
    // For an icon this is twice the colour height so that it covers the mask rows, while the image
    // size written below counts only the colour rows.
    Put32(out, uint32_t(headerHeight));
    Put16(out, 1);
    Put16(out, uint16_t(bitsPerPixel));
    Put32(out, 0);  // BI_RGB
    Put32(out, uint32_t(rowBytes * height));
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    // Colours used: 16 or 256 at 4 or 8 bits, and zero when there is no table.
    Put32(out, uint32_t(palette.size()));
    Put32(out, 0);
    for (const Rgba& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    // The last row goes out first because a positive header height means a bottom-up image.
    for (int y = height - 1; y >= 0; --y) {
        std::vector<uint8_t> row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            const Rgba& p = pixels[size_t(y) * width + x];
            switch (bitsPerPixel) {
                // Two pixels per byte, the even one in the high nibble: x 0 shifts by 4 and x 1 by
                // 0, both into byte 0.
                case 4: row[x / 2] |= uint8_t(NearestIndex(palette, p) << (x % 2 ? 0 : 4)); break;
                case 8: row[x] = NearestIndex(palette, p); break;
                case 24:
                    row[x * 3] = p.b;
                    row[x * 3 + 1] = p.g;
                    row[x * 3 + 2] = p.r;
                    break;
                case 32:
                    row[x * 4] = p.b;
                    row[x * 4 + 1] = p.g;
                    row[x * 4 + 2] = p.r;
                    row[x * 4 + 3] = p.a;
                    break;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

void CheckSize(std::string_view name, const ImageSpec& spec) {
    // Allows 1 to 4096 pixels per side; icons narrow this further to 256.
    if (spec.width < 1 || spec.height < 1 || spec.width > 256 * 16 || spec.height > 256 * 16)
        throw std::invalid_argument(std::string(name) + ": size out of range");
}

}  // namespace

bool IsDisabledTwin(std::string_view name) {
    constexpr std::string_view kSuffix = "DISABLE";
    // The name must be strictly longer than the suffix, so "DISABLE" alone names no twin.
    return name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix;
}

std::string_view TwinBaseName(std::string_view name) {
    // "PRINTDISABLE" gives "PRINT"; a name without the suffix comes back whole.
    return IsDisabledTwin(name) ? name.substr(0, name.size() - std::string_view("DISABLE").size()) : name;
}

bool IsBitmapDepth(int bitsPerPixel) { return bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24; }
bool IsIconDepth(int bitsPerPixel) { return bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 32; }

std::vector<uint8_t> DrawBitmapFile(std::string_view name, const ImageSpec& spec) {
    CheckSize(name, spec);
    if (!IsBitmapDepth(spec.bitsPerPixel))
        throw std::invalid_argument(std::string(name) + ": bitmap depth not 4, 8 or 24");
    std::vector<uint8_t> dib;
    PutDib(dib, DrawPicture(name, spec.width, spec.height, false), spec.width, spec.height, spec.bitsPerPixel,
           spec.height);
    // 64 bytes at 4 bits and 1024 at 8, which matches the table PaletteFor writes.
    const uint32_t paletteBytes = spec.bitsPerPixel <= 8 ? (1u << spec.bitsPerPixel) * 4 : 0;
    std::vector<uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    Put32(file, uint32_t(14 + dib.size()));
    Put32(file, 0);
    // Pixel data follows the 14-byte file header, the 40-byte info header and the colour table.
    Put32(file, 14 + 40 + paletteBytes);
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

std::vector<uint8_t> DrawIconFile(std::string_view name, const std::vector<ImageSpec>& images) {
    if (images.empty()) throw std::invalid_argument(std::string(name) + ": an icon needs at least one image");
    // The bodies are built first because the directory ahead of them needs each one's size and
    // offset.
    std::vector<std::vector<uint8_t>> bodies;
    for (const ImageSpec& spec : images) {
        CheckSize(name, spec);
        if (spec.width > 256 || spec.height > 256)
            throw std::invalid_argument(std::string(name) + ": icon above 256 pixels");
        if (!IsIconDepth(spec.bitsPerPixel))
            throw std::invalid_argument(std::string(name) + ": icon depth not 4, 8 or 32");
        const std::vector<Rgba> pixels = DrawPicture(name, spec.width, spec.height, true);
        std::vector<uint8_t> body;
        // An icon image is a DIB of twice the height: the colour rows, then the
        // 1-bit AND mask (set = transparent).
        PutDib(body, pixels, spec.width, spec.height, spec.bitsPerPixel, spec.height * 2);
        const size_t maskRow = RowBytes(spec.width, 1);
        for (int y = spec.height - 1; y >= 0; --y) {
            std::vector<uint8_t> row(maskRow, 0);
            for (int x = 0; x < spec.width; ++x)
                if (pixels[size_t(y) * spec.width + x].a == 0) row[x / 8] |= uint8_t(0x80 >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }
    std::vector<uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);  // icon
    Put16(file, uint16_t(images.size()));
    // Image data starts after the 6-byte header and one 16-byte directory entry per image.
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const ImageSpec& spec = images[i];
        // A byte cannot hold 256, so the entry writes it as 0.
        file.push_back(uint8_t(spec.width == 256 ? 0 : spec.width));
        file.push_back(uint8_t(spec.height == 256 ? 0 : spec.height));
        // The colour count is 16 for a 4-bit image and 0 otherwise, since 256 does not fit in a
        // byte.
        file.push_back(uint8_t(spec.bitsPerPixel == 4 ? 16 : 0));
        file.push_back(0);
        Put16(file, 1);
        Put16(file, uint16_t(spec.bitsPerPixel));
        Put32(file, uint32_t(bodies[i].size()));
        Put32(file, offset);
        offset += uint32_t(bodies[i].size());
    }
    for (const auto& body : bodies) file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace brinsolate::imagegen
