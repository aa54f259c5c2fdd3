/*
 * Prepares the requests the standard dialogs hand to the runtime's services, and turns the answers
 * into results. Each constructor fills in the owner handle and the default flags, and setters
 * adjust the request before SHOW. SHOW calls the matching service and reads the chosen file, font
 * or colour back out of the request.
 */
#include "platform/gui/standard_dialogs.h"

#include "platform/gui/window.h"

namespace brinsolate {
namespace {

uintptr_t OwnerHandle(WINDOW* owner) { return owner ? reinterpret_cast<uintptr_t>(owner->HANDLE()) : 0; }

}  // namespace

STANDARDFILEDIALOG::STANDARDFILEDIALOG(WINDOW* owner, std::string initialName) {
    request_.owner = OwnerHandle(owner);
    // A folder in front of the name is where the dialog opens.
    if (const auto slash = initialName.find_last_of('\\'); slash != std::string::npos) {
        request_.initialFolder = initialName.substr(0, slash);
        initialName.erase(0, slash + 1);
    }
    request_.fileName = std::move(initialName);
}

void STANDARDFILEDIALOG::SETSTYLE(uint32_t flags, bool on) {
    request_.flags = on ? request_.flags | flags : request_.flags & ~flags;
}

void STANDARDFILEDIALOG::SETFILTER(std::vector<std::pair<std::string, std::string>> filters, uint32_t selected) {
    request_.filters = std::move(filters);
    request_.filterIndex = selected;
}

bool STANDARDFILEDIALOG::Finish(bool accepted) {
    // A cancel empties the previous choice, so FILENAME reads "" again.
    chosen_ = accepted ? request_.chosen : std::vector<std::string>{};
    // An acceptance that returned no file still counts as no choice.
    return accepted && !chosen_.empty();
}

STANDARDFONTDIALOG::STANDARDFONTDIALOG(WINDOW* owner) {
    request_.owner = OwnerHandle(owner);
    request_.flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
}

void STANDARDFONTDIALOG::FONT(const std::shared_ptr<class FONT>& preset) {
    if (!preset) return;
    request_.faceName = preset->FONTFACENAME_();
    request_.height = ScreenFontHeight(preset->POINTSIZE_());
    request_.weight = preset->BOLD() ? FW_BOLD : FW_NORMAL;
    request_.italic = preset->ITALIC();
}

bool STANDARDFONTDIALOG::SHOW() {
    // Cleared first, so a cancelled SHOW never leaves an earlier font behind.
    chosen_.reset();
    if (!Services().ShowFontDialog(request_)) return false;
    if (!request_.faceName.empty())
        chosen_ = std::make_shared<class FONT>((request_.pointSize + 5) / 10, request_.faceName,
                                               request_.weight >= FW_BOLD, request_.italic);
    return true;
}

STANDARDCOLORDIALOG::STANDARDCOLORDIALOG(WINDOW* owner, const class COLOR* preset) {
    request_.owner = OwnerHandle(owner);
    request_.flags = CC_RGBINIT | CC_FULLOPEN;
    if (preset) request_.color = preset->Value();
}

DEFINE_CLASS(STANDARDFILEDIALOG)
DEFINE_CLASS(OPENDIALOG)
DEFINE_CLASS(SAVEASDIALOG)
DEFINE_CLASS(STANDARDFONTDIALOG)
DEFINE_CLASS(STANDARDCOLORDIALOG)
DEFINE_CLASS(PALETTEDIALOG)
DECLARE_METHODS(STANDARDFILEDIALOG, SHOW)
DECLARE_ACCESSES(STANDARDFILEDIALOG, FILENAME)
DECLARE_METHODS(STANDARDFONTDIALOG, SHOW)
DECLARE_METHODS(STANDARDCOLORDIALOG, SHOW)

}  // namespace brinsolate
