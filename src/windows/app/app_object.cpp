#include "windows/app/app_object.h"

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "platform/runtime/national_format.h"
#include "windows/app/form_navigation.h"

namespace brinsolate {

// The runtime's fixed national settings, never those of Windows; the table
// engine has one driver only, so there is no default driver to choose.
_APP::_APP() {
    SetNationalSettings(NationalSettings{});
    OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    OREGISTRYHKLM = std::make_unique<CLASS_HKLM>();
}

bool _APP::BEFOREDISPATCH(HWND hWnd, UINT nMessage, WPARAM nWParam, LPARAM nLParam) {
    if (EXECGLOBAL(hWnd, nMessage, nWParam, nLParam)) return false;
    return !EXECKEYEVENT(hWnd, nMessage, nWParam, nLParam);
}

bool _APP::TranslateFormKey(MSG& msg) { return NavigateFormKey(msg); }

DEFINE_CLASS(_APP)

}  // namespace brinsolate
