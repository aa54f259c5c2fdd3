// What the framework adds to every tab control: stepping between tabs and
// reading or changing a tab's name and caption.
#include "platform/gui/controls/tab_control.h"

namespace brinsolate {
namespace {

// The same element as kName in tab_control.cpp: the tab's name symbol.
constexpr size_t kTabName = 0;  // element of a page-list entry

Symbol NameAt(const Array& pages, size_t index) { return pages[index].AsArray()[kTabName].AsSymbol(); }

}  // namespace

void TABCONTROL::GOTOPREVTAB() {
    // Finds the selected tab's position; at the first tab, or with no match, nothing changes.
    const int index = GetIndexFromSymbol_(SELECTEDTAB());
    if (index > 0) SELECTTAB(NameAt(TABPAGES(), size_t(index - 1)));
}

void TABCONTROL::GOTONEXTTAB() {
    const int index = GetIndexFromSymbol_(SELECTEDTAB());
    // Stepping stops at the last tab; SELECTTAB shows the new page.
    if (index >= 0 && size_t(index) + 1 < TABPAGES().Size()) SELECTTAB(NameAt(TABPAGES(), size_t(index + 1)));
}

std::string TABCONTROL::GETTABCAPTION(Symbol symTab) const {
    const int index = GetIndexFromSymbol_(symTab);
    if (index < 0) return {};
    char text[260] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // The control copies at most 260 bytes, terminator included, so a longer caption comes back
    // cut.
    item.cchTextMax = sizeof text;
    if (!::SendMessageA(HANDLE(), TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item))) return {};
    return item.pszText;
}

int TABCONTROL::SETTABSYMBOL(Symbol symOld, Symbol symNew) {
    const int index = GetIndexFromSymbol_(symOld);
    if (index < 0) return 0;
    Array entry = TABPAGES()[size_t(index)].AsArray();  // shares the page list's entry
    entry[kTabName] = Value(symNew);
    // Only the page list changes; the caption and the tip stay as they were, and the answer is
    // 1-based.
    return index + 1;
}

bool TABCONTROL::SETTABCAPTION(Symbol symTab, const std::string& cCaption) {
    const int index = GetIndexFromSymbol_(symTab);
    if (index < 0) return false;
    // A writable copy, since TCITEMA takes a char*.
    std::string caption = cCaption;
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    if (!::SendMessageA(HANDLE(), TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item))) return false;
    // Accelerator marks are dropped for the tip: "&Open" gives the tip "Open".
    std::erase(caption, '&');
    CHANGETIPTEXT(symTab, caption);
    return true;
}

}  // namespace brinsolate
