// One run of the framework list view against a plain list-view control
// filled with raw messages (the peer): 100,000 rows of six columns (text,
// number, date, logic, text, number). Both controls have the same size,
// styles and extended styles, are shown, and fill with their drawing held
// (the peer by WM_SETREDRAW, _LISTVIEW through its held fill). Times the
// raw fill, the _LISTVIEW fill, a header-click sort of a text column with
// its rebuild against the peer emptying itself and filling the same sorted
// rows, a find of the last row's text (leading part, ignoring case, no
// selection) and the deletion of all rows; counts the reports left pending
// after the fill. After the fill and after the sort the two controls are
// checked to show the same texts in every 97th row and the last.
// Targets: fill <= 1.3 x raw fill, sort and rebuild <= 1.5 x raw delete-all
// plus fill, find < 20 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../list_view_cells.h"
#include "core/private_messages.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/held_fill.h"
#include "platform/runtime/value_text.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

constexpr int kRows = 100000;
constexpr int kRawList = 201;
constexpr int kFrameworkList = 202;

class BENCHDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(BENCHDIALOG, _DIALOGWINDOW)
};
DEFINE_CLASS(BENCHDIALOG)

struct Row {
    std::string name;
    int number;
    Date day;
    bool flag;
    std::string note;
    int amount;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Dispatches what is queued; answers how many list-view reports were among it.
int ServePending(HWND list) {
    int reports = 0;
    MSG m;
    while (::PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.hwnd == list && (m.message == msg::kListViewItemChanged || m.message == msg::kListViewDeferred))
            ++reports;
        ::DispatchMessageA(&m);
    }
    return reports;
}

// Both controls hold the same rows with the same texts (every 97th row and the last).
bool SameRows(HWND raw, HWND framework) {
    const int count = int(::SendMessageA(raw, LVM_GETITEMCOUNT, 0, 0));
    if (count != int(::SendMessageA(framework, LVM_GETITEMCOUNT, 0, 0))) return false;
    for (int row = 0; row < count; row = row + 97 < count || row == count - 1 ? row + 97 : count - 1)
        for (int c = 0; c < 6; ++c)
            if (bench::CellText(raw, row, c) != bench::CellText(framework, row, c)) return false;
    return true;
}

// The peer's fill: the texts with raw messages, drawing held.
void RawFill(HWND raw, const std::vector<std::vector<std::string>>& texts) {
    ::SendMessageA(raw, WM_SETREDRAW, FALSE, 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = int(i);
        item.pszText = const_cast<char*>(texts[i][0].c_str());
        const int index = int(::SendMessageA(raw, LVM_INSERTITEMA, 0, LPARAM(&item)));
        for (int c = 1; c < 6; ++c) {
            LVITEMA cell{};
            cell.iSubItem = c;
            cell.pszText = const_cast<char*>(texts[i][std::size_t(c)].c_str());
            ::SendMessageA(raw, LVM_SETITEMTEXTA, WPARAM(index), LPARAM(&cell));
        }
    }
    ::SendMessageA(raw, WM_SETREDRAW, TRUE, 0);
}

int Run() {
    BENCHDIALOG dialog;
    if (!dialog.INIT(nullptr, "ListViewBench", false)) return 1;
    auto* rows = dialog.OwnControl(std::make_unique<_LISTVIEW>(&dialog, kFrameworkList));
    const HWND raw = ::GetDlgItem(dialog.HANDLE(), kRawList);
    dialog.POSTINIT();
    dialog.SHOW();
    // The peer gets the framework list's styles.
    ::SetWindowLongPtrA(raw, GWL_STYLE, ::GetWindowLongPtrA(rows->HANDLE(), GWL_STYLE));
    ::SendMessageA(raw, LVM_SETEXTENDEDLISTVIEWSTYLE, ~0u,
                   ::SendMessageA(rows->HANDLE(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    ::SetWindowPos(raw, nullptr, 0, 0, rows->SIZE().WIDTH, rows->SIZE().HEIGHT,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    const char* names[] = {"NAME", "NUMBER", "DAY", "FLAG", "NOTE", "AMOUNT"};
    for (int c = 0; c < 6; ++c) {
        rows->NEWLVCOLUMN(Symbol(names[c]), names[c], 8, Value(1));
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 60;
        column.pszText = const_cast<char*>(names[c]);
        ::SendMessageA(raw, LVM_INSERTCOLUMNA, WPARAM(c), LPARAM(&column));
    }
    std::vector<Row> data;
    std::vector<std::vector<std::string>> texts;
    for (int i = 0; i < kRows; ++i) {
        // Names out of order, so that the sort moves rows.
        const int key = int((i * 7919LL) % kRows);
        Row row{"Member " + std::to_string(100000 + key),
                i,
                Date::FromYMD(2020 + i % 5, 1 + i % 12, 1 + i % 28),
                i % 2 == 0,
                "Note " + std::to_string(i % 97),
                i * 3};
        texts.push_back({row.name, ValueText(Value(row.number)), ValueText(Value(row.day)), ValueText(Value(row.flag)),
                         row.note, ValueText(Value(row.amount))});
        data.push_back(std::move(row));
    }

    auto start = std::chrono::steady_clock::now();
    RawFill(raw, texts);
    const double rawFill = Seconds(start);

    start = std::chrono::steady_clock::now();
    {
        HeldFill held(rows);
        for (const Row& row : data) {
            LISTVIEWITEM item;
            item.SETVALUE(Value(row.name), "NAME"_sym);
            item.SETVALUE(Value(row.number), "NUMBER"_sym);
            item.SETVALUE(Value(row.day), "DAY"_sym);
            item.SETVALUE(Value(row.flag), "FLAG"_sym);
            item.SETVALUE(Value(row.note), "NOTE"_sym);
            item.SETVALUE(Value(row.amount), "AMOUNT"_sym);
            rows->ADDITEM(item);
        }
    }
    const double fill = Seconds(start);
    const int pending = ServePending(rows->HANDLE());
    const bool sameFill = SameRows(raw, rows->HANDLE());

    start = std::chrono::steady_clock::now();
    rows->SORTING("NAME"_sym);
    const double sort = Seconds(start);
    ServePending(rows->HANDLE());

    // The peer's sort and rebuild: emptied, then the same rows in the same order.
    std::vector<std::size_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return data[a].name < data[b].name; });
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(texts.size());
    for (const std::size_t i : order) sorted.push_back(texts[i]);
    start = std::chrono::steady_clock::now();
    ::SendMessageA(raw, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(raw, LVM_DELETEALLITEMS, 0, 0);
    RawFill(raw, sorted);
    const double rawRebuild = Seconds(start);
    const bool sameSort = SameRows(raw, rows->HANDLE());

    const std::string last = rows->ADATALV().back().AsArray()[0].AsString();
    start = std::chrono::steady_clock::now();
    const int found = rows->FINDVALUEEX(Value(last), Value("NAME"_sym), false, std::nullopt, false, true);
    const double find = Seconds(start);

    start = std::chrono::steady_clock::now();
    rows->DELETEALL(true);
    const double deleteAll = Seconds(start);

    std::printf("rows x columns    %8d x 6 (both controls, shown, drawing held)\n", kRows);
    std::printf("raw fill          %8.3f s\n", rawFill);
    std::printf("_LISTVIEW fill    %8.3f s  (%.2f x raw, target 1.3)\n", fill, fill / rawFill);
    std::printf("same rows         %8s    (after the fill)\n", sameFill ? "yes" : "NO");
    std::printf("reports pending   %8d    (after the fill, at most 2)\n", pending);
    std::printf("raw delete + fill %8.3f s  (the same sorted rows)\n", rawRebuild);
    std::printf("sort and rebuild  %8.3f s  (%.2f x raw delete + fill, target 1.5)\n", sort, sort / rawRebuild);
    std::printf("same rows         %8s    (after the sort)\n", sameSort ? "yes" : "NO");
    std::printf("find last row     %8.3f ms (row %d of %d, target 20 ms)\n", find * 1000, found, kRows);
    std::printf("delete all        %8.3f s\n", deleteAll);
    dialog.ENDDIALOG();
    return sameFill && sameSort ? 0 : 2;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::Run(); }
