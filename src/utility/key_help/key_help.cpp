/*
 * Fills the Key List dialog. INIT keeps the key pairs and creates the list and the Close button,
 * then POSTINIT sets up three columns and adds one row per pair, in list order.
 */
#include "utility/key_help/key_help.h"

#include <memory>

#include "choices/buttons/ready_made_buttons.h"
#include "core/list_look/list_look.h"
#include "graphics/pictures/global_image_list.h"
#include "platform/gui/icon.h"
#include "platform/runtime/held_fill.h"

namespace brinsolate {

bool KEYHELP::INIT(WINDOW* oOwner, KeyList aKeys) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "KeyHelp", true)) return false;
    // The keys are taken only after the base INIT succeeds; on failure nothing is kept.
    keys_ = std::move(aKeys);
    list_ = OwnControl(std::make_unique<LISTVIEW>(this, kIdList));
    list_->NAMESYM("LVHELP"_sym);
    auto* close = OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose));
    close->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Key List");
    HyperLabel(HYPERLABEL("KEYHELP"_sym, "Key List"));
    ICONSM(std::make_shared<class ICON>(RESOURCEID("ICON_SETUP"), DIMENSION{16, 16}));
    POSTINIT(Value(RefTo(oOwner)), Value());
    return true;
}

void KEYHELP::POSTINIT(const Value& oOwner, const Value& uArg2) {
    ADD3IMAGES(*list_);
    FullRowSelect(*list_);
    list_->NEWLVCOLUMN("KUNCI"_sym, "Key", 7, 1);
    list_->NEWLVCOLUMN("SAMADENGAN"_sym, "", 2, 2);
    list_->NEWLVCOLUMN("KETERANGAN"_sym, "Description", 39, 1);
    _DIALOGWINDOW::POSTINIT(oOwner, uArg2);
    // Held across the whole loop and released when POSTINIT returns. A pair {"F1", "help"} gives
    // the row "Key F1", "=", "help".
    HeldFill held(list_);
    for (const auto& [key, description] : keys_) {
        LISTVIEWITEM row;
        row.SETVALUE(Value("Key " + key), "KUNCI"_sym);
        row.SETVALUE(Value("="), "SAMADENGAN"_sym);
        row.SETVALUE(Value(description), "KETERANGAN"_sym);
        list_->ADDITEM(row);
    }
}

DEFINE_CLASS(KEYHELP)

}  // namespace brinsolate
