#include "platform/gui/dialog_window.h"

#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog_template.h"

namespace brinsolate {
namespace {

// The dialog manager's procedure; everything else goes through the
// object's DISPATCH, which is put in front of the dialog once it exists.
INT_PTR CALLBACK DialogProcedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

bool DIALOGWINDOW::INIT(const WindowOwner& owner, const RESOURCEID& resource, bool modal) {
    modal_ = modal;
    // Hidden until SHOW, whatever the template says.
    return CreateFromTemplate(owner, resource, 0, WS_VISIBLE, owner.Window() ? owner.Window()->HANDLE() : nullptr);
}

bool DIALOGWINDOW::CreateFromTemplate(const WindowOwner& owner, const RESOURCEID& resource, DWORD add, DWORD remove,
                                      HWND parent) {
    const std::vector<BYTE> dialogTemplate = LoadDialogTemplate(resource, add, remove);
    if (dialogTemplate.empty()) return false;
    HWND handle = ::CreateDialogIndirectParamA(
        resource.Module(), reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data()), parent, DialogProcedure, 0);
    if (!handle) return false;
    Bind(owner, handle);
    // The dialog manager's first focus may have activated the dialog before
    // it was bound, so its WM_ACTIVATE never reached the loop's bookkeeping.
    if (::GetActiveWindow() == handle) App().WindowActivated(*this);
    return true;
}

void DIALOGWINDOW::SHOW(int showState) {
    if (!HANDLE()) return;
    if (!modal_) {
        WINDOW::SHOW(showState);
        return;
    }
    WINDOW::SHOW(showState);
    EXECMODAL();
}

void DIALOGWINDOW::EXECMODAL() {
    DisableOwnerWhileOpen();
    App().EXEC(0, this);
    // The loop also ends on WM_QUIT: the dialog goes with the program then.
    DestroyHandle();
}

void DIALOGWINDOW::ENDDIALOG(int nResult) {
    RESULT(nResult);
    ENDWINDOW();
}

}  // namespace brinsolate

namespace brinsolate {

std::vector<CONTROL*> DIALOGWINDOW::RADIOGROUPS() const {
    std::vector<CONTROL*> groups = GETALLCHILDREN();
    std::erase_if(groups, [](const CONTROL* control) { return !control->IsInstanceOf("RADIOBUTTONGROUP"_sym); });
    return groups;
}

DEFINE_CLASS(DIALOGWINDOW)
DECLARE_METHODS(DIALOGWINDOW, ENDDIALOG)
DECLARE_ACCESSES(DIALOGWINDOW, ISMODAL, RESULT)

}  // namespace brinsolate
