/*
 * Tests the receipt windows that CETAKTOPUPFORM, CETAKDEDUCTFORM and CETAKMUTASIFORM open: a modal
 * window with Print and Close, where each Print asks "Preview?" and then previews, prints or does
 * nothing. Each test builds a ModalScript before the call; InReceipt finds the window by caption,
 * runs the given actions on it, then presses Close, and the flag seen records whether the window
 * showed at all. Answers to message boxes and to the print dialog are queued on seam in advance,
 * and PrintedPages reads what reached the printer since SetUp's ForgetPrintedJobs.
 */
#include "members/reports/receipt_entry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "link/records/history_table.h"
#include "members/reports/receipt_windows.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/shown_pixels.h"
#include "platform/report/preview_window.h"
#include "platform/report/report_printer.h"
#include "printed_pages.h"
#include "windows/app/app_object.h"
#include "report_test_fixture.h"

namespace brinsolate::testing {
namespace {

using report::testing::ForgetPrintedJobs;
using report::testing::PrintedPages;

class ReceiptWindows : public ReportTest {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        // Clearing earlier jobs makes PrintedPages count only what this test prints.
        ForgetPrintedJobs();
    }
    void TearDown() override { SetAppObject_(nullptr); }

    // Each call copies the fixture's member into a new object, so a test can change one without
    // touching another.
    std::shared_ptr<DBMEMBER> Member() const { return std::make_shared<DBMEMBER>(member); }
    // A fresh copy of the fixture's top-up each call; tests below change its amount or balance.
    std::shared_ptr<DBTOPUPDEDUCT> Operation() const { return std::make_shared<DBTOPUPDEDUCT>(topUp); }

    // Row i is dated 2024-03-i at 09:00, noted "Line i", with credit and balance 1000*i;
    // History(0) gives an empty table.
    static std::shared_ptr<BASMUTATION> History(int rows) {
        auto history = std::make_shared<BASMUTATION>();
        for (int i = 1; i <= rows; ++i) {
            history->APPEND();
            history->FIELDPUT("TANGGAL", Value(Date::FromYMD(2024, 3, i)));
            history->FIELDPUT("PUKUL", Value("09:00"));
            history->FIELDPUT("CATATAN", Value("Line " + std::to_string(i)));
            history->FIELDPUT("KREDIT", Value(1000.0 * i));
            history->FIELDPUT("SALDO", Value(1000.0 * i));
        }
        return history;
    }

    // Steps inside the receipt window (captioned `caption`), then Close; `seen` tells whether it opened.
    std::vector<ModalScript::Step> InReceipt(std::vector<std::function<void(HWND)>> actions,
                                             const char* caption = "Print") {
        // Shared by all the steps below, so the handle the first step finds is the one every later
        // step reads.
        auto window = std::make_shared<HWND>();
        std::vector<ModalScript::Step> steps{[=, this] {
            // The receipt window is modal: the active window once it shows.
            char text[64] = {};
            HWND active = ::GetActiveWindow();
            *window = active && ::GetWindowTextA(active, text, sizeof text) && std::string(text) == caption ? active
                                                                                                            : nullptr;
            // Once the window was found in any poll, seen stays true.
            seen = seen || *window != nullptr;
            // False until the window shows, so the actions never run against a null handle.
            return *window != nullptr;
        }};
        for (auto& action : actions)
            steps.push_back([=] {
                action(*window);
                return true;
            });
        // Close is always the last step, so the modal call can return.
        steps.push_back([=] { return ClickControl(*window, WINCETAK::kIdClose); });
        return steps;
    }

    static void PressPrint(HWND window) {
        ClickControl(window, WINCETAK::kIdPrint);
        // Checked right after the click, so a Print that closed the window fails here.
        EXPECT_TRUE(::IsWindow(window)) << "the window stays open after Print";
    }

    _APP app;
    // Set by InReceipt's first step; tests reset it before each call they check.
    bool seen = false;
};

TEST_F(ReceiptWindows, PrintTheReceiptsAndTheTickedLinesOfAStatement) {
    // One No per receipt below, so each Print prints.
    seam.AnswerMessageBoxes({IDNO, IDNO, IDNO});  // "Preview?" No: print
    {
        ModalScript script(InReceipt({[](HWND window) {
            EXPECT_EQ(TextOf(window, WINCETAK::kIdPrint), "&Print");
            EXPECT_EQ(TextOf(window, WINCETAK::kIdClose), "Clos&e");
            PressPrint(window);
        }}));
        EXPECT_TRUE(CETAKTOPUPFORM(nullptr, Member(), Operation()));
        EXPECT_TRUE(script.Finished());
    }
    {
        ModalScript script(InReceipt({PressPrint}));
        EXPECT_TRUE(CETAKDEDUCTFORM(nullptr, Member(), Operation()));
        EXPECT_TRUE(script.Finished());
    }
    {
        ModalScript script(InReceipt({PressPrint}));
        // Only rows 2 and 4 are ticked; the statement prints those lines and no others.
        EXPECT_TRUE(CETAKMUTASIFORM(nullptr, Member(), History(5), Array{Value(2), Value(4)}));
        EXPECT_TRUE(script.Finished());
    }
    ASSERT_EQ(seam.messageBoxes.size(), 3u);
    // Each of the three prints asked the same question first.
    for (const MessageBoxRequest& box : seam.messageBoxes) EXPECT_EQ(box.caption, "Preview?");

    // Three pages, one per print above, in the order printed.
    const std::vector<std::string> pages = PrintedPages(3);
    ASSERT_EQ(pages.size(), 3u);
    // Amounts print with dots for thousands and a comma before the decimals.
    for (const char* text : {"TOP UP RECEIPT", "Siti Rahayu", "Cash", "1.250.000,00", "1.750.000,50", "04/04/2024",
                             "10:20", "Counter top-up"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text << " in:\n" << pages[0];
    for (const char* text : {"DEDUCT RECEIPT", "Siti Rahayu", "1.250.000,00", "1.750.000,50"})
        EXPECT_NE(pages[1].find(text), std::string::npos) << text << " in:\n" << pages[1];
    EXPECT_NE(pages[2].find("TRANSACTION STATEMENT"), std::string::npos) << pages[2];
    for (const char* ticked : {"Line 2", "Line 4"}) EXPECT_NE(pages[2].find(ticked), std::string::npos) << pages[2];
    // The unticked lines must be absent.
    for (const char* other : {"Line 1", "Line 3", "Line 5"})
        EXPECT_EQ(pages[2].find(other), std::string::npos) << pages[2];
}

// Without the mouse: the window opens on Print, Enter prints, and Tab and
// Enter on Close close it.
TEST_F(ReceiptWindows, EnterOnTheFocusedButtonPrintsAndCloses) {
    // The one Enter on Print asks once; the Enter on Close asks nothing.
    seam.AnswerMessageBoxes({IDNO});  // "Preview?" No: print
    HWND window = nullptr;
    // The predicate reads window by reference, so it sees the handle stored by the first step.
    const auto focusOn = [&](int id) {
        return [&window, id] { return window && ::GetFocus() == ::GetDlgItem(window, id); };
    };
    // Focus starts on Print; Enter presses it, the question is answered No, then Tab moves the
    // focus to Close and Enter closes.
    ModalScript script({WaitUntil(
                            [&] {
                                window = ::GetActiveWindow();
                                return window && TextOf(window, WINCETAK::kIdPrint) == "&Print";
                            },
                            "the receipt window"),
                        WaitUntil(focusOn(WINCETAK::kIdPrint), "the focus on Print"),
                        [] { return PressKey(VK_RETURN); },
                        WaitUntil([&] { return seam.messageBoxes.size() == 1; }, "the print's question"),
                        [] { return PressKey(VK_TAB); }, WaitUntil(focusOn(WINCETAK::kIdClose), "the focus on Close"),
                        [] { return PressKey(VK_RETURN); }});
    EXPECT_TRUE(CETAKTOPUPFORM(nullptr, Member(), Operation()));
    EXPECT_TRUE(script.Finished());
    // One page: the single print.
    EXPECT_EQ(PrintedPages(1).size(), 1u);
}

// Without the mouse in the preview over the receipt window: Tab reaches the
// toolbar with its focus shown, Enter clicks the button with the focus, and
// Esc closes the preview alone, so the receipt can be printed again.
TEST_F(ReceiptWindows, ThePreviewTakesTabEnterAndEscWithoutClosingTheReceiptWindow) {
    using report::PreviewWindow;
    // Yes opens the preview on the first Print; No makes the second Print go to the printer.
    seam.AnswerMessageBoxes({IDYES, IDNO});                             // "Preview?" Yes, then No: print
    // The preview's Print asks for a printer; this answer names the default one and confirms.
    seam.printDialogScript.push_back([](PrintDialogRequest& request) {  // the preview's Print asks for the printer
        request.printerName = report::DefaultPrinterName();
        return true;
    });
    HWND receipt = nullptr, preview = nullptr;
    const auto focusOn = [&](int id) {
        return [&preview, id] { return preview && ::GetFocus() == ::GetDlgItem(preview, id); };
    };
    // Print's pixels before it has the focus, to compare with once it has.
    std::unique_ptr<ShownPixels> printUnfocused;
    // After Esc the receipt window is active again with its Print still focused, so the next Enter
    // asks the question again and the No prints.
    ModalScript script(
        {WaitUntil(
             [&] {
                 receipt = ::GetActiveWindow();
                 return receipt && TextOf(receipt, WINCETAK::kIdPrint) == "&Print";
             },
             "the receipt window"),
         [] { return PressKey(VK_RETURN); },
         WaitUntil(
             [&] {
                 // The preview is found by its caption, the form's name.
                 preview = ::FindWindowA(nullptr, "Form TopUp");
                 return preview && ::GetActiveWindow() == preview;
             },
             "the preview"),
         [&] {
             // Captured while the focus is elsewhere, before the first Tab reaches the toolbar.
             printUnfocused = std::make_unique<ShownPixels>(::GetDlgItem(preview, PreviewWindow::kPrint));
             return PressKey(VK_TAB);
         },
         // One page at the whole page: the first button that works is Zoom in.
         WaitUntil(focusOn(PreviewWindow::kZoomIn), "the focus on Zoom in"), [] { return PressKey(VK_TAB); },
         WaitUntil(focusOn(PreviewWindow::kPrint), "the focus on Print"),
         [&] {
             HWND print = ::GetDlgItem(preview, PreviewWindow::kPrint);
             // Focus cues must not be hidden on the preview's Print.
             EXPECT_FALSE(::SendMessageA(print, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
             const ShownPixels focused(print);
             int changed = 0;
             for (int y = 0; y < focused.Height(); ++y)
                 for (int x = 0; x < focused.Width(); ++x) changed += focused.At(x, y) != printUnfocused->At(x, y);
             // More than 20 pixels must differ between the focused and the unfocused Print.
             EXPECT_GT(changed, 20) << "the focus shows on Print";
             return PressKey(VK_RETURN);
         },
         WaitUntil([&] { return seam.printDialogs.size() == 1; }, "Enter clicked Print"),
         [&] {
             // Over the preview, which has the focus back after it.
             EXPECT_EQ(seam.printDialogs[0].owner, reinterpret_cast<uintptr_t>(preview));
             // Esc goes to the preview, which must close without the receipt window.
             return PressKey(VK_ESCAPE);
         },
         WaitUntil([&] { return !::IsWindow(preview); }, "the preview closed"),
         WaitUntil([&] { return ::GetActiveWindow() == receipt; }, "the receipt window back"),
         [] { return PressKey(VK_RETURN); },
         WaitUntil([&] { return seam.messageBoxes.size() == 2; }, "the second print's question"),
         [&] { return ClickControl(receipt, WINCETAK::kIdClose); }});
    EXPECT_TRUE(CETAKTOPUPFORM(nullptr, Member(), Operation()));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(PrintedPages(2).size(), 2u) << "printed from the preview, then again from the receipt window";
}

TEST_F(ReceiptWindows, OpenOnlyWhenThereIsSomethingToPrint) {
    // One call, and whether it should open the receipt window.
    struct OpenCase {
        const char* what;
        std::function<bool()> open;
        bool opens;
    };
    // A copy of the top-up with FNILAI set to the amount given.
    auto without = [this](double amount) {
        auto operation = Operation();
        operation->FNILAI = amount;
        return operation;
    };
    // Every call returns true whether or not it opened a window: zero, a negative amount, no
    // member and an empty history keep it shut, while 0.01 opens it.
    const OpenCase cases[] = {
        {"zero amount", [&] { return CETAKTOPUPFORM(nullptr, Member(), without(0)); }, false},
        {"negative amount", [&] { return CETAKDEDUCTFORM(nullptr, Member(), without(-5)); }, false},
        {"no member", [&] { return CETAKTOPUPFORM(nullptr, nullptr, Operation()); }, false},
        {"empty history", [&] { return CETAKMUTASIFORM(nullptr, Member(), History(0), {}); }, false},
        {"amount above zero", [&] { return CETAKDEDUCTFORM(nullptr, Member(), without(0.01)); }, true},
    };
    for (const OpenCase& c : cases) {
        // Reset for each case, with a new script each time, since a shut window leaves the
        // script's steps unrun.
        seen = false;
        ModalScript script(InReceipt({}));
        EXPECT_TRUE(c.open()) << c.what;
        EXPECT_EQ(seen, c.opens) << c.what;
    }

    // Without the form files the receipts stay shut; the statement opens and Print says what is missing.
    const std::string emptyFolder = workstation + "\\NoForms";
    std::filesystem::create_directories(emptyFolder);
    // The report folder points at the empty folder for the rest of this test.
    DIR_REPORT_SET(emptyFolder);
    seen = false;
    {
        ModalScript script(InReceipt({}));
        EXPECT_TRUE(CETAKTOPUPFORM(nullptr, Member(), Operation()));
        // The top-up receipt does not open without its form file.
        EXPECT_FALSE(seen);
    }
    // Declared at test scope, this script lives to the end of the test.
    ModalScript script(InReceipt({PressPrint}));
    EXPECT_TRUE(CETAKMUTASIFORM(nullptr, Member(), History(2), {}));
    EXPECT_TRUE(seen);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // The box names the missing form under the new report folder.
    EXPECT_EQ(seam.messageBoxes[0].text, "Missing file : " + emptyFolder + "\\Form Mutation.rp3 !");
    EXPECT_TRUE(std::filesystem::exists(RepDb() + "R_PAYMEX.DBF")) << "the tables were written first";
}

TEST_F(ReceiptWindows, CancelOrAFailedTableLeavesTheWindowOpenWithNothingPrinted) {
    // Under Language 1 the window is captioned "Cetak", passed to InReceipt below.
    Language indonesian(1);
    auto operation = Operation();
    // Only one answer: the second Print fails before it asks.
    seam.AnswerMessageBoxes({IDCANCEL});
    ModalScript script(InReceipt({PressPrint,
                                  [&](HWND window) {
                                      // The first Print wrote the table even though Cancel printed
                                      // nothing.
                                      EXPECT_TRUE(std::filesystem::exists(RepDb() + "R_PAYTOP.DBF"));
                                      // The window was given this same shared object, so the
                                      // second Print reads the new balance.
                                      operation->FSALDO = 1e12;  // too wide for its field
                                      PressPrint(window);
                                  }},
                                 "Cetak"));
    EXPECT_TRUE(CETAKTOPUPFORM(nullptr, Member(), operation));
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(seam.messageBoxes.size(), 2u) << "the question, then the writer's box and no question";
    EXPECT_EQ(seam.messageBoxes[0].caption, "Preview?");
    // The writer's box names the field that did not fit.
    EXPECT_NE(seam.messageBoxes[1].text.find("SALDO"), std::string::npos) << seam.messageBoxes[1].text;
    // The failed write leaves no R_PAYTOP.DBF behind, though the first Print had made one.
    EXPECT_FALSE(std::filesystem::exists(RepDb() + "R_PAYTOP.DBF"));
}

}  // namespace
}  // namespace brinsolate::testing
