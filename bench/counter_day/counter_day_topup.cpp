/*
 * Prepares and times one counter top-up, driven from outside the program. PrepareTopUpMember runs
 * before the program starts: it switches the scope's card key setting, adds a member and gives it
 * a card serial through the server pages, then writes the member id onto a simulated reader card
 * and presents it. TimeTopUp then clicks through the main window, the top-up dialog, the success
 * box and the receipt's print question. It times from the Save click until the printer folder
 * holds one more complete PDF.
 */
#include "counter_day_topup.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "../run_timing.h"
#include "live_server.h"
#include "reader/card_folder.h"
#include "screen.h"
#include "link/server/answer_kind.h"
#include "link/server/server_session.h"
#include "unix_command.h"

namespace brinsolate::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTopUpAmount = 125, kTopUpSave = 128;  // the booking dialog's template
constexpr int kReceiptPrint = 101, kReceiptClose = 102;
constexpr reader_sim::Uid kTopUpCardUid = {0x5E, 0x11, 0xC0, 0x7A};
constexpr const char* kTopUpCardSerial = "5E11C07A";
constexpr const char* kTopUpCardName = "topup";

const reader_sim::CardFolder& TopUpCards() {
    // Built once, on the first call, over the program folder's Cards subfolder, and shared by the
    // steps below.
    static const reader_sim::CardFolder folder(day::Program::Folder() + "\\Cards");
    return folder;
}

std::string PdfFolder() { return day::WindowsPath(day::Environment("BRI_PRINTED_PDF_FOLDER")); }

// Counts only PDFs that carry the end marker, so a file still being written is left out; an
// unreadable folder counts zero.
int PrintedPdfs() {
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((PdfFolder() + "\\*.pdf").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        std::ifstream file(PdfFolder() + "\\" + found.cFileName, std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Only the last 64 bytes are searched: for a 1000-byte file the search starts at 936, and
        // a file of 64 bytes or fewer is searched whole.
        count += all.find("%%EOF", all.size() > 64 ? all.size() - 64 : 0) != std::string::npos;  // written whole
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return count;
}

template <typename Done>
bool WaitQuickly(Done done, int milliseconds = 30000) {
    const auto start = Clock::now();
    while (!done()) {
        if (Clock::now() - start > std::chrono::milliseconds(milliseconds)) return false;
        ::Sleep(5);
    }
    return true;
}

// Always false, so a caller can log, screenshot and fail in one return.
bool Say(const char* what) {
    std::fprintf(stderr, "top-up: %s\n", what);
    day::Screenshot("bench-top-up");
    return false;
}

}  // namespace

bool PrepareTopUpMember(const std::string& scope) {
    if (testing::SwitchSettings(scope, "acr120code=") != "Ok:1") return Say("the card key was not switched");
    NewSession("COUNTERBENCH");
    testing::LogIn(Session(), scope);
    const std::string added =
        testing::PostForm(Session(), "/jsphp/pelangedit.php", testing::NewMemberForm("B-1", "Bench Member"));
    if (!IsOkAnswer(added)) return Say(("the member was refused: " + added).c_str());
    const int id = std::stoi(added.substr(3));
    if (testing::PostForm(Session(), "/jsphp/pelangedit2.php",
                          {{"id", Value(id)}, {"serial", Value(kTopUpCardSerial)}}) != "Ok:" + std::to_string(id))
        return Say("the card was not given");
    const reader_sim::CardFolder& cards = TopUpCards();
    // An empty result from the card folder means success, here and at PresentCard.
    if (!cards.CreateFactoryCard(kTopUpCardName, kTopUpCardUid).empty()) return Say("the card was not made");
    std::optional<reader_sim::CardImage> card = cards.LoadCard(kTopUpCardName);
    uint8_t block[16] = {};
    // The id goes in little-endian in the first four bytes and the rest stays zero: id 258 gives
    // 02 01 00 00.
    for (int i = 0; i < 4; ++i) block[i] = uint8_t(uint32_t(id) >> (8 * i));
    if (!card) return Say("the card was not read back");
    card->WriteBlock(41, block);  // the member's record: sector 10, block 1
    return (cards.SaveCard(kTopUpCardName, *card) && cards.PresentCard(kTopUpCardName).empty()) ||
           Say("the card was not laid on the reader");
}

std::optional<double> TimeTopUp(const day::Program& app) {
    HWND main = nullptr;
    for (HWND window : day::TopWindows(app.Id()))
        if (day::ChildWithText(window, "Top Up")) main = window;
    if (!main) return Say("no main window"), std::nullopt;
    day::Click(day::ChildWithText(main, "Top Up"));
    HWND booking = app.Window("Top Up");
    if (!booking) return Say("no top-up window"), std::nullopt;
    day::TypeInto(day::Child(booking, kTopUpAmount), "50000");
    // Counted before Save, so the wait below looks for a finished PDF beyond these.
    const int printed = PrintedPdfs();
    HWND save = day::Child(booking, kTopUpSave);
    const auto start = Clock::now();
    day::Click(save);
    if (app.AnswerBox("OK") != "Data successfully recorded !") return Say("no success box"), std::nullopt;
    HWND receipt = app.Window("Print");
    if (!receipt) return Say("no receipt window"), std::nullopt;
    day::Click(day::Child(receipt, kReceiptPrint));
    if (app.AnswerBox("No").empty()) return Say("no preview question"), std::nullopt;  // No: print
    if (!WaitQuickly([&] { return PrintedPdfs() > printed; })) return Say("no PDF"), std::nullopt;
    const double milliseconds = Milliseconds(start, Clock::now());
    day::Click(day::Child(receipt, kReceiptClose));
    // Waits up to 10 s for the dialog to close; a timeout does not fail the run.
    WaitQuickly([&] { return !::IsWindow(booking); }, 10000);
    return milliseconds;
}

}  // namespace brinsolate::bench
