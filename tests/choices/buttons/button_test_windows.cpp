/*
 * Creates the test dialog from its resource template between the framework's PREINIT and POSTINIT.
 * When the template holds the ID_FIRST control, it wraps the four template buttons as controls the
 * window owns, and captions each one through a hyperlabel.
 */
#include "button_test_windows.h"

#include "core/settings/global_settings.h"

namespace brinsolate::test {

bool BUTTONSWINDOW::Create(const WindowOwner& owner, const char* resource, bool modal) {
    PREINIT();
    if (!INIT(owner, resource, modal)) return false;
    // Otherwise alpha, beta, ok and close all stay null, and Create still succeeds.
    if (::GetDlgItem(HANDLE(), ID_FIRST)) {
        alpha = OwnControl(std::make_unique<_PUSHBUTTON>(this, ID_FIRST));
        alpha->HyperLabel(HYPERLABEL("BUTTONALPHA"_sym, "&Alpha"));
        beta = OwnControl(std::make_unique<_PUSHBUTTON>(this, ID_SECOND));
        beta->HyperLabel(HYPERLABEL("BUTTONBETA"_sym, "&Beta"));
        ok = OwnControl(std::make_unique<_PBOK1>(this, ID_OK_BUTTON));
        ok->HyperLabel(HYPERLABEL("BUTTONOK"_sym, "Ok"));
        close = OwnControl(std::make_unique<_PBCLOSE1>(this, ID_CLOSE_BUTTON));
        close->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Close"));
    }
    POSTINIT();
    return true;
}

DEFINE_CLASS(BUTTONSWINDOW)
DECLARE_METHODS(BUTTONSWINDOW, BUTTONALPHA, BUTTONOK)

}  // namespace brinsolate::test
