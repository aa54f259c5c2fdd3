#include "shell/startup/web_code.h"

#include <optional>

#include "core/registry/registry.h"
#include "platform/win32/handles.h"
#include "platform/win32/late_system_function.h"
#include "shell/startup/app_registry_values.h"
#include "shell/startup/protected_value_text.h"

namespace brinsolate {
namespace {

constexpr char kWebCodeValue[] = "WebCode";

// The data-protection API is bound at its first use (late_system_function.h):
// crypt32 costs the start, and only the login needs the code.
decltype(::CryptProtectData)* ProtectFunction() {
    static const auto protect = LateSystemFunction<decltype(::CryptProtectData)>("crypt32.dll", "CryptProtectData");
    return protect;
}

decltype(::CryptUnprotectData)* UnprotectFunction() {
    static const auto unprotect =
        LateSystemFunction<decltype(::CryptUnprotectData)>("crypt32.dll", "CryptUnprotectData");
    return unprotect;
}

DATA_BLOB BlobOf(const std::string& bytes) {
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
    const auto unprotect = UnprotectFunction();
    if (!unprotect || !unprotect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return TakeBlob(out);
}

}  // namespace

StoredWebCode ReadWebCode() {
    const StoredText stored = ReadStoredText(APPREGGETSTRING(kWebCodeValue, ""));
    switch (stored.kind) {
        case StoredTextKind::Plain: return {stored.bytes, !stored.bytes.empty()};
        case StoredTextKind::Protected: return {Unprotect(stored.bytes).value_or(""), false};
        case StoredTextKind::Damaged: break;
    }
    return {};
}

std::int32_t WriteWebCode(const std::string& code) {
    DATA_BLOB in = BlobOf(code);
    DATA_BLOB out{};
    const auto protect = ProtectFunction();
    if (!protect) return ERROR_PROC_NOT_FOUND;
    if (!protect(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return static_cast<std::int32_t>(::GetLastError());
    const std::string text = ProtectedValueText(TakeBlob(out));
    // A cut text could never be unprotected again.
    if (text.size() > _REGISTRY::kMaxStoredText) return ERROR_BUFFER_OVERFLOW;
    return APPREGWRITESTRING(kWebCodeValue, text);
}

}  // namespace brinsolate
