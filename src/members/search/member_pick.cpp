/*
 * A modal pick list over a BASFINDMEMBER table. INIT creates the grid and buttons from the
 * "WinMemberFindEx" template, then hands the table to POSTINIT. POSTINIT casts the table back,
 * makes its first record current and binds the grid to seven named columns with English captions.
 * Enter, a double click and Select end the dialog with 1, and Close ends it with 0; the caller
 * then reads the chosen member from the table's current record.
 */
#include "members/search/member_pick.h"

#include "choices/buttons/ready_made_buttons.h"
#include "data/grid/framework_browser.h"
#include "members/search/find_member_table.h"
#include "platform/grid/data_column.h"
#include "platform/grid/grid_lines.h"
#include "platform/grid/key_command.h"
#include "platform/grid/view_style.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "link/server/server_session.h"

namespace brinsolate {

bool WINMEMBERFINDEX::INIT(const WindowOwner& oOwner, std::shared_ptr<BASFINDMEMBER> oResult) {
    PREINIT();
    // False only when the template dialog could not be created; the controls are made only after
    // it exists.
    if (!_DIALOGWINDOW::INIT(oOwner, "WinMemberFindEx", true)) return false;
    grid_ = OwnControl(std::make_unique<_BBROWSER>(this, kIdGrid));
    grid_->HyperLabel(HYPERLABEL("BBROWSER1"_sym, ""));
    grid_->FONT(std::make_shared<class FONT>(8, "Tahoma"));
    grid_->OWNERALIGNMENT(1408);
    grid_->BACKGROUND(std::make_shared<BRUSH>(COLOR(0, 0, 0)));
    grid_->GRID(std::make_shared<BGRID>(Value(2)));
    grid_->GRIDINEMPTYAREA = false;
    OwnControl(std::make_unique<_PBSELECT1>(this, kIdSelect))->HyperLabel(HYPERLABEL("BUTTONPILIH"_sym, "&Select"));
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "Clos&e"));
    CAPTION("Select Member");
    HyperLabel(HYPERLABEL("WINMEMBERFINDEX"_sym, "Select Member"));
    // The table travels as a VOBJECT inside a Value so it fits the generic POSTINIT signature;
    // POSTINIT casts it back.
    POSTINIT(Value(RefTo(oOwner.Window())), Value(std::static_pointer_cast<VOBJECT>(oResult)));
    return true;
}

void WINMEMBERFINDEX::POSTINIT(const Value& oOwner, const Value& oResult) {
    if (TheBranch().LVOUCHER) CAPTION("Select Voucher");
    // A non-object, or an object of another class, leaves OFINDRESULT null; the grid then gets no
    // data but the window still opens.
    OFINDRESULT = oResult.IsObject() ? std::dynamic_pointer_cast<BASFINDMEMBER>(oResult.AsObject()) : nullptr;
    // The first hit becomes current, so pressing Select at once picks it.
    if (OFINDRESULT) OFINDRESULT->GOTOP();

    grid_->ALPHABLENDRATIO = 0;
    grid_->COLUMNALIGNMENT(768);
    grid_->CAPTIONALIGNMENT(771);
    grid_->CAPTIONVIEW()->FONT = std::make_shared<class FONT>(8, "Tahoma", true);
    grid_->CAPTIONHEIGHT(35);
    grid_->EDITABLE = false;
    grid_->ROWHEIGHT(30);
    grid_->VIEWLOGICAS("CHECKBOX"_sym);
    grid_->CURRENTMODE = Value(49);
    grid_->CONTEXTMENUMODE = 2;
    grid_->DATAVIEW()->FOREGROUND = COLOR(7);
    if (OFINDRESULT) {
        // The first array names the table fields to show and the last gives their captions in the
        // same order, so KODE shows as CODE and CATATAN as REMARKS.
        grid_->USE(OFINDRESULT,
                   Value(Array{Value("KODE"), Value("NAMA"), Value("NON_AKTIF"), Value("ALAMAT"), Value("NO_KTP"),
                               Value("EMAIL"), Value("CATATAN")}),
                   Value(),
                   Value(Array{Value("CODE"), Value("NAME"), Value("INACTIVE"), Value("ADDRESS"), Value("ID CARD"),
                               Value("EMAIL"), Value("REMARKS")}));
    }
    // Enter in the grid acts as Select.
    grid_->KEYCOMMAND().ADD(
        std::make_shared<BKEYCOMMAND>(VK_RETURN, false, false, false, false, [this] { BUTTONPILIH(); }));
    // Widths are set only on columns the grid has; a null from GETCOLUMN is skipped. They are set
    // before RECALCULATE so the layout uses them.
    for (const auto& [field, width] : {std::pair{"KODE", 100}, std::pair{"NAMA", 250}, std::pair{"CATATAN", 300}})
        if (BDATACOLUMN* column = grid_->GETCOLUMN(Value(field))) column->WIDTH = width;
    grid_->RECALCULATE();
    grid_->REFRESH();
    // The base POSTINIT runs after the grid is configured, and the focus is placed in the grid
    // last.
    _DIALOGWINDOW::POSTINIT(oOwner, oResult);
    grid_->SETFOCUS();
}

DEFINE_CLASS(WINMEMBERFINDEX)
DECLARE_METHODS(WINMEMBERFINDEX, BUTTONPILIH, BUTTONTUTUP)

}  // namespace brinsolate
