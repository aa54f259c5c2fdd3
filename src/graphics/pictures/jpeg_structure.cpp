#include "graphics/pictures/jpeg_structure.h"

namespace brinsolate {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

// Frame headers: SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameHeader(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool StandsAlone(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Has(std::size_t count) const { return pos_ <= bytes_.size() && bytes_.size() - pos_ >= count; }
    unsigned char At(std::size_t offset) const { return static_cast<unsigned char>(bytes_[pos_ + offset]); }
    unsigned Word(std::size_t offset) const { return unsigned(At(offset)) << 8 | At(offset + 1); }
    void Skip(std::size_t count) { pos_ += count; }

    // Past the entropy-coded data of a scan, to the marker that ends it;
    // stuffed zero bytes and restart markers belong to the scan.
    bool SkipScanData() {
        while (Has(2)) {
            if (At(0) == kMarker && At(1) != 0x00 && !(At(1) >= 0xD0 && At(1) <= 0xD7) && At(1) != kMarker) return true;
            Skip(1);
        }
        return false;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<JpegFrame> ReadCompleteJpegFrame(std::string_view bytes) {
    Reader in(bytes);
    if (!in.Has(2) || in.At(0) != kMarker || in.At(1) != kStartOfImage) return std::nullopt;
    in.Skip(2);
    std::optional<JpegFrame> frame;
    bool scanned = false;
    for (;;) {
        if (!in.Has(2) || in.At(0) != kMarker) return std::nullopt;
        while (in.Has(2) && in.At(1) == kMarker) in.Skip(1);  // fill bytes before a marker
        if (!in.Has(2)) return std::nullopt;
        const unsigned char marker = in.At(1);
        in.Skip(2);
        if (marker == kEndOfImage) return scanned ? frame : std::nullopt;
        if (StandsAlone(marker)) continue;
        if (!in.Has(2)) return std::nullopt;
        const unsigned length = in.Word(0);
        if (length < 2 || !in.Has(length)) return std::nullopt;
        if (IsFrameHeader(marker)) {
            if (frame || length < 8) return std::nullopt;
            frame = JpegFrame{int(in.Word(5)), int(in.Word(3))};
            if (frame->width == 0 || frame->height == 0) return std::nullopt;
        }
        in.Skip(length);
        if (marker == kStartOfScan) {
            if (!frame) return std::nullopt;
            scanned = true;
            if (!in.SkipScanData()) return std::nullopt;
        }
    }
}

bool DecodedSizeFits(const JpegFrame& frame) {
    return std::uint64_t(frame.width) * std::uint64_t(frame.height) * 4u <= kLargestDecodedPicture;
}

}  // namespace brinsolate
