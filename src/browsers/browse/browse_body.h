// The browse-and-pick behaviour, written once over the window base it
// stands on (the dialog base, the data-window base or the combo edit's
// choice window). A derived dialog creates its list and its buttons from
// its template, hands them over through the object fields, names the work
// area in CACTALIAS and overrides the add, edit and delete hooks; the body
// keeps the five buttons in step with the list, routes the accelerators,
// the list menus' commands and double clicks to the hooks, and picks.
//
// What differs between the bases (the "shown" and "ending" tests, the
// base's post-initialisation, how the pick closes) is asked of the base
// through BrowseBase below; everything else is the same code.
#pragma once

#include <string>
#include <type_traits>

#include "choices/list_box/framework_list_box.h"
#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "listviews/delete_protocol/list_view_delete.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/controls/push_button.h"
#include "platform/runtime/held_fill.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/gui/lists/tree_view.h"
#include "platform/gui/menu.h"
#include "table_functions/vo_goto_list_view.h"
#include "windows/accelerators/standard_accelerators.h"
#include "windows/data_window/data_window.h"
#include "windows/dialog/dialog_window.h"
#include "windows/menus/context_menu.h"
#include "windows/menus/menu_functions.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {

// The few points where the three bases differ.
template <class Base>
struct BrowseBase {
    static constexpr bool kDataWindow = std::is_base_of_v<_DATAWINDOW, Base>;
    static bool Ending(const Base& w) {
        if constexpr (kDataWindow) return w.WINDOWENDED();
        else return w.DIALOGENDED();
    }
    static void PostInit(Base& w, const Value& oOwner, const Value& uExtra) {
        // The data-window base adds no post-initialisation of its own.
        if constexpr (!kDataWindow) w._DIALOGWINDOW::POSTINIT(oOwner, uExtra);
    }
};

template <class Base>
class BrowseBody : public Base, public BrowseWindow, public ListViewDeleteProtocol {
    using Rules = BrowseBase<Base>;

public:
    // Passes the arguments to the base's INIT, then clears the flags and
    // gives the dialog the standard browse accelerators.
    template <class... A>
    bool INIT(A&&... args) {
        const bool created = Base::INIT(std::forward<A>(args)...);
        LDISABLEALL = LDISABLETAMBAH = LDISABLEKOREKSI = LDISABLEHAPUS = LDISABLECETAK = false;
        LBUTTONCETAK = LPILIH = false;
        LPILIHCONTROLBYSUPERCLASS = LPILIHONSELECTEDITEM = false;
        Base::ACCELERATOR(std::make_shared<STANDARD_ACCELERATOR>());
        return created;
    }

    // Empties the pick results before the base's step, then sets the buttons once.
    void POSTINIT(const Value& oOwner, const Value& uExtra) {
        LVMULTISELECTSET(Array{});
        LVSINGLESELECTSET(0);
        Rules::PostInit(*this, oOwner, uExtra);
        CHECKBUTTONSTATELV();
        CHECKBUTTONSTATELB();
    }
    void POSTINIT() { POSTINIT(Value(), Value()); }

    // The dialog owns none of the controls: it only lets go of them.
    void CLOSE(EVENT& oEvent) override {
        ODATALISTBOX = nullptr;
        ODATALISTVIEW = nullptr;
        OBUTTONPILIH = OBUTTONTAMBAH = OBUTTONKOREKSI = OBUTTONHAPUS = OBUTTONCETAK = nullptr;
        Base::CLOSE(oEvent);
    }

    // --- Read-only properties --------------------------------------------------
    std::string ACTALIAS() const { return CACTALIAS; }
    bool DISABLEALL() const { return LDISABLEALL; }
    bool DISABLETAMBAH() const { return LDISABLETAMBAH; }
    bool DISABLEKOREKSI() const { return LDISABLEKOREKSI; }
    bool DISABLEHAPUS() const { return LDISABLEHAPUS; }
    bool DISABLECETAK() const { return LDISABLECETAK; }

    // --- Hooks of the derived dialog ---------------------------------------------
    // NIL from the keyboard and the buttons; the list's name from a double
    // click or the context menu.
    virtual void BUTTONTAMBAH(const Value& uControl = Value()) {}
    virtual void BUTTONKOREKSI(const Value& uControl = Value()) {}
    virtual void BUTTONHAPUS(const Value& uControl = Value()) {}
    // Stores the picked records and closes; see the steps inside.
    virtual void BUTTONPILIH(const Value& uControl = Value()) { Pick(); }
    // One list row for the work area's current record; the default adds none.
    bool GETDATA(bool lArg) override { return true; }

    // --- Button rules ----------------------------------------------------------------
    void CHECKBUTTONSTATELV() {
        if (ODATALISTVIEW)
            ApplyButtonRule(*ODATALISTVIEW, ODATALISTVIEW->SELECTEDCOUNT() > 0, ODATALISTVIEW->ITEMCOUNT());
    }
    void CHECKBUTTONSTATELB() {
        if (ODATALISTBOX) ApplyButtonRule(*ODATALISTBOX, ODATALISTBOX->CURRENTITEMNO() > 0, ODATALISTBOX->ITEMCOUNT());
    }

    // --- Owner hooks of the framework's lists ------------------------------------------
    // The list view was enabled or disabled: a dialog on its way out leaves
    // its buttons alone.
    void CHECKLVSTATE(uint32_t nControlID) override {
        if (ODATALISTVIEW && int(nControlID) == ODATALISTVIEW->CONTROLID() && !Rules::Ending(*this))
            CHECKBUTTONSTATELV();
    }
    bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) override {
        if (Base::SHOWN()) CHECKBUTTONSTATELV();
        return Base::LVITEMCHECK(nControlID, nItem);
    }
    void LISTBOXMOUSEBUTTONDOWN(CONTROL* oListBox, int nMessage) {
        if (nMessage == WM_RBUTTONDOWN) {
            const auto* box = dynamic_cast<const LISTBOX*>(oListBox);
            PrepareContextMenu(oListBox, !box || box->CURRENTITEMNO() <= 0);
        }
        Base::LISTBOXMOUSEBUTTONDOWN(oListBox, nMessage);
    }

    LRESULT DISPATCH(EVENT& oEvent) override {
        if (oEvent.MESSAGE() == msg::kListBoxSelChanged && Base::SHOWN()) CHECKBUTTONSTATELB();
        if (oEvent.MESSAGE() == WM_COMMAND && HIWORD(oEvent.WPARAM()) == 1) RouteAccelerator(LOWORD(oEvent.WPARAM()));
        return Base::DISPATCH(oEvent);
    }

    // --- Mouse and menu events -----------------------------------------------------------
    void LISTVIEWMOUSEBUTTONDOWN(LISTVIEWMOUSEEVENT& oEvent) override {
        if (oEvent.ISRIGHTBUTTON()) PrepareContextMenu(oEvent.CONTROL(), !oEvent.LISTVIEWITEM());
        Base::LISTVIEWMOUSEBUTTONDOWN(oEvent);
    }
    void TREEVIEWMOUSEBUTTONDOWN(TREEVIEWMOUSEEVENT& oEvent) override {
        if (oEvent.ISRIGHTBUTTON()) PrepareContextMenu(oEvent.CONTROL(), !oEvent.TREEVIEWITEM());
        Base::TREEVIEWMOUSEBUTTONDOWN(oEvent);
    }
    void LISTVIEWMOUSEBUTTONDOUBLECLICK(LISTVIEWMOUSEEVENT& oEvent) override {
        Base::LISTVIEWMOUSEBUTTONDOUBLECLICK(oEvent);
        if (oEvent.ISLEFTBUTTON() && oEvent.POINTONITEM()) CHECKDOUBLECLICK(oEvent.CONTROL());
    }
    // A tree's double click always edits: the pick and disable flags are list rules.
    void TREEVIEWMOUSEBUTTONDOUBLECLICK(TREEVIEWMOUSEEVENT& oEvent) override {
        Base::TREEVIEWMOUSEBUTTONDOUBLECLICK(oEvent);
        if (oEvent.ISLEFTBUTTON() && oEvent.POINTONITEM() && oEvent.CONTROL())
            BUTTONKOREKSI(Value(oEvent.CONTROL()->NAMESYM()));
    }
    void LISTBOXCLICK(CONTROLEVENT& oEvent) override {
        Base::LISTBOXCLICK(oEvent);
        CHECKDOUBLECLICK(oEvent.CONTROL());
    }
    // Pick mode picks; otherwise an allowed edit edits.
    void CHECKDOUBLECLICK(CONTROL* oControl) {
        const Value name = oControl ? Value(oControl->NAMESYM()) : Value();
        if (LPILIH) BUTTONPILIH(name);
        else if (!LDISABLEALL && !LDISABLEKOREKSI) BUTTONKOREKSI(name);
    }
    void MENUCOMMAND(MENUCOMMANDEVENT& oEvent) override {
        Base::MENUCOMMAND(oEvent);
        const Value control(this->SYMCONTEXTCONTROL);
        switch (oEvent.ITEMID()) {
            case msg::kCmdAdd: BUTTONTAMBAH(control); break;
            case msg::kCmdEdit: BUTTONKOREKSI(control); break;
            case msg::kCmdDelete: BUTTONHAPUS(control); break;
            default: break;
        }
    }

    // --- List filling, lookup and delete ---------------------------------------------------
    // Empties the list first, so a refill never doubles rows.
    void LVSHOWALLDATA(const std::string& cOrder, FIXEDTEXT* oProgressText = nullptr,
                       PROGRESSBAR* oProgressBar = nullptr, const Value& uScopeKey = Value()) {
        HeldFill held(ODATALISTVIEW);
        if (ODATALISTVIEW) ODATALISTVIEW->DELETEALL();
        Base::LVSHOWALLDATA(Value(CACTALIAS), cOrder, oProgressText, oProgressBar, uScopeKey);
    }
    // The row that shows the work area's current record, or nullptr.
    std::shared_ptr<LISTVIEWITEM> GETLVITEM() {
        if (!ODATALISTVIEW || CACTALIAS.empty()) return nullptr;
        const int row = ODATALISTVIEW->FINDVALUEEX(Value(CurrentRecord()), Value("RECNO"_sym), false);
        return row > 0 ? ODATALISTVIEW->GETITEMATTRIBUTES(row) : nullptr;
    }
    // The delete protocol over a given list, else the dialog's own list and alias.
    bool LVHAPUSRECORD(const Value& uExtra = Value(), LISTVIEW* oListView = nullptr, const Value& cAlias = Value()) {
        if (oListView) return ListViewDeleteProtocol::LVHAPUSRECORD(*oListView, cAlias, uExtra);
        return ODATALISTVIEW && ListViewDeleteProtocol::LVHAPUSRECORD(*ODATALISTVIEW, Value(CACTALIAS), uExtra);
    }
    bool LVHAPUSITEM(LISTVIEW* oListView = nullptr) {
        LISTVIEW* list = oListView ? oListView : ODATALISTVIEW;
        return list && ListViewDeleteProtocol::LVHAPUSITEM(*list);
    }
    bool LBHAPUSRECORD(const Value& uExtra = Value(), LISTBOX* oListBox = nullptr, const Value& cAlias = Value()) {
        if (oListBox) return ListBoxDeleteProtocol::LBHAPUSRECORD(*oListBox, cAlias, uExtra);
        return ODATALISTBOX && ListBoxDeleteProtocol::LBHAPUSRECORD(*ODATALISTBOX, Value(CACTALIAS), uExtra);
    }
    bool LBHAPUSITEM(LISTBOX* oListBox = nullptr) {
        LISTBOX* list = oListBox ? oListBox : ODATALISTBOX;
        return list && ListBoxDeleteProtocol::LBHAPUSITEM(*list);
    }

    // --- Fields ------------------------------------------------------------------------
    std::string CACTALIAS;
    bool LPILIHCONTROLBYSUPERCLASS = false;  // BUTTONPILIH here picks; else the derived dialog does
    bool LPILIHONSELECTEDITEM = false;       // a pick needs a selected row
    _LISTBOX* ODATALISTBOX = nullptr;
    _LISTVIEW* ODATALISTVIEW = nullptr;  // rows carry their record number in RECNO
    PUSHBUTTON* OBUTTONPILIH = nullptr;
    PUSHBUTTON* OBUTTONTAMBAH = nullptr;
    PUSHBUTTON* OBUTTONKOREKSI = nullptr;
    PUSHBUTTON* OBUTTONHAPUS = nullptr;
    PUSHBUTTON* OBUTTONCETAK = nullptr;

protected:
    bool LDISABLEALL = false;
    bool LDISABLETAMBAH = false;
    bool LDISABLEKOREKSI = false;
    bool LDISABLEHAPUS = false;
    bool LDISABLECETAK = false;
    bool LBUTTONCETAK = false;  // the rules manage the print button too
    bool LPILIH = false;        // opened to pick

private:
    static void SetEnabled(PUSHBUTTON* button, bool enabled) {
        if (button) ::EnableWindow(button->HANDLE(), enabled);
    }

    void ApplyButtonRule(const CONTROL& list, bool selected, int count) {
        const bool usable = list.ISVISIBLE() && list.ISENABLE();
        SetEnabled(OBUTTONTAMBAH, usable && !LDISABLEALL && !LDISABLETAMBAH);
        SetEnabled(OBUTTONKOREKSI, usable && selected && !LDISABLEALL && !LDISABLEKOREKSI);
        SetEnabled(OBUTTONHAPUS, usable && selected && !LDISABLEALL && !LDISABLEHAPUS);
        const bool pickable = LPILIHONSELECTEDITEM ? selected : count > 0;
        SetEnabled(OBUTTONPILIH, usable && LPILIH && pickable && !LDISABLEALL);
        if (LBUTTONCETAK) SetEnabled(OBUTTONCETAK, usable && selected && !LDISABLEALL && !LDISABLECETAK);
    }

    void RouteAccelerator(int nCommand) {
        auto ready = [](const PUSHBUTTON* button) { return button && button->ISENABLE(); };
        switch (nCommand) {
            case msg::kAccBrowsePick:
                if (ready(OBUTTONPILIH)) BUTTONPILIH();
                break;
            case msg::kAccBrowseAdd:
                if (ready(OBUTTONTAMBAH)) BUTTONTAMBAH();
                break;
            case msg::kAccBrowseEdit:
                if (ready(OBUTTONKOREKSI)) BUTTONKOREKSI();
                break;
            case msg::kAccBrowseDelete:
                if (ready(OBUTTONHAPUS)) BUTTONHAPUS();
                break;
            default: break;
        }
    }

    // Greys the add, edit and delete items of a ready-made list menu by the
    // flags and by whether anything is under the click.
    void PrepareContextMenu(CONTROL* control, bool nothingUnderClick) {
        // The list menus all answer the kind LVMENU1, whatever their class.
        if (!control || !control->CONTEXTMENU() || ContextMenuKind(*control->CONTEXTMENU()) != "LVMENU1"_sym) return;
        const HMENU menu = control->CONTEXTMENU()->HANDLE();
        this->SYMCONTEXTCONTROL = control->NAMESYM();
        VOENABLEMENUITEM(menu, msg::kCmdAdd, LDISABLEALL || LDISABLETAMBAH);
        VOENABLEMENUITEM(menu, msg::kCmdEdit, LDISABLEALL || LDISABLEKOREKSI || nothingUnderClick);
        VOENABLEMENUITEM(menu, msg::kCmdDelete, LDISABLEALL || LDISABLEHAPUS || nothingUnderClick);
    }

    long CurrentRecord() const {
        long record = 0;
        InWorkArea(Value(CACTALIAS), [&](tables::WorkArea& area) { record = long(area.RecNo()); });
        return record;
    }

    void StorePick(const Array& records) {
        LVMULTISELECTSET(records);
        const Array stored = LVMULTISELECTGET();
        if (stored.Size() > 0) LVSINGLESELECTSET(stored[0].AsLong());
    }

    // Ticked rows, else several selected rows, else the one row (the
    // selected one, or the first when a pick needs no selection), whose
    // record the work area moves to. Closes whenever the pick is this
    // class's to make, also with nothing stored.
    void Pick() {
        if (!LPILIHCONTROLBYSUPERCLASS || CACTALIAS.empty()) return;
        if (ODATALISTVIEW && ODATALISTVIEW->ITEMCOUNT() > 0) {
            _LISTVIEW& list = *ODATALISTVIEW;
            if (list.CHECKBOXSELECTED() > 0) {
                StorePick(list.RETURNALLSELECTED("RECNO"_sym, true, false));
            } else if (list.SELECTEDCOUNT() > 1) {
                StorePick(list.RETURNALLSELECTED("RECNO"_sym, false, true));
            } else {
                auto row = list.GETSELECTEDITEM();
                if (!row && !LPILIHONSELECTEDITEM) row = list.GETITEMATTRIBUTES(1);
                if (row) {
                    InWorkArea(Value(CACTALIAS), [&](tables::WorkArea&) { VOGOTOLV(this, row.get(), true); });
                    const long record = CurrentRecord();
                    LVSINGLESELECTSET(record);
                    LVMULTISELECTSET(Array{Value(record)});
                }
            }
        }
        this->BUTTONTUTUP();
    }
};

}  // namespace brinsolate
