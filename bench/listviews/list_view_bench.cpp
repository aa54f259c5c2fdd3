// One run of the framework list view against a plain list-view control
// filled with raw messages (the peer): 100,000 rows of six columns (text,
// number, date, logic, text, number). Times the raw fill, the _LISTVIEW
// fill, a header-click sort of a text column with its rebuild, a find of
// the last row's text (leading part, ignoring case, no selection) and the
// deletion of all rows; counts the reports left pending after the fill.
// Targets: fill <= 1.5 x raw fill, sort and rebuild <= 2 x raw fill, find < 20 ms.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/private_messages.h"
#include "listviews/list_view/list_view.h"
#include "platform/gui/lists/list_view_item.h"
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

int Run() {
    BENCHDIALOG dialog;
    if (!dialog.INIT(nullptr, "ListViewBench", false)) return 1;
    auto* rows = dialog.OwnControl(std::make_unique<_LISTVIEW>(&dialog, kFrameworkList));
    const HWND raw = ::GetDlgItem(dialog.HANDLE(), kRawList);
    dialog.POSTINIT();
    dialog.SHOW();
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
    ::SendMessageA(raw, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < kRows; ++i) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<char*>(texts[std::size_t(i)][0].c_str());
        const int index = int(::SendMessageA(raw, LVM_INSERTITEMA, 0, LPARAM(&item)));
        for (int c = 1; c < 6; ++c) {
            LVITEMA cell{};
            cell.iSubItem = c;
            cell.pszText = const_cast<char*>(texts[std::size_t(i)][std::size_t(c)].c_str());
            ::SendMessageA(raw, LVM_SETITEMTEXTA, WPARAM(index), LPARAM(&cell));
        }
    }
    ::SendMessageA(raw, WM_SETREDRAW, TRUE, 0);
    const double rawFill = Seconds(start);

    start = std::chrono::steady_clock::now();
    ::SendMessageA(rows->HANDLE(), WM_SETREDRAW, FALSE, 0);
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
    ::SendMessageA(rows->HANDLE(), WM_SETREDRAW, TRUE, 0);
    const double fill = Seconds(start);
    const int pending = ServePending(rows->HANDLE());

    start = std::chrono::steady_clock::now();
    rows->SORTING("NAME"_sym);
    const double sort = Seconds(start);
    ServePending(rows->HANDLE());

    const std::string last = rows->ADATALV().back().AsArray()[0].AsString();
    start = std::chrono::steady_clock::now();
    const int found = rows->FINDVALUEEX(Value(last), Value("NAME"_sym), false, std::nullopt, false, true);
    const double find = Seconds(start);

    start = std::chrono::steady_clock::now();
    rows->DELETEALL(true);
    const double deleteAll = Seconds(start);

    // What emptying the control costs by itself: the sort's rebuild empties it first.
    start = std::chrono::steady_clock::now();
    ::SendMessageA(raw, LVM_DELETEALLITEMS, 0, 0);
    const double rawDeleteAll = Seconds(start);

    std::printf("raw fill          %8.3f s\n", rawFill);
    std::printf("_LISTVIEW fill    %8.3f s  (%.2f x raw, target 1.5)\n", fill, fill / rawFill);
    std::printf("reports pending   %8d    (after the fill, at most 2)\n", pending);
    std::printf("sort and rebuild  %8.3f s  (%.2f x raw fill, target 2)\n", sort, sort / rawFill);
    std::printf("find last row     %8.3f ms (row %d of %d, target 20 ms)\n", find * 1000, found, kRows);
    std::printf("delete all        %8.3f s\n", deleteAll);
    std::printf("raw delete all    %8.3f s  (LVM_DELETEALLITEMS on the raw control)\n", rawDeleteAll);
    std::printf("sort and rebuild  %8.3f x (raw delete all + raw fill)\n", sort / (rawDeleteAll + rawFill));
    dialog.ENDDIALOG();
    return 0;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::Run(); }
