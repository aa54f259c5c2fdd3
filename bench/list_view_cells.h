#pragma once
// The text a list-view control shows in a cell, read back the way a
// benchmark checks that two lists hold the same rows.
#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate::bench {

inline std::string CellText(HWND list, int row, int column) {
    char text[128] = {};
    LVITEMA cell{};
    cell.iSubItem = column;
    cell.pszText = text;
    cell.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), LPARAM(&cell));
    return text;
}

}  // namespace brinsolate::bench
