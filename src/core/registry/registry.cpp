/*
 * Implements _REGISTRY, which addresses keys as a root key plus a working subkey joined to each
 * call's subkey. Each operation opens its own handle for the length of the call and stores the
 * Win32 result through LASTERROR. The GETVALUE methods read that stored result right after their
 * read to choose between the read value and the default. Reads answer 0 or an empty string on
 * failure.
 */
#include "core/registry/registry.h"

#include <cstring>

#include "core/registry/registry_path.h"
#include "platform/win32/handles.h"

namespace brinsolate {

namespace {

constexpr DWORD kStringBufferSize = 2048;
// This access is used for creating keys and for deleting values.
constexpr REGSAM kCreateAndSet = KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

bool IsPredefinedRoot(HKEY key) {
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_USERS ||
           key == HKEY_CURRENT_CONFIG || key == HKEY_DYN_DATA;
}

}  // namespace

std::string _REGISTRY::WORKING_SUBKEY() const { return workingSubkey_; }

std::string _REGISTRY::WORKING_SUBKEY(std::string_view subkey) {
    workingSubkey_ = CleanRegistryPath(subkey);
    return workingSubkey_;
}

HKEY _REGISTRY::KEY() const { return root_; }

HKEY _REGISTRY::KEY(HKEY root) {
    // Any handle that is not a predefined root, including an opened subkey, falls back to
    // HKEY_LOCAL_MACHINE.
    root_ = IsPredefinedRoot(root) ? root : HKEY_LOCAL_MACHINE;
    return root_;
}

LONG _REGISTRY::LASTERROR() const { return lastError_; }

LONG _REGISTRY::LASTERROR(LONG code) {
    lastError_ = code;
    return lastError_;
}

std::string _REGISTRY::BUILD_FULL_SUBKEY(std::string_view subkey) { return JoinRegistryPath(WORKING_SUBKEY(), subkey); }

std::string _REGISTRY::GETSTRING(std::string_view subkey, std::string_view valueName) {
    std::string text;
    RegistryKey key;
    LONG code = ::RegOpenKeyExA(KEY(), BUILD_FULL_SUBKEY(subkey).c_str(), 0, KEY_QUERY_VALUE, key.put());
    if (code == ERROR_SUCCESS) {
        // Blank-filled with a zero behind the queried size, so a stored text
        // without its own terminating zero still ends.
        std::string buffer(kStringBufferSize + 1, ' ');
        buffer[kStringBufferSize] = '\0';
        DWORD size = kStringBufferSize;
        DWORD type = REG_NONE;
        code = ::RegQueryValueExA(key.get(), std::string(valueName).c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(buffer.data()), &size);
        // Only REG_SZ is taken, and only up to its first zero. A value of another type gives an
        // empty text while LASTERROR still reports success.
        if (code == ERROR_SUCCESS && type == REG_SZ) text.assign(buffer.c_str());
    }
    LASTERROR(code);
    // Trailing blanks are stripped, including blanks stored in the value. For an empty text,
    // find_last_not_of gives npos, plus 1 wraps to 0, and erase(0) leaves it empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

DWORD _REGISTRY::QueryDword(std::string_view subkey, std::string_view valueName) {
    DWORD value = 0;
    RegistryKey key;
    LONG code = ::RegOpenKeyExA(KEY(), BUILD_FULL_SUBKEY(subkey).c_str(), 0, KEY_QUERY_VALUE, key.put());
    if (code == ERROR_SUCCESS) {
        DWORD size = sizeof value;
        DWORD type = REG_NONE;
        code = ::RegQueryValueExA(key.get(), std::string(valueName).c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(&value), &size);
        // A wrong type answers 0 but leaves the code as success, so GETVALUEDWORD answers 0 rather
        // than its default.
        if (code != ERROR_SUCCESS || type != REG_DWORD) value = 0;
    }
    LASTERROR(code);
    return value;
}

LONG _REGISTRY::GETINT(std::string_view subkey, std::string_view valueName) {
    // The stored bits are reinterpreted as signed. Example: 0xFFFFFFFF reads back as -1.
    return static_cast<LONG>(QueryDword(subkey, valueName));
}

DWORD _REGISTRY::GETWORD(std::string_view subkey, std::string_view valueName) { return QueryDword(subkey, valueName); }

DWORD _REGISTRY::GETVALUEDWORD(std::string_view subkey, std::string_view valueName, DWORD defaultValue) {
    const DWORD value = GETWORD(subkey, valueName);
    // The default is used only when the open or the query failed, not when the type differed.
    return LASTERROR() == ERROR_SUCCESS ? value : defaultValue;
}

std::string _REGISTRY::GETVALUESTRING(std::string_view subkey, std::string_view valueName,
                                      std::string_view defaultValue) {
    std::string value = GETSTRING(subkey, valueName);
    return LASTERROR() == ERROR_SUCCESS ? value : std::string(defaultValue);
}

LONG _REGISTRY::CREATEKEY(std::string_view subkey) {
    RegistryKey key;
    // RegCreateKeyExA also opens a key that already exists, and RegistryKey closes the handle when
    // the call returns.
    return LASTERROR(::RegCreateKeyExA(KEY(), BUILD_FULL_SUBKEY(subkey).c_str(), 0, keyClass_.data(),
                                       REG_OPTION_NON_VOLATILE, kCreateAndSet, nullptr, key.put(), nullptr));
}

LONG _REGISTRY::CREATESUBKEY(std::string_view subkey) { return CREATEKEY(subkey); }

LONG _REGISTRY::SetValue(std::string_view subkey, std::string_view valueName, DWORD type, const BYTE* data,
                         DWORD size) {
    RegistryKey key;
    LONG code = ::RegCreateKeyExA(KEY(), BUILD_FULL_SUBKEY(subkey).c_str(), 0, keyClass_.data(),
                                  REG_OPTION_NON_VOLATILE, kCreateAndSet, nullptr, key.put(), nullptr);
    // The key is created first, so writing to a missing subkey creates the subkey.
    if (code == ERROR_SUCCESS) code = ::RegSetValueExA(key.get(), std::string(valueName).c_str(), 0, type, data, size);
    return LASTERROR(code);
}

LONG _REGISTRY::WRITESTRING(std::string_view subkey, std::string_view valueName, std::string_view value) {
    // Text longer than kMaxStoredText is cut. The stored size counts the terminating zero.
    const std::string stored(value.substr(0, kMaxStoredText));
    return SetValue(subkey, valueName, REG_SZ, reinterpret_cast<const BYTE*>(stored.c_str()),
                    static_cast<DWORD>(stored.size() + 1));
}

LONG _REGISTRY::WRITEINT(std::string_view subkey, std::string_view valueName, LONG value) {
    // A negative value is stored as its unsigned bit pattern. Example: -1 is written as
    // 0xFFFFFFFF, which GETINT returns as -1.
    return WRITEWORD(subkey, valueName, static_cast<DWORD>(value));
}

LONG _REGISTRY::WRITEWORD(std::string_view subkey, std::string_view valueName, DWORD value) {
    return SetValue(subkey, valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

std::vector<std::string> _REGISTRY::GET_SUBKEY_VALUENAMES(std::string_view subkey) {
    std::vector<std::string> names;
    RegistryKey key;
    // This lists the names of subkeys (RegEnumKeyExA), not value names.
    LONG code = ::RegOpenKeyExA(KEY(), BUILD_FULL_SUBKEY(subkey).c_str(), 0, KEY_ENUMERATE_SUB_KEYS, key.put());
    if (code == ERROR_SUCCESS) {
        char buffer[kStringBufferSize] = {};
        for (DWORD index = 0;; ++index) {
            DWORD size = kStringBufferSize;
            code = ::RegEnumKeyExA(key.get(), index, buffer, &size, nullptr, nullptr, nullptr, nullptr);
            // The loop ends on any code other than success or ERROR_MORE_DATA.
            if (code != ERROR_SUCCESS && code != ERROR_MORE_DATA) break;
            names.emplace_back(buffer, ::strnlen(buffer, kStringBufferSize));
        }
        // The end of the enumeration counts as success. Any other stopping code is kept in
        // LASTERROR along with the names gathered so far.
        if (code == ERROR_NO_MORE_ITEMS) code = ERROR_SUCCESS;
    }
    LASTERROR(code);
    return names;
}

LONG _REGISTRY::DELETEVALUE(std::string_view subkey, std::string_view valueName) {
    RegistryKey key;
    LONG code = ::RegOpenKeyExA(KEY(), BUILD_FULL_SUBKEY(subkey).c_str(), 0, kCreateAndSet, key.put());
    if (code == ERROR_SUCCESS) code = ::RegDeleteValueA(key.get(), std::string(valueName).c_str());
    return LASTERROR(code);
}

LONG _REGISTRY::DELETEVALUENAME(std::string_view subkey, std::string_view valueName) {
    return DELETEVALUE(subkey, valueName);
}

LONG _REGISTRY::DELETESUBKEY(std::string_view subkey) {
    const std::string path = BUILD_FULL_SUBKEY(subkey);
    // An empty or root-only path is refused with ERROR_BADKEY, so the whole root is never handed
    // to SHDeleteKeyA, which removes a key together with all its subkeys.
    if (path.empty() || path == "\\") return LASTERROR(ERROR_BADKEY);
    return LASTERROR(static_cast<LONG>(::SHDeleteKeyA(KEY(), path.c_str())));
}

// This flushes the root key itself; no subkey is involved.
LONG _REGISTRY::FLUSH() { return LASTERROR(::RegFlushKey(KEY())); }

DEFINE_CLASS(_REGISTRY)
DEFINE_CLASS(CLASS_HKCR)
DEFINE_CLASS(CLASS_HKCU)
DEFINE_CLASS(CLASS_HKLM)

}  // namespace brinsolate
