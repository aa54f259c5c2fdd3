// What the window bases and the application's loop ask of the framework's
// own controls and windows, as small interfaces. A framework class
// implements those of its kind; the bases and the loop find them with a
// cast and pass over an object without one, as the system passes over an
// object that lacks the method. The names are the system's.
//
//   class _LISTBOX : public LISTBOX, public EnterSelectable, public ControlOwnEvents { ... };
//   if (auto* list = dynamic_cast<EnterSelectable*>(control); list && list->ENTERTOSELECT()) ...
#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/value.h"

namespace brinsolate {

class JSONOBJECT;
class LISTVIEW;
class SPINNEREVENT;
class WINDOW;

// --- Controls ------------------------------------------------------------------

// The framework push button's inactive look: while on, the button draws
// itself plain (face colour, frame, text) whenever its window has not got
// the focus. A modal dialog switches it on for its owner's buttons.
class OwnerFocusLook {
public:
    virtual ~OwnerFocusLook() = default;
    virtual void OWNERLOSTFOCUSDISABLE(bool lDisable) = 0;
};

// A push button's own click action, run before its window's handler.
class ButtonClickHook {
public:
    virtual ~ButtonClickHook() = default;
    virtual void DOCLICK() = 0;
};

// A control's own event hooks, heard before the window's EVENT_ hooks:
// an edit's text change, focus gain and loss; the selection change of a
// list or combo box and of a month calendar.
class ControlOwnEvents {
public:
    virtual ~ControlOwnEvents() = default;
    virtual void MEVENT_EDITCHANGE() {}
    virtual void MEVENT_SETFOCUS() {}
    virtual void MEVENT_KILLFOCUS() {}
    virtual void MEVENT_SELCHANGE() {}
};

// The framework's list box, combo box, check box and radio button: choices
// that a locked dialog makes read-only, as it does its edits.
class LockableChoice {
public:
    virtual ~LockableChoice() = default;
};

// A list or combo box that checks each selection change of its own.
class SelectionCheckHook {
public:
    virtual ~SelectionCheckHook() = default;
    virtual void CHECKSELECTION() = 0;
};

// Enter-to-select of the framework's list box, list view and single-line
// edit: with ENTERTOSELECT, Enter in the control runs its own select action
// or, when it has none, the owner's method named after the control + "_Select".
class EnterSelectable {
public:
    virtual ~EnterSelectable() = default;
    virtual bool ENTERTOSELECT() const = 0;
    // Runs the control's own select action; FALSE when it has none.
    virtual bool ITEM_SELECT() { return false; }
};

// What the bases ask of the framework's single-line edit.
class SingleLineEditHooks {
public:
    virtual ~SingleLineEditHooks() = default;
    // The edit must not be left empty.
    virtual bool NOTALLOWEMPTY() const = 0;
    // Takes back the value the edit had when it last lost the focus.
    virtual void GOTO_LASTLOSTFOCUSVALUE() = 0;
    // Completes the typed text from the edit's word list.
    virtual void CHECKAUTOWORDS() = 0;
};

// Ticks or unticks every row of a list view or grid with check boxes.
class TickAllRows {
public:
    virtual ~TickAllRows() = default;
    virtual void CHECKALL() = 0;
    virtual void UNCHECKALL() = 0;
};

// What the bases ask of the framework's list view.
class ListViewHooks {
public:
    virtual ~ListViewHooks() = default;
    // Sorts by the named column (a header click); without nSortType the
    // click cycle chooses the direction.
    virtual void SORTING(Symbol symColumn, std::optional<int> nSortType = std::nullopt) = 0;
    // The 1-based row whose `uColumn` holds `uValue`, 0 when none.
    virtual int FINDVALUEEX(const Value& uValue, const Value& uColumn, bool lSelect) = 0;
    // A row's check box was ticked (2) or unticked (1).
    virtual void ITEMSTATECHANGED(int nItem, int nStateImage) = 0;
    // Keyboard focus stays off the rows.
    virtual bool DISABLEITEMFOCUS() const = 0;
    // A command of the list view's own context menu.
    virtual void LVMENUEVENT(int nItemID) = 0;
    // Queues the list view's selection report after a row changed; FALSE
    // leaves the posting of the report message to the caller.
    virtual bool QueueSelectionReport() { return false; }
};

// A command of the framework grid's own context menu.
class GridMenuHooks {
public:
    virtual ~GridMenuHooks() = default;
    virtual void MENUEVENT(int nItemID) = 0;
};

// A command of the font-choosing fixed text's own context menu.
class FontTextMenuHooks {
public:
    virtual ~FontTextMenuHooks() = default;
    virtual void MENUEVENT(int nItemID) = 0;
};

// The remembered default value of a check box: set it from the value now,
// or forget it.
class DefaultValueHooks {
public:
    virtual ~DefaultValueHooks() = default;
    virtual void SETDEFAULTVALUE() = 0;
    virtual void RESETDEFAULTVALUE() = 0;
};

// A command of the framework combo box's own context menu (8001 set, 8002
// reset the remembered default).
class ComboBoxMenuHooks {
public:
    virtual ~ComboBoxMenuHooks() = default;
    virtual void COMBOBOXMENUEVENT(int nItemID) = 0;
};

// The rich edit's context-menu commands 9201 to 9206, in that order.
class RichEditMenuHooks {
public:
    virtual ~RichEditMenuHooks() = default;
    virtual void MENUSETFONT() = 0;
    virtual void MENUSETTEXTCOLOR() = 0;
    virtual void MENUALIGNLEFT() = 0;
    virtual void MENUALIGNCENTER() = 0;
    virtual void MENUALIGNRIGHT() = 0;
    virtual void MENUPASTE() = 0;
};

// A control's step before Esc ends its dialog.
class EscExitControlHook {
public:
    virtual ~EscExitControlHook() = default;
    virtual void ESCEXITCONTROL() = 0;
};

// A fixed text painted over its dialog's background.
class TransparentText {
public:
    virtual ~TransparentText() = default;
    virtual bool TRANSPARENT() const = 0;
};

// The mouse came over a control (or window) or left it.
class MouseOverHooks {
public:
    virtual ~MouseOverHooks() = default;
    virtual void MOUSEENTER() {}
    virtual void MOUSEEXIT() {}
};

// The page keys of a server-paged grid, sent by its dialog's key hook.
class PagedGridKeys {
public:
    virtual ~PagedGridKeys() = default;
    virtual void HTTPREFRESH() = 0;
    virtual void HTTPGOTOPAGE() = 0;
    virtual void HTTPFIRSTPAGE() = 0;
    virtual void HTTPPREVPAGE() = 0;
    virtual void HTTPNEXTPAGE() = 0;
    virtual void HTTPLASTPAGE() = 0;
};

// --- Windows -------------------------------------------------------------------

// The owner of a framework list view: what the list reports to it. Every
// hook is optional; the defaults do nothing and their answers are not used.
class ListViewOwner {
public:
    virtual ~ListViewOwner() = default;
    // The first selected row changed (1-based, 0 when none), or the list was
    // enabled or disabled.
    virtual bool LVITEMCHECK(uint32_t nControlID, uint32_t nItem) { return true; }
    // That, or the number of selected rows changed.
    virtual void LVITEMCHECK2(uint32_t nControlID) {}
    // The list was enabled or disabled, emptied or filled.
    virtual void CHECKLVSTATE(uint32_t nControlID) {}
    // The list became empty or stopped being empty.
    virtual void CHECKBUTTONSTATE(LISTVIEW* oListView) {}
    // A row's check box was ticked (2) or unticked (1), or a ticked row went;
    // nItem 0 with symEvent LVDELETEALL: the list is empty.
    virtual bool LVITEMSTATECHECK(uint32_t nControlID, uint32_t nItem, uint16_t wState, Symbol symEvent) {
        return true;
    }
    // LVINSERT, LVUPDATE, LVDELETE (oItem the row; LVUPDATE: oOld as it
    // was), LVDELETEALL, LVGOTFOCUS and LVLOSTFOCUS.
    virtual void LVEVENT(uint32_t nControlID, Symbol symEvent, const Value& oItem, const Value& oOld) {}
};

// The owner of a framework grid: what the grid reports to it. Every hook is
// optional; the defaults do nothing.
class GridOwner {
public:
    virtual ~GridOwner() = default;
    // A record's tick in the grid's check-box column changed.
    virtual void BROWSERCHECKCOLUMNEVENT(uint32_t nControlID) {}
    virtual void BROWSERFOCUSCHANGE(uint32_t nControlID, bool lGotFocus) {}
    // A notification of the grid's component (its code and description):
    // a logic FALSE stops the grid's own handling of it.
    virtual Value NOTIFYBBROWSER(uint32_t nControlID, int nCode, const Value& uDescription) { return Value(); }
};

// An owner that moves its grid on to the next cell itself, in place of the
// grid's own BROWSERGONEXTCELL.
class GridNextCellHook {
public:
    virtual ~GridNextCellHook() = default;
    virtual void BROWSERGONEXTCELL() = 0;
};

// An owner that checks its framework combo boxes: after every selection
// change (CHECKCOMBOBOX) and when the box or its edit loses the focus
// (CHECKCBLOSTFOCUS). Optional hooks; the defaults do nothing.
class ComboBoxOwner {
public:
    virtual ~ComboBoxOwner() = default;
    virtual void CHECKCOMBOBOX(uint32_t nControlID) {}
    virtual void CHECKCBLOSTFOCUS(uint32_t nControlID) {}
};

// The owner of the framework's clickable fixed texts and on-screen keys.
// Optional hooks; the defaults do nothing.
class FixedTextOwner {
public:
    virtual ~FixedTextOwner() = default;
    // A key went down with Alt while a clickable fixed text had the focus.
    virtual void FIXEDTSHORTCUT(int nKey) {}
    // An on-screen key typed its key with Shift, and let Shift go again.
    virtual void PRESSKEYSHIFT() {}
};

// An owner that copies its list view's rows on Ctrl+C, which the list then
// leaves alone.
class ListViewCopyHook {
public:
    virtual ~ListViewCopyHook() = default;
    virtual void LVCOPYCLIPBOARD(uint32_t nControlID) = 0;
};

// The owner of a framework dialog that wants to hear of its close (after the
// dialog let go of its controls, before the window goes).
class DialogCloseHook {
public:
    virtual ~DialogCloseHook() = default;
    virtual void CLOSEWINDOW(WINDOW* oDialog) = 0;
};

// The owner of a server-paged grid: it takes each page answer the grid asked
// its window for, and fills the grid's table from it.
class PagedListOwner {
public:
    virtual ~PagedListOwner() = default;
    virtual void BROWSERHTTPLOADDATAEX(const JSONOBJECT& oAnswer) = 0;
};

// The owner of a dialog that changed a record, when it is no browse dialog
// but keeps a list of those records too (LVUPDATEOWNERBROWSER).
class OwnerListUpdateHook {
public:
    virtual ~OwnerListUpdateHook() = default;
    virtual void LVUPDATEOWNERBROWSEROWNER() = 0;
};

// A pop-up choice window (the combo edit's choice list, the pick dialog):
// Esc in it is its own Cancel, not the dialog's Esc exit.
class ChoiceWindow {
public:
    virtual ~ChoiceWindow() = default;
};

// A window whose list takes the work area's current record through its own
// GETDATA. The arguments are the caller's: a fill hands (uAlias); LVUPDATE
// hands (oItem, uAlias), oItem the row to refresh or NIL for a new one, and
// uExtra fourth for a new row.
class ListRowSource {
public:
    virtual ~ListRowSource() = default;
    virtual void GETDATA(const Value& uArg1, const Value& uArg2, const Value& uArg3, const Value& uArg4) = 0;
};

// A browse dialog or browse data window: its list views keep their own
// context menus, and its list is filled through its own GETDATA.
class BrowseWindow {
public:
    virtual ~BrowseWindow() = default;
    // Adds the current record of the list's work area to the list: FALSE
    // for each record of a fill, TRUE when a dialog it opened changed one.
    virtual bool GETDATA(bool lArg) = 0;
};

}  // namespace brinsolate
