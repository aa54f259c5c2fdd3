/*
 * Serves the member's card to a look-up, drives the receipt window and runs server requests for
 * the afternoon's steps. ServeCard watches the look-up window come and then go.
 * PrintFromReceiptWindow clicks Print in a window that ReceiptWindow found, answers a preview
 * question if one comes, reads the printed pages back, and then has CloseReceiptWindow find the
 * window again and close it. AsOperator binds the server client to an address and operator ahead
 * of the caller's bash commands.
 */
#include "day_afternoon_steps.h"

#include "printed_pages.h"
#include "screen.h"
#include "unix_command.h"

namespace brinsolate::day {
namespace {

// The receipt window's picture buttons, as its template numbers them.
constexpr int kReceiptPrint = 101, kReceiptClose = 102;

bool HasShownEnabled(const Program& app, const std::string& caption) {
    for (HWND shown : TopWindows(app.Id()))
        if (::IsWindowEnabled(shown) && TextOf(shown) == caption) return true;
    return false;
}

}  // namespace

bool ServeCard(const Program& app, const reader_sim::CardFolder& cards, const std::string& card,
               const std::string& caption) {
    // When the named card is not the one lying there and PresentCard answers anything non-empty,
    // no window is watched and the answer is FALSE.
    if (cards.PresentCardName() != card && !cards.PresentCard(card).empty()) return false;
    // A card already lying there is read at once: the window may come and go
    // before it is seen.
    WaitFor([&] { return HasShownEnabled(app, caption); }, 2000);
    // Only this wait decides the answer; the first one's outcome is ignored.
    return WaitFor([&] { return !HasShownEnabled(app, caption); });
}

HWND ReceiptWindow(const Program& app) {
    HWND receipt = nullptr;
    WaitFor([&] {
        for (HWND window : TopWindows(app.Id())) {
            const std::string caption = TextOf(window);
            // The receipt window is accepted under either of its two captions, and only while it
            // takes input.
            if (::IsWindowEnabled(window) && (caption == "Print" || caption == "Cetak")) {
                receipt = window;
                return true;
            }
        }
        return false;
    });
    if (receipt) Activate(receipt);
    return receipt;
}

std::vector<std::string> PrintFromReceiptWindow(const Program& app, HWND receipt) {
    // Earlier jobs are forgotten first, so the pages read back below belong to this print alone.
    report::testing::ForgetPrintedJobs();
    HWND print = Child(receipt, kReceiptPrint);
    if (!print) return {};
    Click(print);
    // A form kept as "ask" asks whether to preview it: No prints.
    if (HWND question = app.Box(2000)) {
        if (Program::BoxText(question).find("preview") != std::string::npos ||
            Program::BoxText(question).find("menampilkan") != std::string::npos)
            app.AnswerBox("No");
    }
    std::vector<std::string> pages = report::testing::PrintedPages(1);
    // The window is looked up anew rather than reusing `receipt`.
    CloseReceiptWindow(app);
    return pages;
}

void CloseReceiptWindow(const Program& app) {
    if (HWND receipt = ReceiptWindow(app)) Click(Child(receipt, kReceiptClose));
}

std::optional<std::string> AsOperator(const std::string& address, const std::string& operatorId,
                                      const std::string& commands) {
    // The address and operator go through ShellWord, but `commands` is spliced in unquoted, so it
    // runs as bash text after the client script is sourced.
    return RunUnix("export SERVER=" + ShellWord(address) + " USERID=" + ShellWord(operatorId) +
                       " CABANG=1 COMPUTER=COUNTERDAY; source " + ShellWord(BRI_DAY_SERVER_CLIENT) + "; " + commands,
                   120);
}

}  // namespace brinsolate::day
