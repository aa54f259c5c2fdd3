// One run of the framework list view against a plain list-view control
// filled with raw messages (the peer): 100,000 rows of six columns (text,
// number, date, logic, text, number). Both controls have the same size,
// styles and extended styles, are shown, and fill with their drawing held
// (the peer by WM_SETREDRAW, _LISTVIEW through its held fill, which also
// lets the rows so far through at intervals). Both start from the same typed
// rows and turn them into the same texts with the same formatter.
//
// Three rounds, each starting from two empty controls: a fill of both, the
// two fills in alternating order (the process heap grows under the first
// fill of a run, and whichever fills first pays for it), then a header-click
// sort of a text column with its rebuild against the peer emptying itself
// and filling the same rows in the same order (ascending and descending in
// turn). The medians are reported. Each round checks the row counts; the
// last checks a checksum of every text of both controls against the
// checksum of the texts expected. Then a find of the last row's text
// (leading part, ignoring case, no selection) and the deletion of all rows;
// also counts the reports left pending after the last fill. The framework
// fills' showings (the redraw switched on and off again) are timed from the
// control's messages: what they cost, as a share of the fill, and the
// longest stretch the rows were held unseen.
// Targets: fill <= 1.3 x raw fill, sort and rebuild <= 1.5 x raw delete-all
// plus fill, find < 20 ms; rows appear at least every 200 ms at a tenth of
// the fill at most.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../list_view_cells.h"
#include "../run_timing.h"
#include "../showing_pace.h"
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

// A checksum of every text of the rows, row by row, column by column.
class TextSum {
public:
    void Add(const std::string& text) {
        for (const unsigned char c : text) sum_ = (sum_ ^ c) * 1099511628211ull;
        sum_ = (sum_ ^ 0x1F) * 1099511628211ull;  // the end of a cell
    }
    uint64_t Value() const { return sum_; }

private:
    uint64_t sum_ = 14695981039346656037ull;
};

uint64_t ShownSum(HWND list) {
    TextSum sum;
    const int count = int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        for (int c = 0; c < 6; ++c) sum.Add(bench::CellText(list, row, c));
    return sum.Value();
}

std::vector<std::string> Texts(const Row& row) {
    return {row.name, ValueText(Value(row.number)), ValueText(Value(row.day)), ValueText(Value(row.flag)),
            row.note, ValueText(Value(row.amount))};
}

uint64_t ExpectedSum(const std::vector<Row>& data, const std::vector<std::size_t>& order) {
    TextSum sum;
    for (const std::size_t i : order)
        for (const std::string& text : Texts(data[i])) sum.Add(text);
    return sum.Value();
}

// The peer's fill: the rows in the given order, formatted and put in with
// raw messages, drawing held.
void RawFill(HWND raw, const std::vector<Row>& data, const std::vector<std::size_t>& order) {
    ::SendMessageA(raw, WM_SETREDRAW, FALSE, 0);
    int position = 0;
    for (const std::size_t i : order) {
        std::vector<std::string> texts = Texts(data[i]);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = position++;
        item.pszText = texts[0].data();
        const int index = int(::SendMessageA(raw, LVM_INSERTITEMA, 0, LPARAM(&item)));
        for (int c = 1; c < 6; ++c) {
            LVITEMA cell{};
            cell.iSubItem = c;
            cell.pszText = texts[std::size_t(c)].data();
            ::SendMessageA(raw, LVM_SETITEMTEXTA, WPARAM(index), LPARAM(&cell));
        }
    }
    ::SendMessageA(raw, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(raw, nullptr, TRUE);
}

void FrameworkFill(_LISTVIEW& rows, const std::vector<Row>& data) {
    HeldFill held(&rows);
    for (const Row& row : data) {
        LISTVIEWITEM item;
        item.SETVALUE(Value(row.name), "NAME"_sym);
        item.SETVALUE(Value(row.number), "NUMBER"_sym);
        item.SETVALUE(Value(row.day), "DAY"_sym);
        item.SETVALUE(Value(row.flag), "FLAG"_sym);
        item.SETVALUE(Value(row.note), "NOTE"_sym);
        item.SETVALUE(Value(row.amount), "AMOUNT"_sym);
        rows.ADDITEM(item);
    }
}

template <class Work>
double Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(start);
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
    for (int i = 0; i < kRows; ++i) {
        // Names out of order (and all different), so that the sort moves rows.
        const int key = int((i * 7919LL) % kRows);
        data.push_back({"Member " + std::to_string(100000 + key), i,
                        Date::FromYMD(2020 + i % 5, 1 + i % 12, 1 + i % 28), i % 2 == 0,
                        "Note " + std::to_string(i % 97), i * 3});
    }
    std::vector<std::size_t> inserted(data.size());
    for (std::size_t i = 0; i < inserted.size(); ++i) inserted[i] = i;
    const auto byName = [&](int direction) {
        std::vector<std::size_t> order = inserted;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return direction == 1 ? data[a].name < data[b].name : data[b].name < data[a].name;
        });
        return order;
    };

    constexpr int kRounds = 3;
    std::vector<double> fills, rawFills, sorts, rawRebuilds, showings, showingShares, longestHeld;
    bool counted = true, sameFill = false, sameSort = false;
    int pending = 0;
    for (int round = 0; round < kRounds; ++round) {
        rows->DELETEALL(true);
        ::SendMessageA(raw, LVM_DELETEALLITEMS, 0, 0);
        ServePending(rows->HANDLE());
        const bool rawFirst = round % 2 == 0;
        if (rawFirst) rawFills.push_back(Timed([&] { RawFill(raw, data, inserted); }));
        {
            bench::ShowingPace pace(rows->HANDLE());
            fills.push_back(Timed([&] { FrameworkFill(*rows, data); }));
            showings.push_back(pace.Showings());
            showingShares.push_back(pace.ShowingCost() / fills.back());
            longestHeld.push_back(pace.LongestHeld());
        }
        pending = ServePending(rows->HANDLE());
        if (!rawFirst) rawFills.push_back(Timed([&] { RawFill(raw, data, inserted); }));
        counted = counted && rows->ITEMCOUNT() == kRows && ListView_GetItemCount(raw) == kRows;
        if (round == kRounds - 1) {
            const uint64_t expected = ExpectedSum(data, inserted);
            sameFill = ShownSum(raw) == expected && ShownSum(rows->HANDLE()) == expected;
        }

        // The peer's sort and rebuild: emptied, then the same rows in the same order.
        const int direction = 1 + round % 2;
        const std::vector<std::size_t> sorted = byName(direction);
        const auto rawRebuild = [&] {
            ::SendMessageA(raw, WM_SETREDRAW, FALSE, 0);
            ::SendMessageA(raw, LVM_DELETEALLITEMS, 0, 0);
            RawFill(raw, data, sorted);
        };
        if (rawFirst) rawRebuilds.push_back(Timed(rawRebuild));
        sorts.push_back(Timed([&] { rows->SORTING("NAME"_sym, direction); }));
        ServePending(rows->HANDLE());
        if (!rawFirst) rawRebuilds.push_back(Timed(rawRebuild));
        counted = counted && rows->ITEMCOUNT() == kRows && ListView_GetItemCount(raw) == kRows;
        if (round == kRounds - 1) {
            const uint64_t expected = ExpectedSum(data, sorted);
            sameSort = ShownSum(raw) == expected && ShownSum(rows->HANDLE()) == expected;
        }
    }
    const double fill = bench::Median(fills), rawFill = bench::Median(rawFills);
    const double sort = bench::Median(sorts), rawRebuild = bench::Median(rawRebuilds);

    const std::string last = rows->ADATALV().back().AsArray()[0].AsString();
    auto start = std::chrono::steady_clock::now();
    const int found = rows->FINDVALUEEX(Value(last), Value("NAME"_sym), false, std::nullopt, false, true);
    const double find = Seconds(start);

    start = std::chrono::steady_clock::now();
    rows->DELETEALL(true);
    const double deleteAll = Seconds(start);

    std::printf("rows x columns    %8d x 6 (both controls, shown, drawing held; medians of %d rounds)\n", kRows,
                kRounds);
    std::printf("raw fill          %8.3f s\n", rawFill);
    std::printf("_LISTVIEW fill    %8.3f s  (%.2f x raw, target 1.3)\n", fill, fill / rawFill);
    std::printf("reports pending   %8d    (after the fill, at most 2)\n", pending);
    std::printf("showings          %8.0f    (during the fill)\n", bench::Median(showings));
    std::printf("showing cost      %8.1f %%  (of the fill, target 10)\n", 100 * bench::Median(showingShares));
    std::printf("longest unseen    %8.0f ms (rows held without a showing, target 200)\n",
                1000 * bench::Median(longestHeld));
    std::printf("raw delete + fill %8.3f s  (the same sorted rows)\n", rawRebuild);
    std::printf("sort and rebuild  %8.3f s  (%.2f x raw delete + fill, target 1.5)\n", sort, sort / rawRebuild);
    std::printf("row counts        %8s    (%d in both, every round)\n", counted ? "yes" : "NO", kRows);
    std::printf("same texts        %8s    (checksum of every text after the fill)\n", sameFill ? "yes" : "NO");
    std::printf("same texts        %8s    (checksum of every text after the sort)\n", sameSort ? "yes" : "NO");
    std::printf("find last row     %8.3f ms (row %d of %d, target 20 ms)\n", find * 1000, found, kRows);
    std::printf("delete all        %8.3f s\n", deleteAll);
    dialog.ENDDIALOG();
    return counted && sameFill && sameSort ? 0 : 2;
}
}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::Run(); }
