// The payment types offered by the top-up and deduct dialogs.
#include "core/boxes/message_boxes.h"
#include "platform/gui/pointer.h"
#include "platform/gui/window.h"
#include "link/server/pages/payment_types.h"
#include "link/server/qzhttp.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

bool QZHTTP::LISTLUNTIP(WINDOW* oOwner, Array& aList) {
    // The pointer is switched to busy, and back to the arrow after the list is read, only when
    // there is an owner window.
    if (oOwner) oOwner->POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kBusy));
    Answer<std::vector<PaymentType>> types;
    {
        WINTUNGGU wait;
        // The wait window is shown only when INIT succeeds, and ENDDIALOG is called only for a
        // window that was shown.
        const bool shown = wait.INIT(oOwner);
        if (shown) wait.SHOW();
        types = PaymentTypes(*this);
        if (shown) wait.ENDDIALOG();
    }
    if (types.Ok())
        for (const PaymentType& type : types.value) aList.Add(Value(Array{Value(type.name), Value(type.id)}));
    else BOXERROR(oOwner, types.text);
    if (oOwner) oOwner->POINTER(::brinsolate::POINTER(::brinsolate::POINTER::kArrow));
    return types.Ok();
}

}  // namespace brinsolate
