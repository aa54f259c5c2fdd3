// How a secret protected with the Windows data-protection API is kept in a
// registry text value (REG_SZ): the mark "DPAPI:" followed by the protected
// bytes in Base64 (RFC 4648, with padding). A text without the mark is a
// plain value, as older installations stored it.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

inline constexpr std::string_view kProtectedValueMark = "DPAPI:";

enum class StoredTextKind {
    Plain,      // no mark: `bytes` is the text itself
    Protected,  // the mark and well-formed Base64: `bytes` are the protected bytes
    Damaged,    // the mark, then something that is no Base64
};

struct StoredText {
    StoredTextKind kind = StoredTextKind::Plain;
    std::string bytes;
};

// The text to store for protected bytes.
std::string ProtectedValueText(std::string_view protectedBytes);
// What a stored text holds.
StoredText ReadStoredText(std::string_view text);

}  // namespace brinsolate
