#pragma once
// The text of a string value. A short one (up to 15 bytes, 7 in a 32-bit
// program) is kept in the text itself: most values of a server page are
// codes, numbers and dates. The reader places the bytes of a longer one in
// the arena of the tree it reads, beside the value's node, which the arena
// outlives; any other text, and every copy or move of one (which may outlive
// the arena), holds bytes of its own.
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

namespace brinsolate {

class JsonText {
public:
    // The most bytes kept in the text itself.
    static constexpr std::size_t kInPlace = sizeof(const char*) + sizeof(std::size_t) - 1;

    JsonText() = default;
    explicit JsonText(std::string_view text) { Own(text); }
    // Bytes that live at least as long as the text: the reader's arena.
    struct Placed {};
    JsonText(Placed, std::string_view bytes) : sizeAndMarks_(bytes.size()) {
        if (!bytes.empty()) data_ = bytes.data();
    }

    JsonText(const JsonText& other) { Own(other.View()); }
    JsonText(JsonText&& other) {
        if (other.Owned()) Swap(other);  // the bytes move; placed ones and those in place are copied
        else Own(other.View());
    }
    JsonText& operator=(JsonText other) noexcept {
        Swap(other);
        return *this;
    }
    ~JsonText() {
        if (Owned()) delete[] data_;
    }

    std::string_view View() const {
        if (InPlace()) return {Representation(), static_cast<std::size_t>(Representation()[kLast] & kCountBits)};
        return {data_, sizeAndMarks_ & kSizeBits};
    }

private:
    void Own(std::string_view text) {
        if (text.empty()) return;
        if (text.size() <= kInPlace) {
            char* bytes = Representation();
            std::memcpy(bytes, text.data(), text.size());
            bytes[kLast] = static_cast<char>(kInPlaceMark | text.size());
            return;
        }
        char* bytes = new char[text.size()];
        std::memcpy(bytes, text.data(), text.size());
        data_ = bytes;
        sizeAndMarks_ = text.size() | kOwned;
    }
    bool Owned() const { return (sizeAndMarks_ & kOwned) != 0; }
    bool InPlace() const { return (Representation()[kLast] & kInPlaceMark) != 0; }
    void Swap(JsonText& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(sizeAndMarks_, other.sizeAndMarks_);
    }
    // The bytes of the text kept in place: those of both members, the count
    // in the last, the top byte of the size.
    char* Representation() { return reinterpret_cast<char*>(this); }
    const char* Representation() const { return reinterpret_cast<const char*>(this); }

    // The top bit of the size marks bytes of its own, the next one bytes in
    // place: a value is one of hundreds of thousands of a page, and 16 bytes
    // keep it small.
    static_assert(std::endian::native == std::endian::little, "the last byte holds the top of the size");
    static constexpr std::size_t kOwned = ~(~std::size_t{0} >> 1);
    static constexpr std::size_t kSizeBits = ~std::size_t{0} >> 2;
    static constexpr std::size_t kLast = kInPlace;
    static constexpr unsigned kInPlaceMark = 0x40, kCountBits = 0x0F;
    const char* data_ = "";
    std::size_t sizeAndMarks_ = 0;
};

static_assert(sizeof(JsonText) == JsonText::kInPlace + 1, "no padding: the text in place takes every byte");

}  // namespace brinsolate
