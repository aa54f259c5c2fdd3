// How _LISTVIEW reacts to messages, keys, focus and mouse, and what it
// reports to its owner through the owner's optional hooks. The selection
// and emptiness reports are posted to the list view itself, so they run
// after the control and the row store have finished the change; at most one
// of each is pending.
#include "core/private_messages.h"
#include "core/system/key_state.h"
#include "listviews/list_view/list_view.h"
#include "listviews/store/row_layout.h"
#include "platform/gui/app.h"
#include "platform/runtime/scoped_flag.h"
#include "windows/menus/ready_context_menus.h"
#include "windows/window_base/optional_hook.h"

namespace brinsolate {
namespace {

template <typename Menu>
bool IsA(const MENU* menu) {
    return dynamic_cast<const Menu*>(menu) != nullptr;
}

bool IsKey(WPARAM key, char letter) { return key == WPARAM(letter) || key == WPARAM(letter + ('a' - 'A')); }

}  // namespace

void _LISTVIEW::PostOnce(UINT message, bool& pending) {
    if (pending) return;
    pending = true;
    PostToQueue(HANDLE(), message, 0, 0);
}

bool _LISTVIEW::QueueSelectionReport() {
    PostOnce(msg::kListViewItemChanged, selectionReportPending_);
    return true;
}

LRESULT _LISTVIEW::DISPATCH(EVENT& e) {
    const UINT message = e.MESSAGE();
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            // The control takes the focus and follows a drag inside its own
            // handling of the press, which may swallow the release: the press
            // is over when the handling returns.
            const ScopedFlag pressed(mouseButtonDown_);
            return LISTVIEW::DISPATCH(e);
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: mouseButtonDown_ = false; break;
        case WM_KEYDOWN:
            if (DISPATCHKEYDOWN(e)) return 1;
            break;
        case WM_ENABLE: ReportSelection(true); break;
        case msg::kListViewItemChanged:
            selectionReportPending_ = false;
            ReportSelection(false);
            return 1;
        case LVM_SETITEMSTATE:
            if (const auto* item = reinterpret_cast<const LVITEMA*>(e.LPARAM());
                item && item->stateMask == LVIS_SELECTED)
                QueueSelectionReport();
            break;
        case LVM_DELETEITEM:
        case LVM_DELETEALLITEMS:
            DISPATCHDELETEITEM(e);
            DISPATCHDELETEALL(e);
            QueueSelectionReport();
            break;
        case msg::kListViewDeferred:
            emptinessReportPending_ = false;
            if ((ITEMCOUNT() == 0) != empty_) {
                ReportEmptiness();
                return 1;
            }
            break;
    }
    if (message == LVM_INSERTITEMA || message == LVM_DELETEITEM || message == LVM_DELETEALLITEMS) {
        DATACHANGED = true;
        // A row added to a list that has rows cannot change its emptiness:
        // no report to post, where a walk that adds row after row with the
        // queue served between them would pay a post and a pass per row.
        if (message != LVM_INSERTITEMA || empty_) PostOnce(msg::kListViewDeferred, emptinessReportPending_);
    }
    return LISTVIEW::DISPATCH(e);
}

void _LISTVIEW::ReportSelection(bool enabledChanged) {
    const int first = int(::SendMessageA(HANDLE(), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    bool reported = false;
    if (enabledChanged || first != lastSelectedItem_) {
        lastSelectedItem_ = first;
        if (ListViewOwner* owner = Owner()) owner->LVITEMCHECK(CONTROLID(), uint32_t(first + 1));
        reported = true;
    }
    ListViewOwner* owner = Owner();
    if (!owner) return;
    const int selected = SELECTEDCOUNT();
    if (selected != lastSelectedCount_ || reported) owner->LVITEMCHECK2(CONTROLID());
    lastSelectedCount_ = selected;
    if (enabledChanged) owner->CHECKLVSTATE(CONTROLID());
}

void _LISTVIEW::ReportEmptiness() {
    const int count = ITEMCOUNT();
    empty_ = count == 0;
    if (ListViewOwner* owner = Owner()) {
        owner->CHECKLVSTATE(CONTROLID());
        owner->CHECKBUTTONSTATE(this);
    }
    if (disableIfNoItems_) ::EnableWindow(HANDLE(), count > 0);
    if (ListViewOwner* owner = Owner(); owner && count == 0)
        owner->LVITEMSTATECHECK(CONTROLID(), 0, 0, "LVDELETEALL"_sym);
}

bool _LISTVIEW::DISPATCHDELETEITEM(EVENT& e) {
    if (e.MESSAGE() != LVM_DELETEITEM || LONG_PTR(e.WPARAM()) < 0) return true;
    const int index = int(e.WPARAM());
    if (const auto item = GETITEMATTRIBUTES(index + 1)) {
        if (ListViewOwner* owner = Owner()) {
            if (item->STATEIMAGEINDEX() == 2) owner->LVITEMSTATECHECK(CONTROLID(), item->ITEMINDEX(), 1, Symbol());
            owner->LVEVENT(CONTROLID(), "LVDELETE"_sym, Value(ObjectRef(item)), Value());
        }
    }
    if (enableNumbering_) RenumberRows(index + 2, ITEMCOUNT(), -1);
    // A row the store does not hold (the control was filled past it) leaves the store alone.
    if (std::size_t(index) < rows_.size()) rows_.erase(rows_.begin() + index);
    return true;
}

bool _LISTVIEW::DISPATCHDELETEALL(EVENT& e) {
    if (ListViewOwner* owner = Owner(); owner && e.MESSAGE() == LVM_DELETEALLITEMS)
        owner->LVEVENT(CONTROLID(), "LVDELETEALL"_sym, Value(), Value());
    return true;
}

void _LISTVIEW::CallButtonHooks(Symbol first, Symbol second) {
    for (const Symbol hook : {first, second}) {
        if (OWNER()) OWNER()->BUTTONSCLICK(hook, Value(NAMESYM()));
        SendIfMethod(OWNER(), hook, {Value(NAMESYM())});
    }
}

bool _LISTVIEW::DISPATCHKEYDOWN(EVENT& e) {
    const WPARAM key = e.WPARAM();
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const MENU* menu = CONTEXTMENU().get();
    // A key of the menu's commands needs a menu that is none of the
    // ready-made ones lacking the command.
    const auto menuOffers = [menu](std::initializer_list<bool (*)(const MENU*)> lacking) {
        if (!menu) return false;
        for (const auto lacks : lacking)
            if (lacks(menu)) return false;
        return true;
    };
    const int selected = SELECTEDCOUNT();
    const bool noNew = !menuOffers({IsA<LVMENUKOREKSI>, IsA<LVMENUHAPUS>, IsA<LVMENUKOREKSIHAPUS>});
    if (key == VK_INSERT && !noNew && ISALTCONTROLPRESS()) {
        CallButtonHooks("BUTTONTAMBAH"_sym, "BTNTAMBAH"_sym);
        if (keyInsertEditSetFocus_) SETFOCUSONSELECTEDITEM();
        return true;
    }
    if (key == VK_INSERT && !noNew && selected == 1) {
        CallButtonHooks("BUTTONINSERT"_sym, "BTNINSERT"_sym);
        if (keyInsertEditSetFocus_) SETFOCUSONSELECTEDITEM();
        return true;
    }
    if (key == VK_BACK && selected == 1 && menuOffers({IsA<LVMENUTAMBAH>, IsA<LVMENUHAPUS>, IsA<LVMENUTAMBAHHAPUS>})) {
        CallButtonHooks("BUTTONKOREKSI"_sym, "BTNKOREKSI"_sym);
        if (keyInsertEditSetFocus_) SETFOCUSONSELECTEDITEM();
        return true;
    }
    if (key == VK_DELETE && selected >= 1 &&
        menuOffers({IsA<LVMENUTAMBAH>, IsA<LVMENUKOREKSI>, IsA<LVMENUTAMBAHKOREKSI>})) {
        CallButtonHooks("BUTTONHAPUS"_sym, "BTNHAPUS"_sym);
        SETFOCUSONSELECTEDITEM();
        return true;
    }
    if (!control) return false;
    if (auto* copier = dynamic_cast<ListViewCopyHook*>(OWNER()); copier && IsKey(key, 'C')) {
        copier->LVCOPYCLIPBOARD(CONTROLID());
        return true;
    }
    if (IsKey(key, 'U') && allowMovingItem_) {
        MOVINGITEMUP();
        return true;
    }
    if (IsKey(key, 'D') && allowMovingItem_) {
        MOVINGITEMDOWN();
        return true;
    }
    if (IsKey(key, 'M')) {
        USERSETITEMBACKGROUNDEX(Value(int64_t(markColor_)));
        return true;
    }
    return false;
}

void _LISTVIEW::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    LISTVIEW::FOCUSCHANGE(e);
    if (ListViewOwner* owner = Owner())
        owner->LVEVENT(CONTROLID(), e.GOTFOCUS() ? "LVGOTFOCUS"_sym : "LVLOSTFOCUS"_sym, Value(), Value());
    if (e.GOTFOCUS() && !mouseButtonDown_) SETFOCUSONSELECTEDITEM();
}

void _LISTVIEW::MOUSEBUTTONDOUBLECLICK(EVENT& e) {
    if (LDOUBLECLICKCHANGEICON)
        if (const auto item = GETSELECTEDITEM()) {
            const int image = item->IMAGEINDEX();
            item->IMAGEINDEX(image > 1 ? image - 1 : 2);  // images 1 and 2 alternate
            SETITEMATTRIBUTES(*item);
        }
    LISTVIEW::MOUSEBUTTONDOUBLECLICK(e);
}

bool _LISTVIEW::ISCLICKONITEM() const {
    LVHITTESTINFO hit{};
    ::GetCursorPos(&hit.pt);
    ::ScreenToClient(HANDLE(), &hit.pt);
    ::SendMessageA(HANDLE(), LVM_HITTEST, 0, LPARAM(&hit));
    return (hit.flags & LVHT_ONITEM) != 0;
}

void _LISTVIEW::ITEMSTATECHANGED(int nItem, int nState) {
    if (nItem >= 1 && std::size_t(nItem) <= rows_.size()) {
        Array row = rows_[std::size_t(nItem) - 1].AsArray();
        const std::size_t state = RowLayout{Columns()}.State();
        if (state < row.Size()) row[state] = Value(nState);
    }
    if (ListViewOwner* owner = Owner())
        owner->LVITEMSTATECHECK(CONTROLID(), uint32_t(nItem), uint16_t(nState), Symbol());
}

}  // namespace brinsolate
