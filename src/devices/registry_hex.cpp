/*
 * Turns command codes from raw bytes into the hexadecimal text the registry keeps, and back.
 * REGISTRYTOCHR takes either letter case, so "1b5f30" and "1B5F30" give the same bytes, while
 * REGISTRYTOHEX always writes upper case.
 */
#include "devices/registry_hex.h"

namespace brinsolate {
namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string REGISTRYTOHEX(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0F];
    }
    return hex;
}

std::optional<std::string> REGISTRYTOCHR(const std::string& hexText) {
    // Checked before the loop, so the digit read at i + 1 is always in range.
    if (hexText.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hexText.size() / 2);
    for (std::size_t i = 0; i < hexText.size(); i += 2) {
        const int high = DigitValue(hexText[i]);
        const int low = DigitValue(hexText[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one byte: "5F" gives 5 * 16 + 15 = 95.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

}  // namespace brinsolate
