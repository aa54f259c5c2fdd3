/*
 * Loads a dialog template resource into a private byte copy and patches its style DWORD in place.
 * The extended form is told from the classic one by its leading version and signature words.
 */
#include "platform/gui/dialog_template.h"

#include <cstring>

namespace brinsolate {

std::vector<BYTE> LoadDialogTemplate(const RESOURCEID& resource, DWORD add, DWORD remove) {
    HMODULE module = resource.Module();
    HRSRC found = ::FindResourceA(module, resource.Win32Name(), RT_DIALOG);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    const DWORD size = found ? ::SizeofResource(module, found) : 0;
    // A missing resource, or fewer bytes than the classic header, gives an empty vector, which
    // callers read as failure.
    if (!bytes || size < sizeof(DLGTEMPLATE)) return {};

    std::vector<BYTE> copy(bytes, bytes + size);
    // DLGTEMPLATEEX starts with dlgVer 1 and signature 0xFFFF; its style is at offset 12.
    WORD version = 0, signature = 0;
    std::memcpy(&version, copy.data(), 2);
    std::memcpy(&signature, copy.data() + 2, 2);
    // The classic DLGTEMPLATE begins with its style, so its offset is 0.
    const size_t styleAt = version == 1 && signature == 0xFFFF ? 12 : 0;
    if (copy.size() < styleAt + 4) return {};
    DWORD style = 0;
    std::memcpy(&style, copy.data() + styleAt, 4);
    // The bits in `remove` are cleared after `add` is applied, so a bit named in both ends up
    // cleared.
    style = (style | add) & ~remove;
    std::memcpy(copy.data() + styleAt, &style, 4);
    return copy;
}

}  // namespace brinsolate
