// The version of a library that is already loaded in the process, as its
// DllGetVersion reports it. The class never loads a library itself.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

class WINDLLVERSION : public VOBJECT {
    DECLARE_CLASS(WINDLLVERSION, VOBJECT)

    explicit WINDLLVERSION(const std::string& cDll);

    // Names the library and reads its version when it is loaded and exports
    // DllGetVersion; otherwise the four numbers keep their values.
    void DLL(const std::string& cDll);
    const std::string& DLL() const { return CDLLNAME; }
    // TRUE when the library reports the Windows NT platform.
    bool ISWINNT() const;

    std::string CDLLNAME;
    uint32_t MAJORVERSION = 0;
    uint32_t MINORVERSION = 0;
    uint32_t BUILD = 0;
    uint32_t PLATFORMID = 0;
};

}  // namespace brinsolate
