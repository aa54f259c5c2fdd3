/*
 * Keeps the web code in the application's registry value "WebCode". WriteWebCode protects the code
 * with the Windows data-protection API before storing it, and ReadWebCode sorts the stored text
 * into plain, protected or damaged. Only a code found as plain text is flagged, so the login
 * writes it back protected.
 */
#include "session/startup/web_code.h"

#include <optional>

#include "core/registry/registry.h"
#include "platform/win32/handles.h"
#include "session/startup/app_registry_values.h"
#include "session/startup/protected_value_text.h"

namespace brinsolate {
namespace {

constexpr char kWebCodeValue[] = "WebCode";

DATA_BLOB BlobOf(const std::string& bytes) {
    // The blob points into the string's own bytes without copying, so the string must outlive the
    // call that reads it.
    return DATA_BLOB{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

// The bytes the data-protection API answers, copied out; its buffer is wiped
// (it may hold the code) and freed.
std::string TakeBlob(DATA_BLOB& blob) {
    LocalMemory memory(blob.pbData);
    std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
    ::SecureZeroMemory(blob.pbData, blob.cbData);
    return bytes;
}

std::optional<std::string> Unprotect(const std::string& protectedBytes) {
    DATA_BLOB in = BlobOf(protectedBytes);
    DATA_BLOB out{};
    // CRYPTPROTECT_UI_FORBIDDEN keeps the call from prompting; a failure gives nullopt.
    if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return TakeBlob(out);
}

}  // namespace

StoredWebCode ReadWebCode() {
    const StoredText stored = ReadStoredText(APPREGGETSTRING(kWebCodeValue, ""));
    switch (stored.kind) {
        // The plain flag holds only for a non-empty code.
        case StoredTextKind::Plain: return {stored.bytes, !stored.bytes.empty()};
        // A protected code that fails to unprotect reads as empty, i.e. no code kept.
        case StoredTextKind::Protected: return {Unprotect(stored.bytes).value_or(""), false};
        case StoredTextKind::Damaged: break;
    }
    return {};
}

std::int32_t WriteWebCode(const std::string& code) {
    DATA_BLOB in = BlobOf(code);
    DATA_BLOB out{};
    if (!::CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return static_cast<std::int32_t>(::GetLastError());
    const std::string text = ProtectedValueText(TakeBlob(out));
    // A cut text could never be unprotected again.
    if (text.size() > _REGISTRY::kMaxStoredText) return ERROR_BUFFER_OVERFLOW;
    return APPREGWRITESTRING(kWebCodeValue, text);
}

}  // namespace brinsolate
