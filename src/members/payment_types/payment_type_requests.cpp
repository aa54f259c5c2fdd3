/*
 * Runs payment-type server calls under a busy pointer and a please-wait window, and looks up one
 * type.
 */
#include "members/payment_types/payment_type_requests.h"

#include "core/boxes/message_boxes.h"
#include "core/json/json_object.h"
#include "platform/gui/pointer.h"
#include "platform/gui/window.h"
#include "link/server/pages/payment_types.h"
#include "link/server/server_session.h"
#include "utility/busy_windows/wait_window.h"

namespace brinsolate {

void RunPaymentTypeRequest(WINDOW& owner, const std::function<void()>& request) {
    owner.POINTER(POINTER(POINTER::kBusy));
    WINTUNGGU wait;
    // The request runs even when the wait window cannot be created; the window is shown and ended
    // only when it was.
    const bool shown = wait.INIT(&owner);
    if (shown) wait.SHOW();
    request();
    if (shown) wait.ENDDIALOG();
}

std::shared_ptr<JSONOBJECT> GETRECORDLUNTIP(WINDOW& window, uint32_t id) {
    Answer<std::shared_ptr<JSONOBJECT>> record;
    RunPaymentTypeRequest(window, [&] { record = FindPaymentType(Session(), id); });
    // A failed answer shows its text, and a record whose id reads 0 counts as not found. Both
    // restore the arrow and give null.
    if (!record.Ok()) BOXERROR(&window, record.text);
    else if (record.value->GETDWORD("id") > 0) return record.value;
    window.POINTER(POINTER(POINTER::kArrow));
    return nullptr;
}

}  // namespace brinsolate
