// A member's history of 10,000 bookings, under Wine: from the answer text
// to the balance caption (the balance station's own steps: the answer read
// into BASMUTATION, the last row's balance in the money picture), and the
// history window WINMUTATION opened on that table, shown and painted.
// The peer does the same work in the same process from the same text in
// memory: RapidJSON reads the answer into plain records, the last balance
// goes through the same money picture, and a plain list view in owner-data
// mode with the same nine columns shows the records (texts made on demand
// with the same formatters), shown and painted. Two runs of each warm up,
// seven are timed, ours and the peer's in alternating order; the last run
// checks that both read the same bookings (every ID, balance and
// description) and made the same caption. Prints the medians, the ratios,
// the process's CPU time per run, and the target.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <document.h>  // RapidJSON

#include "core/helpers/date_parts.h"
#include "core/helpers/number_helpers.h"
#include "core/helpers/path_names.h"
#include "platform/runtime/value_text.h"
#include "data/grid/framework_browser.h"
#include "link/server/pages/history_answer.h"
#include "members/history/mutation_window.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "platform/gui/app.h"
#include "link/server/server_session.h"
#include "windows/app/app_object.h"
#include "../run_timing.h"

namespace brinsolate {

using bench::Median;
using bench::Milliseconds;
using bench::ProcessCpuMilliseconds;
namespace {

// The count sets both the answer's size and the checks: the last row's saldo is 1000 × 10000
// written with ".5", that is 10000000.5, which RunOnce expects to see in the caption as
// "10.000.000,50".
constexpr int kBookings = 10000;
constexpr int kWarmUps = 2;
constexpr int kRuns = 7;
// The same picture formats the caption of both sides and, once RunHistoryBench puts it into the
// branch's value picture, the money columns of the peer's list.
constexpr const char* kBenchMoneyPicture = "999,999,999.99";

// The answer of "/jsphp/mutasilist.php" for 10,000 bookings, as the server writes it.
std::string HistoryAnswerText() {
    // The record count comes first, then the rows array; the rows follow in ID order from 1 up.
    std::string text = "{\"records\":" + std::to_string(kBookings) + ",\"rows\":[";
    for (int i = 1; i <= kBookings; ++i) {
        const std::string n = std::to_string(i);
        if (i > 1) text += ',';
        // The month is i % 12 + 1, zero-padded below 10: i = 8 gives "20240915", i = 9 gives
        // "20241015". The minutes run from 10 to 59, so the time always has two digits; debet is
        // 1000 + i, kredit is 0 and saldo is 1000 × i plus a half (i = 3 gives 3000.5).
        text += "{\"id\":" + n + ",\"tanggal\":\"2024" + (i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) +
                "15\",\"pukul\":\"10:" + std::to_string(10 + i % 50) + "\",\"catatan\":\"Top-up at the counter, " +
                "receipt " + n + "\",\"debet\":" + std::to_string(1000 + i) +
                ",\"kredit\":0,\"saldo\":" + std::to_string(1000 * i) +
                ".5,\"cabang\":\"Head Office\",\"inputIP\":\"192.168.1." + std::to_string(i % 250) +
                "\",\"inputComputer\":\"COUNTER-" + std::to_string(i % 9) + "\"}";
    }
    // Closes the rows array and the outer object.
    return text + "]}";
}

// One booking as the peer reads it.
struct Booking {
    // Read through GetDouble and cast, so an integer ID comes back unchanged.
    int id;
    std::string date, time, note;
    // All three amounts are doubles; a key that is missing or is not a number reads as 0.0.
    double debit, credit, balance;
    std::string branch, ip, computer;
};

// Answers no bookings when the text is not an object with a "rows" array. Rows that are not
// objects are skipped, and missing or mistyped keys give an empty text or 0.0.
std::vector<Booking> PeerRead(const std::string& answer) {
    rapidjson::Document document;
    // Passes the length, so the parse does not depend on a terminating zero.
    document.Parse(answer.c_str(), answer.size());
    std::vector<Booking> bookings;
    if (!document.IsObject() || !document.HasMember("rows") || !document["rows"].IsArray()) return bookings;
    const auto text = [](const rapidjson::Value& row, const char* key) {
        const auto found = row.FindMember(key);
        return found != row.MemberEnd() && found->value.IsString() ? std::string(found->value.GetString()) : "";
    };
    const auto number = [](const rapidjson::Value& row, const char* key) {
        const auto found = row.FindMember(key);
        return found != row.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0.0;
    };
    for (const rapidjson::Value& row : document["rows"].GetArray()) {
        if (!row.IsObject()) continue;
        bookings.push_back({int(number(row, "id")), text(row, "tanggal"), text(row, "pukul"), text(row, "catatan"),
                            number(row, "debet"), number(row, "kredit"), number(row, "saldo"), text(row, "cabang"),
                            text(row, "inputIP"), text(row, "inputComputer")});
    }
    return bookings;
}

// The peer's window: a plain list view in owner-data mode over the records,
// its texts made when the control asks for them.
class PeerHistoryWindow {
public:
    // Keeps only a reference to the bookings, so the vector must outlive the window.
    explicit PeerHistoryWindow(const std::vector<Booking>& bookings) : bookings_(bookings) {
        // The class is registered once per process, on the first construction; later windows reuse
        // it.
        static const ATOM registered = [] {
            WNDCLASSA type{};
            type.lpfnWndProc = &PeerHistoryWindow::Procedure;
            type.hInstance = ::GetModuleHandleA(nullptr);
            type.lpszClassName = "PeerHistory";
            type.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
            return ::RegisterClassA(&type);
        }();
        (void)registered;
        // Passes this as the creation parameter; Procedure stores it on WM_NCCREATE, so messages
        // that come before that see no object.
        frame_ = ::CreateWindowExA(0, "PeerHistory", "Mutation", WS_OVERLAPPEDWINDOW, 0, 0, 900, 600, nullptr, nullptr,
                                   ::GetModuleHandleA(nullptr), this);
        // In owner-data mode the list keeps no texts; it asks its parent for each visible cell
        // through LVN_GETDISPINFO, so only the rows on screen are ever formatted.
        list_ = ::CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                  WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0, 880,
                                  560, frame_, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        ::SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The same nine columns as the history window, in the same order.
        const char* captions[] = {"DATE",    "TIME",   "DESCRIPTION", "DEBIT",   "CREDIT",
                                  "BALANCE", "BRANCH", "INPUT-IP",    "COMPUTER"};
        const int widths[] = {80, 40, 200, 100, 100, 100, 100, 100, 100};
        for (int c = 0; c < 9; ++c) {
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.cx = widths[c];
            column.pszText = const_cast<char*>(captions[c]);
            ::SendMessageA(list_, LVM_INSERTCOLUMNA, WPARAM(c), LPARAM(&column));
        }
        ::SendMessageA(list_, LVM_SETITEMCOUNT, WPARAM(bookings_.size()), 0);
    }
    // Destroying the frame also destroys the list, its child.
    ~PeerHistoryWindow() { ::DestroyWindow(frame_); }
    // UpdateWindow paints the list at once, so the timed run includes formatting the texts of the
    // visible rows.
    void Show() {
        ::ShowWindow(frame_, SW_SHOW);
        ::UpdateWindow(list_);
    }
    HWND List() const { return list_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE)
            ::SetPropA(window, "peer", reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        auto* self = static_cast<PeerHistoryWindow*>(::GetPropA(window, "peer"));
        // The list sends its notifications to its parent, the frame, which answers them here.
        if (message == WM_NOTIFY && self && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOA) {
            self->Describe(reinterpret_cast<NMLVDISPINFOA*>(lParam)->item);
            return 0;
        }
        // WM_NCDESTROY is the window's last message, so the property is removed only after every
        // use.
        if (message == WM_NCDESTROY) ::RemovePropA(window, "peer");
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    void Describe(LVITEMA& item) {
        // Requests without LVIF_TEXT, and rows outside the bookings, are left unanswered.
        if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || std::size_t(item.iItem) >= bookings_.size()) return;
        const Booking& b = bookings_[std::size_t(item.iItem)];
        // RunHistoryBench sets this picture to kBenchMoneyPicture before any run.
        const std::string& picture = TheBranch().CVALUEPICT;
        switch (item.iSubItem) {
            case 0: text_ = ValueText(Value(VOSTOD(b.date))); break;
            case 1: text_ = b.time; break;
            case 2: text_ = b.note; break;
            case 3: text_ = VOTRANSFORM(b.debit, picture); break;
            case 4: text_ = VOTRANSFORM(b.credit, picture); break;
            case 5: text_ = VOTRANSFORM(b.balance, picture); break;
            case 6: text_ = b.branch; break;
            case 7: text_ = b.ip; break;
            // The default case serves the ninth column, COMPUTER.
            default: text_ = b.computer; break;
        }
        ::lstrcpynA(item.pszText, text_.c_str(), item.cchTextMax);
    }

    const std::vector<Booking>& bookings_;
    HWND frame_ = nullptr;
    HWND list_ = nullptr;
    // Reused for each request; the text is copied into the control's buffer, cut at cchTextMax.
    std::string text_;
};

struct PeerRun {
    double balance, window;
    std::string caption;
    std::vector<Booking> bookings;
};

// Times two parts: reading plus the caption, and the window built, shown and painted. The window
// is destroyed after the second stamp, so its destruction is not timed.
PeerRun PeerRunOnce(const std::string& answer) {
    PeerRun run;
    const auto start = std::chrono::steady_clock::now();
    run.bookings = PeerRead(answer);
    // An answer without rows gives an empty caption.
    run.caption = run.bookings.empty() ? "" : VOTRANSFORM(run.bookings.back().balance, kBenchMoneyPicture);
    const auto balanceShown = std::chrono::steady_clock::now();
    {
        PeerHistoryWindow window(run.bookings);
        window.Show();
        run.window = Milliseconds(balanceShown, std::chrono::steady_clock::now());
    }
    run.balance = Milliseconds(start, balanceShown);
    return run;
}

// The history window shown without its modal loop, so the run can time it.
class ShownHistory : public WINMUTATION {
public:
    void EXECMODAL() override {}
};

// The history table is kept so that the last run can be compared with the peer's bookings after
// its window is gone; cpu is the process's CPU time across the whole run.
struct HistoryRun {
    double balance, window, cpu;
    std::string caption;
    std::shared_ptr<BASMUTATION> history;
};

// Both read the same bookings: every ID, balance and description.
bool SameBookings(BASMUTATION& history, const std::vector<Booking>& bookings) {
    // A differing count fails before any row is read.
    if (history.LASTREC() != bookings.size()) return false;
    // Walks the table from the top, in step with the peer's vector, which is in the answer's
    // order.
    history.GOTOP();
    for (const Booking& b : bookings) {
        // The description is compared without trailing blanks, since the peer's text has none.
        if (history.FIELDGET(Value("ID")).AsLong() != b.id || history.FIELDGET(Value("SALDO")).AsFloat() != b.balance ||
            WithoutTrailingBlanks(history.FIELDGET(Value("CATATAN")).AsString()) != b.note)
            return false;
        history.SKIP(1);
    }
    return true;
}

HistoryRun RunOnce(const std::string& answer, const std::shared_ptr<DBMEMBER>& member) {
    const double cpuBefore = ProcessCpuMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    auto history = std::make_shared<BASMUTATION>();
    std::string error;
    ReadHistoryAnswer(answer, *history, error);
    // The caption comes from the last row, as the peer's does from its last booking.
    history->GOBOTTOM();
    const std::string caption = VOTRANSFORM(history->FIELDGET(Value("SALDO")).AsFloat(), kBenchMoneyPicture);
    const auto balanceShown = std::chrono::steady_clock::now();
    // Built after the balance stamp, so building, showing and painting all fall in the window's
    // time.
    ShownHistory window;
    window.INIT(nullptr, member, history);
    window.SHOW();
    ::UpdateWindow(window.Grid()->HANDLE());
    const auto shown = std::chrono::steady_clock::now();
    // These checks only report to stderr; the run's figures are still kept.
    if (history->LASTREC() != uint32_t(kBookings) || caption.find("10.000.000,50") == std::string::npos ||
        !::IsWindowVisible(window.Grid()->HANDLE()))
        std::fprintf(stderr, "history_bench: the history of %d bookings was not shown (%s)\n", kBookings,
                     caption.c_str());
    // The CPU time is read while the return value is made, before the window is destroyed, so that
    // destruction is outside all three figures.
    return {Milliseconds(start, balanceShown), Milliseconds(balanceShown, shown), ProcessCpuMilliseconds() - cpuBefore,
            caption, history};
}

int RunHistoryBench() {
    _APP app;
    // Registers the application object for the runs; it is unregistered before app goes out of
    // scope.
    SetAppObject_(&app);
    TheBranch().CVALUEPICT = kBenchMoneyPicture;
    auto member = std::make_shared<DBMEMBER>();
    member->CKODE = "M-1";
    member->CNAMA = "Member With History";
    const std::string answer = HistoryAnswerText();
    // The warm-up results are discarded.
    for (int i = 0; i < kWarmUps; ++i) {
        RunOnce(answer, member);
        PeerRunOnce(answer);
    }
    std::vector<double> balance, window, cpu, peerBalance, peerWindow;
    bool same = false;
    for (int i = 0; i < kRuns; ++i) {
        // Odd runs put the peer first: with seven runs, three start with the peer and four with
        // ours.
        const bool peerFirst = i % 2 == 1;
        PeerRun peer;
        if (peerFirst) peer = PeerRunOnce(answer);
        const HistoryRun run = RunOnce(answer, member);
        ApplicationExec(1);
        if (!peerFirst) peer = PeerRunOnce(answer);
        balance.push_back(run.balance);
        window.push_back(run.window);
        cpu.push_back(run.cpu);
        peerBalance.push_back(peer.balance);
        peerWindow.push_back(peer.window);
        // Only the last run is compared; the earlier runs are timed only.
        if (i == kRuns - 1) same = run.caption == peer.caption && SameBookings(*run.history, peer.bookings);
    }
    SetAppObject_(nullptr);
    std::printf(
        "history of %d bookings, %zu bytes; median of %d runs after %d warm-ups, ours and the peer's "
        "alternating (our CPU %.1f ms a run)\n",
        kBookings, answer.size(), kRuns, kWarmUps, Median(cpu));
    // A ratio above 1 means ours is slower than the peer. The target is tested on our median
    // alone.
    std::printf("%-40s %9.1f ms, peer (RapidJSON) %7.1f ms, ratio %.2f; target < 300 ms: %s\n",
                "answer text to balance caption", Median(balance), Median(peerBalance),
                Median(balance) / Median(peerBalance), Median(balance) < 300 ? "met" : "MISSED");
    std::printf("%-40s %9.1f ms, peer (owner-data list) %7.1f ms, ratio %.2f; target < 300 ms: %s\n",
                "WINMUTATION shown and painted", Median(window), Median(peerWindow),
                Median(window) / Median(peerWindow), Median(window) < 300 ? "met" : "MISSED");
    std::printf("%-40s %9s (every ID, balance and description; the caption)\n", "same bookings", same ? "yes" : "NO");
    // Only differing bookings or captions give a nonzero exit; missed targets are only printed.
    return same ? 0 : 2;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::RunHistoryBench(); }
