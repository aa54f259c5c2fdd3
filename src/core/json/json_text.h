#pragma once
// The text of a string value. The reader places the bytes in the arena of
// the tree it reads, beside the value's node, which the arena outlives; any
// other text, and every copy or move of one (which may outlive the arena),
// holds bytes of its own.
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

namespace brinsolate {

class JsonText {
public:
    JsonText() = default;
    explicit JsonText(std::string_view text) { Own(text); }
    // Bytes that live at least as long as the text: the reader's arena.
    struct Placed {};
    JsonText(Placed, std::string_view bytes) : sizeAndOwned_(bytes.size()) {
        if (!bytes.empty()) data_ = bytes.data();
    }

    JsonText(const JsonText& other) { Own(other.View()); }
    JsonText(JsonText&& other) {
        if (other.Owned()) Swap(other);  // the bytes move; a placed text's are copied
        else Own(other.View());
    }
    JsonText& operator=(JsonText other) noexcept {
        Swap(other);
        return *this;
    }
    ~JsonText() {
        if (Owned()) delete[] data_;
    }

    std::string_view View() const { return {data_, sizeAndOwned_ & ~kOwned}; }

private:
    void Own(std::string_view text) {
        if (text.empty()) return;
        char* bytes = new char[text.size()];
        std::memcpy(bytes, text.data(), text.size());
        data_ = bytes;
        sizeAndOwned_ = text.size() | kOwned;
    }
    bool Owned() const { return (sizeAndOwned_ & kOwned) != 0; }
    void Swap(JsonText& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(sizeAndOwned_, other.sizeAndOwned_);
    }

    // The top bit of the size marks bytes of its own: a value is one of
    // hundreds of thousands of a page, and 16 bytes keep it small.
    static constexpr std::size_t kOwned = ~(~std::size_t{0} >> 1);
    const char* data_ = "";
    std::size_t sizeAndOwned_ = 0;
};

}  // namespace brinsolate
