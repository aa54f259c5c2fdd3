/*
 * Builds WINDYNAMICINFO's list and DB Info button in INIT and fills the list in POSTINIT. The
 * lines come from a fresh LiveGuiObjects snapshot taken when the dialog is created, so objects
 * made or destroyed later do not appear.
 */
#include "utility/text_windows/dynamic_info_window.h"

#include <memory>

#include "platform/gui/controls/push_button.h"
#include "platform/gui/font.h"
#include "platform/runtime/held_fill.h"
#include "utility/text_windows/dynamic_info_lines.h"
#include "windows/app/database_info_key.h"

namespace brinsolate {

bool WINDYNAMICINFO::INIT(WINDOW* oOwner) {
    PREINIT();
    if (!DIALOGWINDOW::INIT(oOwner, "WinDynamicInfo", true)) return false;
    // list_ must be set here, before POSTINIT, which fills it.
    list_ = OwnControl(std::make_unique<LISTBOX>(this, kIdList));
    list_->NAMESYM("LBDYNAMIC"_sym);
    // A fixed-width font keeps the columns of the lines aligned.
    list_->FONT(std::make_shared<class FONT>(8, "Courier New"));
    list_->OWNERALIGNMENT(1408);
    auto* dbInfo = OwnControl(std::make_unique<PUSHBUTTON>(this, kIdDbInfo));
    dbInfo->HyperLabel(HYPERLABEL("BUTTONDBINFO"_sym, "DB Info"));
    dbInfo->OWNERALIGNMENT(5248);
    CAPTION("Dynamic Memory Information");
    HyperLabel(HYPERLABEL("WINDYNAMICINFO"_sym, "Dynamic Memory Information"));
    POSTINIT();
    return true;
}

void WINDYNAMICINFO::POSTINIT() {
    {
        // The inner scope ends the HeldFill before the base POSTINIT runs.
        HeldFill held(list_);
        for (const auto& line : DynamicInfoLines(LiveGuiObjects())) list_->ADDITEM(line);
    }
    DIALOGWINDOW::POSTINIT();
}

// This opens nothing while no database information window is installed.
void WINDYNAMICINFO::BUTTONDBINFO() { OpenDatabaseInfoWindow(); }

DEFINE_CLASS(WINDYNAMICINFO)
DECLARE_METHODS(WINDYNAMICINFO, BUTTONDBINFO)

}  // namespace brinsolate
