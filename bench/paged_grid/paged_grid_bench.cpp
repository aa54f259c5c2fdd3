// The client half of the paged grid benchmark (run.sh): a window like the
// payment types window over a scope of 100,000 payment types pages first,
// next twenty times, last, and to page 2,500 through the go-to-page dialog,
// each load through every window's loader and timed from the key to the
// painted rows. Prints "first next_median last goto size" in milliseconds;
// fails when a load leaves other rows than the page's: a full page (the
// last page what is left of the 100,000), its IDs in ascending order without
// a gap.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "data/grid/browser_http_loader.h"
#include "data/grid/go_to_page.h"
#include "live_server.h"
#include "payment_types_test_window.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "link/server/paged_list_request.h"
#include "windows/app/app_object.h"

namespace brinsolate {
namespace {

constexpr uint32_t kScope = 100000;

// The table holds page `page` of `pages` with `size` rows a page, sorted by ID.
bool WholePage(_BARRAYSERVER& table, uint32_t page, uint32_t pages, uint32_t size) {
    const uint32_t rows = page < pages ? size : kScope - (pages - 1) * size;
    if (table.LASTREC() != rows) return false;
    table.GOTOP();
    const int32_t first = table.FIELDGET(Value("ID")).AsLong();
    for (uint32_t row = 0; row < rows; ++row, table.SKIP(1))
        if (table.FIELDGET(Value("ID")).AsLong() != first + int32_t(row)) return false;
    table.GOTOP();
    return true;
}

int RunPagedGridBench() {
    if (testing::Environment("BRI_TEST_SERVER").empty()) {
        std::fprintf(stderr, "paged_grid_bench: run under scripts/with-wine.sh\n");
        return 2;
    }
    const std::string scope = "pagedbench";
    if (testing::SwitchSettings(scope, "paymenttypes=" + std::to_string(kScope)) != "Ok:1") return 1;
    _APP app;
    SetAppObject_(&app);
    QZHTTP session;
    testing::LogIn(session, scope);
    SetBrowserHttpLoader(
        [&](WINDOW& window, const HTTPLOADDATAPARAM& param) { return LoadPagedList(window, session, param); });
    PAYMENTTYPESTESTWINDOW window;
    if (!window.Create()) return 1;
    window.SHOW();
    ::SetForegroundWindow(window.HANDLE());
    window.grid->SETFOCUS();
    testing::PumpFor(100);
    window.grid->HTTPREFRESH();

    const uint32_t size = PagedListState::PageSize(window.grid->VISIBLEROWCOUNTEX());
    bool onePage = true;
    // From the key to the rows on the screen: the load runs inside the key's
    // message, the paint is forced at the end.
    const auto timed = [&](const auto& act, uint32_t page) {
        const auto start = std::chrono::steady_clock::now();
        act();
        testing::PumpUntil([&] { return window.grid->State().DWCURRENTPAGE == page; }, 10000);
        ::UpdateWindow(window.grid->HANDLE());
        const auto end = std::chrono::steady_clock::now();
        if (!WholePage(*window.table, page, window.grid->State().DWTOTALPAGE, size) ||
            window.grid->State().DWCURRENTPAGE != page)
            onePage = false;
        return std::chrono::duration<double, std::milli>(end - start).count();
    };
    timed([] { testing::PressControlKeyWithoutScanCode(VK_NEXT); }, 2);  // warm-up
    const double first = timed([] { testing::PressControlKeyWithoutScanCode(VK_HOME); }, 1);
    std::vector<double> nexts;
    for (uint32_t page = 2; page <= 21; ++page)
        nexts.push_back(timed([] { testing::PressControlKeyWithoutScanCode(VK_NEXT); }, page));
    const uint32_t pages = window.grid->State().DWTOTALPAGE;
    const double last = timed([] { testing::PressControlKeyWithoutScanCode(VK_END); }, pages);
    testing::ModalScript script({
        [] { return ::FindWindowA(nullptr, "Goto Page") != nullptr; },
        [] {
            ::SetWindowTextA(::GetDlgItem(::FindWindowA(nullptr, "Goto Page"), WINGOTOPAGE::kIdGoto), "2500");
            return true;
        },
        [] { return testing::ClickControl(::FindWindowA(nullptr, "Goto Page"), WINGOTOPAGE::kIdOk); },
    });
    const double gotoPage =
        timed([] { testing::PressControlKeyWithoutScanCode(VK_F9); }, std::min<uint32_t>(2500, pages));
    std::nth_element(nexts.begin(), nexts.begin() + nexts.size() / 2, nexts.end());
    std::printf("%.2f %.2f %.2f %.2f %u\n", first, nexts[nexts.size() / 2], last, gotoPage, size);
    SetBrowserHttpLoader({});
    SetAppObject_(nullptr);
    if (!onePage) std::fprintf(stderr, "paged_grid_bench: a load left other rows than one page's\n");
    return onePage ? 0 : 1;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::RunPagedGridBench(); }
