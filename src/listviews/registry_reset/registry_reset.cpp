#include "listviews/registry_reset/registry_reset.h"

#include "core/boxes/message_boxes.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "platform/gui/window.h"

namespace brinsolate {

void WINDOW_RESETREGISTRYVALUE(WINDOW& window) {
    const std::string path = window.REGISTRYKEY();
    if (!path.empty()) QZREGDELETEKEY(path);
    const bool indonesian = LANGUAGEGET() == 1;
    if (!path.empty() && QZREGSUCCESS()) {
        BOXINFO(&window, "Registry", indonesian ? "Registry berhasil direset..." : "Registry reset successfully...");
        return;
    }
    BOXERROR(&window, std::string(indonesian ? "Registry gagal direset atau sebelumnya sudah pernah direset!"
                                             : "Registry reset failed or your registry have been reset!") +
                          "\r\nKey: " + path);
}

DECLARE_ADDED_METHOD(WINDOW, RESETREGISTRYVALUE, WINDOW_RESETREGISTRYVALUE)

// Nothing refers to this file by symbol, and the list-view layer cannot be
// linked whole (its tier's libraries repeat on the link line): programs
// name this anchor to the linker instead (bri_link_registry_reset).
extern "C" const char bri_registry_reset_link_anchor = 0;

}  // namespace brinsolate
