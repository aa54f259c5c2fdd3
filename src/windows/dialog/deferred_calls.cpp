// Deferred method calls: queued with a number, run when message 0x9009
// with that number comes back through the dialog's queue, so each runs after
// the message that queued it has been handled completely.
#include <algorithm>

#include "core/private_messages.h"
#include "platform/gui/app.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

void _DIALOGWINDOW::POSTSENDMETHOD(Symbol symMethod) {
    ++DWPOSTID;
    APOSTMETHODS.emplace_back(DWPOSTID, symMethod);
    PostToQueue(HANDLE(), msg::kRunDeferredMethod, DWPOSTID, 0);
}

void _DIALOGWINDOW::POSTSENDMETHODPROCESS(uint32_t nNumber) {
    if (nNumber == 0) return;
    const auto entry = std::ranges::find(APOSTMETHODS, nNumber, &std::pair<uint32_t, Symbol>::first);
    if (entry == APOSTMETHODS.end()) return;
    const Symbol method = entry->second;
    // Forgotten before the call, so a call that queues or runs others finds the list consistent.
    APOSTMETHODS.erase(entry);
    Send(method);
}

}  // namespace brinsolate
