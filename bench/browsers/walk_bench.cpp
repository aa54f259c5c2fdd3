// One run of the search dialog's all-records walk (search code 999) over a
// table of 10,000 records of three fields into its result list, against
// the peer: the same table walked in the same order by the same table
// functions, the queue served before each record as the walk serves it,
// and each record's texts put into a plain list-view control of the same
// size and styles with raw messages, its drawing held. Both lists are shown
// and are checked to hold the same texts in every row. The walk runs three
// times, the peer three times, alternating (whichever goes first in a run
// alternates too); the medians are reported, with the walk's showings: their
// share of the walk and the longest stretch of rows held unseen.
// Targets: the walk under 1 s; rows appear at least every 200 ms at a tenth
// of the walk at most.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../list_view_cells.h"
#include "../run_timing.h"
#include "../showing_pace.h"
#include "browsers/search/searches.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_navigation.h"
#include "table_functions/vo_open.h"
#include "platform/gui/app.h"
#include "platform/gui/lists/list_view_column.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/runtime/value_text.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {
namespace {

constexpr int kRecords = 10000;
constexpr int kWalkList = 201;
constexpr int kRawList = 202;
const char* const kFields[] = {"ID", "NAME", "CITY"};

class WALKBENCH : public _DWBROWSERSEARCH {
    DECLARE_CLASS(WALKBENCH, _DWBROWSERSEARCH)
    // Each listed record: its three fields as a row.
    bool GETDATA(bool) override {
        tables::WorkArea& area = *CurrentTable();
        LISTVIEWITEM item;
        for (int f = 1; f <= 3; ++f) item.SETVALUE(FieldValueOf(area, f), Symbol(kFields[f - 1]));
        ODATALISTVIEW->ADDITEM(item);
        return true;
    }
};
DEFINE_CLASS(WALKBENCH)

bool CreateTable(const std::string& dir) {
    if (!VOCREATE(nullptr, dir + "MEMBER.DBF",
                  Array{Array{"ID", "N", 6, 0}, Array{"NAME", "C", 20, 0}, Array{"CITY", "C", 12, 0}}))
        return false;
    if (!VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir, false)) return false;
    for (int i = 1; i <= kRecords; ++i) {
        if (!VOAPPEND(nullptr, true, false)) return false;
        tables::WorkArea& area = *CurrentTable();
        area.Put(1, double(i));
        area.Put(2, "Member " + std::to_string(100000 + (i * 7919) % kRecords));
        area.Put(3, "City " + std::to_string(i % 50));
    }
    tables::WorkArea& area = *TableAreas().Find("MEMBER");
    area.CreateOrder(tables::WorkArea::StructuralBagPath(area.Path()), {"ID", "ID", "", false});
    return true;
}

// The peer: the same walk by the same table functions, raw messages into a plain list.
void RawWalk(HWND raw) {
    ::SendMessageA(raw, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(raw, LVM_DELETEALLITEMS, 0, 0);
    bool more = true;
    InWorkArea(Value("MEMBER"), [&](tables::WorkArea& area) {
        VOSETORDER(Value("ID"));
        VOGOTOP();
        more = !area.Eof();
    });
    int row = 0;
    while (more) {
        ApplicationExec(1);
        InWorkArea(Value("MEMBER"), [&](tables::WorkArea& area) {
            std::string texts[3];
            for (int f = 1; f <= 3; ++f) texts[f - 1] = ValueText(FieldValueOf(area, f));
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = row++;
            item.pszText = texts[0].data();
            const int index = int(::SendMessageA(raw, LVM_INSERTITEMA, 0, LPARAM(&item)));
            for (int c = 1; c < 3; ++c) {
                LVITEMA cell{};
                cell.iSubItem = c;
                cell.pszText = texts[c].data();
                ::SendMessageA(raw, LVM_SETITEMTEXTA, WPARAM(index), LPARAM(&cell));
            }
            VOSKIP(1);
            more = !area.Eof();
        });
    }
    ::SendMessageA(raw, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(raw, nullptr, TRUE);
}

bool SameRows(HWND raw, HWND walked) {
    if (::SendMessageA(raw, LVM_GETITEMCOUNT, 0, 0) != kRecords ||
        ::SendMessageA(walked, LVM_GETITEMCOUNT, 0, 0) != kRecords)
        return false;
    for (int row = 0; row < kRecords; ++row)
        for (int c = 0; c < 3; ++c)
            if (bench::CellText(raw, row, c) != bench::CellText(walked, row, c)) return false;
    return true;
}

int Run() {
    const testing::ScratchFolder scratch("walk_bench");
    if (!CreateTable(scratch.Folder())) return 1;
    WALKBENCH dialog;
    dialog.PREINIT();
    if (!dialog.INIT(nullptr, "WalkBench", false)) return 1;
    dialog.ODATALISTVIEW = dialog.OwnControl(std::make_unique<_LISTVIEW>(&dialog, kWalkList));
    const HWND raw = ::GetDlgItem(dialog.HANDLE(), kRawList);
    for (int c = 0; c < 3; ++c) {
        dialog.ODATALISTVIEW->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(10, kFields[c], Symbol(kFields[c])));
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 60;
        column.pszText = const_cast<char*>(kFields[c]);
        ::SendMessageA(raw, LVM_INSERTCOLUMNA, WPARAM(c), LPARAM(&column));
    }
    dialog.CACTALIAS = "MEMBER";
    dialog.POSTINIT();
    dialog.SHOW();
    // The peer gets the result list's styles.
    ::SetWindowLongPtrA(raw, GWL_STYLE, ::GetWindowLongPtrA(dialog.ODATALISTVIEW->HANDLE(), GWL_STYLE));
    ::SendMessageA(raw, LVM_SETEXTENDEDLISTVIEWSTYLE, ~0u,
                   ::SendMessageA(dialog.ODATALISTVIEW->HANDLE(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));

    std::vector<double> walks, peers, showings, showingShares, longestHeld;
    for (int run = 0; run < 3; ++run) {
        const auto peerWalk = [&] {
            const auto start = std::chrono::steady_clock::now();
            RawWalk(raw);
            peers.push_back(bench::Milliseconds(start, std::chrono::steady_clock::now()));
        };
        if (run % 2 == 1) peerWalk();
        bench::ShowingPace pace(dialog.ODATALISTVIEW->HANDLE());
        const auto start = std::chrono::steady_clock::now();
        dialog.DATASEARCH(Value(999L));
        walks.push_back(bench::Milliseconds(start, std::chrono::steady_clock::now()));
        showings.push_back(pace.Showings());
        showingShares.push_back(pace.ShowingCost() * 1000 / walks.back());
        longestHeld.push_back(pace.LongestHeld());
        if (run % 2 == 0) peerWalk();
    }
    const bool same = SameRows(raw, dialog.ODATALISTVIEW->HANDLE());
    const double walk = bench::Median(walks), peer = bench::Median(peers);
    std::printf("records x fields  %8d x 3 (both lists shown, the peer's drawing held)\n", kRecords);
    std::printf("all-records walk  %8.1f ms (median of 3; target 1000 ms)\n", walk);
    std::printf("raw walk (peer)   %8.1f ms (median of 3)\n", peer);
    std::printf("ratio             %8.2f x\n", walk / peer);
    std::printf("showings          %8.0f    (during the walk)\n", bench::Median(showings));
    std::printf("showing cost      %8.1f %%  (of the walk, target 10)\n", 100 * bench::Median(showingShares));
    std::printf("longest unseen    %8.0f ms (rows held without a showing, target 200)\n",
                1000 * bench::Median(longestHeld));
    std::printf("same rows         %8s\n", same ? "yes" : "NO");
    dialog.ENDDIALOG();
    TableAreas().CloseAll();  // before the folder goes
    return same ? 0 : 2;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::Run(); }
