// The framework grid against a plain list-view control in owner-data mode
// (LVS_OWNERDATA, its texts from the same array server): 100,000 records
// with the transaction history's fields, about 40 rows by 10 columns shown.
// Medians of repeated steps: one screen painted, a line step and a page
// step (scroll and paint), to the last record (the grid: the scroll bar end;
// the list view: LVM_ENSUREVISIBLE), with its paint; then the
// grid's caption-click sort of a text column and its reversal, CHECKALL.
// Targets: paint < 5 ms; line, page, last < 10 ms and no slower than the
// peer; sort and reversal < 300 ms; CHECKALL < 1 s.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/win32/windows_api.h"
#include "data/grid/framework_array_server.h"
#include "data/grid/framework_browser.h"
#include "platform/runtime/national_format.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {
namespace {

constexpr int kRecords = 100000;
constexpr int kGrid = 301;
constexpr int kPeer = 302;
constexpr int kRowHeight = 16;
constexpr int kRowsShown = 40;

const char* const kFields[] = {"TANGGAL", "PUKUL",  "CATATAN", "DEBET",    "KREDIT",
                               "SALDO",   "CABANG", "INPUTIP", "INPUTCOM", "ID"};

std::shared_ptr<_BARRAYSERVER> History() {
    auto table = std::make_shared<_BARRAYSERVER>(
        Array{Array{"TANGGAL", "D", 8, 0}, Array{"PUKUL", "C", 5, 0}, Array{"CATATAN", "C", 300, 0},
              Array{"DEBET", "N", 14, 4}, Array{"KREDIT", "N", 14, 4}, Array{"SALDO", "N", 16, 4},
              Array{"CABANG", "C", 100, 0}, Array{"INPUTIP", "C", 30, 0}, Array{"INPUTCOM", "C", 30, 0},
              Array{"ID", "N", 15, 0}},
        Value(), Value(2), Value(1));
    for (int i = 1; i <= kRecords; ++i) {
        table->APPEND();
        table->FIELDPUT("TANGGAL", Date::FromYMD(2024, 1 + i % 12, 1 + i % 28));
        table->FIELDPUT("PUKUL", "10:" + std::to_string(10 + i % 50));
        table->FIELDPUT("CATATAN", "Top-up at the counter " + std::to_string((i * 7919) % kRecords));
        table->FIELDPUT("DEBET", Value::Float(i % 3 ? 1000.0 * i : 0, 4));
        table->FIELDPUT("KREDIT", Value::Float(i % 3 ? 0 : 500.0 * i, 4));
        table->FIELDPUT("SALDO", Value::Float(100.0 * i, 4));
        table->FIELDPUT("CABANG", "Branch " + std::to_string(i % 5));
        table->FIELDPUT("INPUTIP", "10.0.0." + std::to_string(i % 250));
        table->FIELDPUT("INPUTCOM", "PC" + std::to_string(i % 9));
        table->FIELDPUT("ID", i);
    }
    table->GOTOP();
    return table;
}

// The peer's texts: the same values as the grid shows them.
std::string Shown(const Value& v) {
    if (v.IsDate()) return DateToText(v.AsDate());
    if (v.IsNumeric()) return NumberText(v);
    std::string text = v.AsString();
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

class BENCHDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(BENCHDIALOG, _DIALOGWINDOW)
    LRESULT DISPATCH(EVENT& e) override {
        if (e.MESSAGE() == WM_NOTIFY) {
            auto* info = reinterpret_cast<NMLVDISPINFOA*>(e.LPARAM());
            if (info->hdr.idFrom == kPeer && info->hdr.code == LVN_GETDISPINFOA && (info->item.mask & LVIF_TEXT)) {
                const uint32_t recno = data->RecnoAt(uint32_t(info->item.iItem) + 1);
                text = Shown(data->FieldOf(recno, info->item.iSubItem + 1));
                ::lstrcpynA(info->item.pszText, text.c_str(), info->item.cchTextMax);
                return 0;
            }
        }
        return _DIALOGWINDOW::DISPATCH(e);
    }
    std::shared_ptr<_BARRAYSERVER> data;
    std::string text;
};
DEFINE_CLASS(BENCHDIALOG)

bool IsListView(HWND window) {
    char name[32] = {};
    ::GetClassNameA(window, name, sizeof name);
    return ::lstrcmpiA(name, WC_LISTVIEWA) == 0;
}

double Millis(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(int times, const std::function<void()>& step) {
    std::vector<double> runs;
    for (int i = 0; i < times; ++i) runs.push_back(Millis(step));
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void Paint(HWND window) {
    ::InvalidateRect(window, nullptr, FALSE);
    ::UpdateWindow(window);
}

void Scroll(HWND window, int code) {
    ::SendMessageA(window, WM_VSCROLL, MAKEWPARAM(code, 0), 0);
    ::UpdateWindow(window);
}

struct Figures {
    double paint, line, page, last;
};

// To the last record, the new screen painted: the grid's scroll bar end; the
// list view's own way there (which leaves the repaint to the next paint, so it
// is asked for, as the grid's jump repaints every row).
void ToLast(HWND window) {
    if (::SendMessageA(window, LVM_GETITEMCOUNT, 0, 0) > 0 && IsListView(window)) {
        ::SendMessageA(window, LVM_ENSUREVISIBLE, kRecords - 1, FALSE);
        ::InvalidateRect(window, nullptr, FALSE);
    } else {
        ::SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    }
    ::UpdateWindow(window);
}

Figures Measure(HWND window) {
    Figures f{};
    Scroll(window, SB_TOP);
    f.paint = Median(31, [&] { Paint(window); });
    f.line = Median(31, [&] { Scroll(window, SB_LINEDOWN); });
    f.page = Median(31, [&] { Scroll(window, SB_PAGEDOWN); });
    std::vector<double> lasts;
    for (int i = 0; i < 11; ++i) {
        Scroll(window, SB_TOP);
        lasts.push_back(Millis([&] { ToLast(window); }));
    }
    std::sort(lasts.begin(), lasts.end());
    f.last = lasts[lasts.size() / 2];
    return f;
}

int Run() {
    BENCHDIALOG dialog;
    if (!dialog.INIT(nullptr, "GridBench", false)) return 1;
    dialog.data = History();
    const int height = 22 + kRowsShown * kRowHeight + ::GetSystemMetrics(SM_CYHSCROLL) + 2;
    auto* grid = dialog.OwnControl(std::make_unique<_BBROWSER>(&dialog, kGrid, POINT{0, 0}, DIMENSION{840, height}));
    Array fields;
    for (const char* f : kFields) fields.Add(Value(f));
    grid->USE(dialog.data, fields);
    grid->ROWHEIGHT(kRowHeight);
    grid->SETCHECKBOXES(true, 1);
    grid->ENABLESORTMAKER();
    grid->SHOW();

    HWND peer = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, 840,
                                  height, dialog.HANDLE(), HMENU(INT_PTR(kPeer)), ::GetModuleHandleA(nullptr), nullptr);
    for (int i = 0; i < 10; ++i) {
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<char*>(kFields[i]);
        column.cx = 80;
        ::SendMessageA(peer, LVM_INSERTCOLUMNA, WPARAM(i), LPARAM(&column));
    }
    ::SendMessageA(peer, LVM_SETITEMCOUNT, kRecords, 0);
    // The peer's rows as high as the grid's, so both show the same rows: a
    // list view's row is as high as its small images.
    HIMAGELIST rowHeight = ::ImageList_Create(1, kRowHeight, ILC_COLOR, 1, 0);
    ::SendMessageA(peer, LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(rowHeight));
    dialog.SHOW();

    ::ShowWindow(peer, SW_HIDE);
    const Figures ours = Measure(grid->HANDLE());
    // Both end on the last record: the same work was done.
    const int gridRows = grid->VISIBLEROWCOUNT();
    const bool gridAtLast = grid->GETVISIBLEPOSFROMRECNO(dialog.data->RecnoAt(kRecords)) > 0;
    grid->HIDE();
    ::ShowWindow(peer, SW_SHOW);
    const Figures theirs = Measure(peer);
    const int peerRows = int(::SendMessageA(peer, LVM_GETCOUNTPERPAGE, 0, 0));
    const bool peerAtLast = ::SendMessageA(peer, LVM_GETTOPINDEX, 0, 0) + peerRows >= kRecords;
    ::ShowWindow(peer, SW_HIDE);
    grid->SHOW();

    BDATACOLUMN* notes = grid->GETCOLUMN(Value("CATATAN"));
    const double sort = Millis([&] {
        grid->CAPTIONCLICK(notes);
        ::UpdateWindow(grid->HANDLE());
    });
    const double reverse = Millis([&] {
        grid->CAPTIONCLICK(notes);
        ::UpdateWindow(grid->HANDLE());
    });
    const double checkAll = Millis([&] { grid->CHECKALL(); });
    const double appends = Millis([] { History(); });

    std::printf(
        "%d records x %d columns; rows shown: grid %d, list view %d; last record shown after the steps: %s, %s\n",
        kRecords, int(std::size(kFields)), gridRows, peerRows, gridAtLast ? "yes" : "NO", peerAtLast ? "yes" : "NO");
    std::printf("%-26s %9s %9s %9s\n", "step (median, ms)", "grid", "list view", "target");
    std::printf("%-26s %9.3f %9.3f %9s\n", "paint one screen", ours.paint, theirs.paint, "< 5");
    std::printf("%-26s %9.3f %9.3f %9s\n", "line step", ours.line, theirs.line, "< 10");
    std::printf("%-26s %9.3f %9.3f %9s\n", "page step", ours.page, theirs.page, "< 10");
    std::printf("%-26s %9.3f %9.3f %9s\n", "to the last record", ours.last, theirs.last, "< 10");
    std::printf("%-26s %9.3f %9s %9s\n", "caption sort (text)", sort, "", "< 300");
    std::printf("%-26s %9.3f %9s %9s\n", "caption sort reversed", reverse, "", "< 300");
    std::printf("%-26s %9.3f %9s %9s\n", "CHECKALL", checkAll, "", "< 1000");
    std::printf("%-26s %9.3f %9s %9s\n", "100,000 filled appends", appends, "", "");
    const uint32_t ticked = grid->CHECKBOXESSELECTEDCOUNT();
    std::printf("ticked %u of %d\n", ticked, kRecords);
    dialog.ENDDIALOG();
    ::ImageList_Destroy(rowHeight);
    return gridAtLast && peerAtLast && ticked == uint32_t(kRecords) ? 0 : 2;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::Run(); }
