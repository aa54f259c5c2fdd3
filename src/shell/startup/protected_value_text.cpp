/*
 * Encodes protected bytes as the mark followed by padded Base64, and reads a stored text back as
 * one of three kinds. ProtectedValueText and Base64 build the text. ReadStoredText checks the mark
 * and hands the rest to FromBase64. A refusal or an empty result from FromBase64 marks the value
 * as damaged. Both directions share kAlphabet.
 */
#include "shell/startup/protected_value_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace brinsolate {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        // Digit k is written only while k <= count. So one byte gives 2 digits and "==", and two
        // bytes give 3 digits and "=": "M" becomes "TQ==".
        for (size_t k = 0; k < 4; ++k) text += k <= count ? kAlphabet[group >> (18 - 6 * k) & 0x3F] : '=';
    }
    return text;
}

// The bytes of a padded Base64 text; nothing for any other text, so a cut
// or altered value is never taken for protected bytes.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> digit;
    digit.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) digit[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int>(i);
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may carry padding: one '=' at its end, or two. An '=' anywhere else
        // maps to -1 and refuses the text. "TQ==" has padding 2, so its group is 19<<18 | 16<<12,
        // which yields the single byte 0x4D.
        const size_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int value = k < 4 - padding ? digit[static_cast<uint8_t>(text[i + k])] : 0;
            if (value < 0) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value);
        }
        for (size_t k = 0; k < 3 - padding; ++k) bytes += static_cast<char>(group >> (16 - 8 * k) & 0xFF);
    }
    return bytes;
}

}  // namespace

std::string ProtectedValueText(std::string_view protectedBytes) {
    return std::string(kProtectedValueMark) + Base64(protectedBytes);
}

StoredText ReadStoredText(std::string_view text) {
    if (!text.starts_with(kProtectedValueMark)) return {StoredTextKind::Plain, std::string(text)};
    std::optional<std::string> bytes = FromBase64(text.substr(kProtectedValueMark.size()));
    // An empty remainder after the mark decodes to no bytes and also counts as damaged.
    if (!bytes || bytes->empty()) return {StoredTextKind::Damaged, {}};
    return {StoredTextKind::Protected, std::move(*bytes)};
}

}  // namespace brinsolate
