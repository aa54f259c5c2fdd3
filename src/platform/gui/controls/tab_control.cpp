/*
 * Keeps three parallel records for each tab in step, all indexed by tab position: the control's
 * own item, the entry in pages_ and the page handle in pageWindows_. A tab can be selected by the
 * user (TCN_SELCHANGE through Reflected) or by TCM_SETCURSEL (seen in DISPATCH). Either way
 * ShowSelectedPage runs, fitting the selected page into the display area and hiding the rest. Tool
 * tips are kept per tab in toolTip_, with the tab index as tip id, and their areas follow the tabs
 * on every append and resize.
 */
#include "platform/gui/controls/tab_control.h"

#include "platform/gui/imagelist.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

// The entries of the page list.
constexpr size_t kName = 0, kTip = 2;

}  // namespace

void TABCONTROL::APPENDTAB(Symbol name, const std::string& caption, WINDOW* page, int image) {
    const int index = int(pages_.Size());
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>(caption.c_str());
    // Turns the 1-based picture into the control's 0-based index; 0 becomes -1, which shows no
    // picture.
    item.iImage = image - 1;
    // TCM_INSERTITEM answers the new tab's index or -1; on any other answer nothing is recorded,
    // so pages_ and pageWindows_ stay aligned with the control's tabs.
    if (::SendMessageA(HANDLE(), TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)) != index) return;
    // The entry's tip, at kTip, starts empty.
    pages_.Add(Array{Value(name), Value(RefTo(page)), Value("")});
    pageWindows_.push_back(page ? page->HANDLE() : nullptr);
    // Each page starts hidden; ShowSelectedPage then shows whichever tab is selected.
    if (page) ::ShowWindow(page->HANDLE(), SW_HIDE);
    ShowSelectedPage();
    // A new tab can move the other tabs' rectangles, so every tip area is refreshed.
    MoveTips();
}

Symbol TABCONTROL::SELECTEDTAB() const {
    const int index = int(::SendMessageA(HANDLE(), TCM_GETCURSEL, 0, 0));
    // TCM_GETCURSEL gives -1 when no tab is selected; that, and any index past the page list,
    // gives the null symbol.
    if (index < 0 || size_t(index) >= pages_.Size()) return {};
    return pages_[size_t(index)].AsArray()[kName].AsSymbol();
}

bool TABCONTROL::SELECTTAB(Symbol name) {
    const int index = GetIndexFromSymbol_(name);
    if (index < 0) return false;
    ::SendMessageA(HANDLE(), TCM_SETCURSEL, index, 0);
    return true;
}

int TABCONTROL::GetIndexFromSymbol_(Symbol name) const {
    for (size_t i = 0; i < pages_.Size(); ++i)
        if (pages_[i].AsArray()[kName].AsSymbol() == name) return int(i);
    return -1;
}

void TABCONTROL::CHANGETIPTEXT(Symbol name, const std::string& text) {
    const int index = GetIndexFromSymbol_(name);
    if (index < 0) return;
    // The page list keeps its own copy of the tip text beside the tip window's copy, which TipText
    // reads.
    pages_[size_t(index)].AsArray()[kTip] = Value(text);
    RECT area{};
    ::SendMessageA(HANDLE(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&area));
    // The tip's id is the tab index, so the tip covers that tab's current rectangle.
    toolTip_.SetText(HANDLE(), UINT(index), text, &area);
}

std::string TABCONTROL::TipText(Symbol name) const {
    const int index = GetIndexFromSymbol_(name);
    return index < 0 ? std::string() : toolTip_.Text(UINT(index));
}

void TABCONTROL::IMAGELIST(std::shared_ptr<class IMAGELIST> images) {
    ::SendMessageA(HANDLE(), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images ? images->HANDLE() : nullptr));
    images_ = std::move(images);  // the old list goes only once the control has let go of it
}

void TABCONTROL::SETTABIMAGE(Symbol name, int image) {
    TCITEMA item{};
    item.mask = TCIF_IMAGE;
    item.iImage = image - 1;
    ::SendMessageA(HANDLE(), TCM_SETITEMA, GetIndexFromSymbol_(name), reinterpret_cast<LPARAM>(&item));
}

std::optional<LRESULT> TABCONTROL::Reflected(const EVENT& notification) {
    if (notification.MESSAGE() == WM_NOTIFY &&
        reinterpret_cast<const NMHDR*>(notification.LPARAM())->code == UINT(TCN_SELCHANGE))
        ShowSelectedPage();  // the owner's TABSELECT runs after
    return CONTROL::Reflected(notification);
}

LRESULT TABCONTROL::DISPATCH(EVENT& e) {
    // Mouse messages go to the tip window before the control handles them, so tips show on hover.
    toolTip_.Relay(e);
    const LRESULT result = CONTROL::DISPATCH(e);
    if (e.MESSAGE() == TCM_SETCURSEL) ShowSelectedPage();
    // A resize can move the tabs, so the tip areas are measured again.
    if (e.MESSAGE() == WM_SIZE) MoveTips();
    return result;
}

void TABCONTROL::ShowSelectedPage() {
    const int selected = int(::SendMessageA(HANDLE(), TCM_GETCURSEL, 0, 0));
    for (size_t i = 0; i < pageWindows_.size(); ++i) {
        HWND page = pageWindows_[i];
        if (!page || !::IsWindow(page)) continue;
        // Every page but the selected one is hidden; with no selection (-1), all of them are.
        if (int(i) != selected) {
            ::ShowWindow(page, SW_HIDE);
            continue;
        }
        // The page is fitted before it is shown, so it appears already at the display area's place
        // and size.
        PlacePage(page);
        ::ShowWindow(page, SW_SHOW);
    }
}

// TCM_ADJUSTRECT with FALSE shrinks the control's screen rectangle to its display area. That area
// is then mapped, as two points, from screen coordinates into the client coordinates of the page's
// parent.
void TABCONTROL::PlacePage(HWND page) const {
    // The display area below the tabs, in the coordinates of the page's parent.
    RECT area{};
    ::GetWindowRect(HANDLE(), &area);
    ::SendMessageA(HANDLE(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(page), reinterpret_cast<::POINT*>(&area), 2);
    ::SetWindowPos(page, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top, SWP_NOACTIVATE);
}

void TABCONTROL::MoveTips() {
    // Tip ids are tab indexes, so tab i's rectangle moves tip i; without a tip window, MoveArea
    // does nothing.
    for (size_t i = 0; i < pages_.Size(); ++i) {
        RECT area{};
        ::SendMessageA(HANDLE(), TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&area));
        toolTip_.MoveArea(UINT(i), area);
    }
}

DEFINE_CLASS(TABCONTROL)
DECLARE_ACCESSES(TABCONTROL, SELECTEDTAB, TABPAGES)

}  // namespace brinsolate
