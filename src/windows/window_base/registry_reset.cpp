/*
 * Deletes the window's registry key and reports the outcome in a box. The text is Indonesian when
 * LANGUAGEGET() answers 1 and English otherwise.
 */
#include "windows/window_base/registry_reset.h"

#include "core/boxes/message_boxes.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/settings/global_settings.h"
#include "platform/gui/window.h"

namespace brinsolate {

void WINDOW_RESETREGISTRYVALUE(WINDOW& window) {
    const std::string path = WindowRegistryKey(window);
    if (!path.empty()) QZREGDELETEKEY(path);
    const bool indonesian = LANGUAGEGET() == 1;
    // An empty key path is never deleted and counts as failure, so the error box then shows an
    // empty Key.
    if (!path.empty() && QZREGSUCCESS()) {
        BOXINFO(&window, "Registry", indonesian ? "Registry berhasil direset..." : "Registry reset successfully...");
        return;
    }
    BOXERROR(&window, std::string(indonesian ? "Registry gagal direset atau sebelumnya sudah pernah direset!"
                                             : "Registry reset failed or your registry have been reset!") +
                          "\r\nKey: " + path);
}

}  // namespace brinsolate
