// _REGISTRY: one root key, a working subkey and the result of the last
// operation. Every operation opens the key it needs and closes it again, so
// an object holds no handle between calls. The operations are virtual and call
// each other through the object, so a subclass that replaces one changes the
// others accordingly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class _REGISTRY : public VOBJECT {
    DECLARE_CLASS(_REGISTRY, VOBJECT)

    virtual std::string WORKING_SUBKEY() const;
    // Stores the path cleaned of surrounding blanks and backslashes; answers it.
    virtual std::string WORKING_SUBKEY(std::string_view subkey);
    virtual HKEY KEY() const;
    // Only the predefined roots are kept; anything else becomes HKEY_LOCAL_MACHINE.
    virtual HKEY KEY(HKEY root);
    virtual LONG LASTERROR() const;
    virtual LONG LASTERROR(LONG code);

    virtual std::string BUILD_FULL_SUBKEY(std::string_view subkey);

    virtual std::string GETSTRING(std::string_view subkey, std::string_view valueName);
    virtual LONG GETINT(std::string_view subkey, std::string_view valueName);
    virtual DWORD GETWORD(std::string_view subkey, std::string_view valueName);
    virtual LONG CREATEKEY(std::string_view subkey);
    virtual LONG CREATESUBKEY(std::string_view subkey);
    // Texts longer than kMaxStoredText are cut to it.
    virtual LONG WRITESTRING(std::string_view subkey, std::string_view valueName, std::string_view value);
    virtual LONG WRITEINT(std::string_view subkey, std::string_view valueName, LONG value);
    virtual LONG WRITEWORD(std::string_view subkey, std::string_view valueName, DWORD value);
    // The names of the key's subkeys (not of its values), in the system's order.
    virtual std::vector<std::string> GET_SUBKEY_VALUENAMES(std::string_view subkey);
    virtual LONG DELETEVALUE(std::string_view subkey, std::string_view valueName);
    virtual LONG DELETEVALUENAME(std::string_view subkey, std::string_view valueName);
    // Deletes the key with all its subkeys and values; an empty full path is
    // refused, so no caller can wipe the whole root.
    virtual LONG DELETESUBKEY(std::string_view subkey);
    virtual LONG FLUSH();
    // The value read, or the default when the read left a non-zero LASTERROR.
    virtual DWORD GETVALUEDWORD(std::string_view subkey, std::string_view valueName, DWORD defaultValue);
    virtual std::string GETVALUESTRING(std::string_view subkey, std::string_view valueName,
                                       std::string_view defaultValue);

    static constexpr std::size_t kMaxStoredText = 2046;

private:
    DWORD QueryDword(std::string_view subkey, std::string_view valueName);
    LONG SetValue(std::string_view subkey, std::string_view valueName, DWORD type, const BYTE* data, DWORD size);

    HKEY root_ = HKEY_LOCAL_MACHINE;
    std::string workingSubkey_;
    std::string keyClass_;  // class text of keys we create; always empty
    LONG lastError_ = 0;
};

// A registry object whose root is fixed at construction: assigning another
// root is ignored and answers the fixed one.
class FixedRootRegistry : public _REGISTRY {
public:
    using _REGISTRY::KEY;
    HKEY KEY(HKEY) override { return KEY(); }

protected:
    explicit FixedRootRegistry(HKEY root) { _REGISTRY::KEY(root); }
};

class CLASS_HKCR : public FixedRootRegistry {
    DECLARE_CLASS(CLASS_HKCR, _REGISTRY)

    CLASS_HKCR() : FixedRootRegistry(HKEY_CLASSES_ROOT) {}
};

class CLASS_HKCU : public FixedRootRegistry {
    DECLARE_CLASS(CLASS_HKCU, _REGISTRY)

    CLASS_HKCU() : FixedRootRegistry(HKEY_CURRENT_USER) {}
};

class CLASS_HKLM : public FixedRootRegistry {
    DECLARE_CLASS(CLASS_HKLM, _REGISTRY)

    CLASS_HKLM() : FixedRootRegistry(HKEY_LOCAL_MACHINE) {}
};

}  // namespace brinsolate
