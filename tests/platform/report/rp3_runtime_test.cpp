/*
 * Drives the report runtime end to end under GoogleTest. The fixture loads a form from the PayRep
 * folder under the working directory, writes its work tables into a scratch folder, and repoints
 * every table the form names at that folder before printing or previewing. RecordingServices
 * records message boxes and print dialogs and answers the dialogs from a script, so each test
 * checks both what the runtime refused and what reached the printer, read back through
 * PrintedPages. Preview tests build a ModalScript first, whose steps act on the modal preview
 * window during PREVIEWREPORT.
 */
#include "platform/report/rp3_runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/gui/testing/modal_script.h"
#include "platform/report/preview_window.h"
#include "platform/report/report_printer.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "printed_pages.h"
#include "work_tables.h"

namespace brinsolate {
namespace {

using report::PreviewWindow;
using report::testing::ForgetPrintedJobs;
using report::testing::HistoryLine;
using report::testing::PrintedPages;

// The form name becomes the file name as it stands, spaces included, so "Form TopUp" reads
// <working directory>/PayRep/Form TopUp.rp3.
std::string FormPath(const std::string& name) {
    return (std::filesystem::current_path() / "PayRep" / (name + ".rp3")).string();
}

// Points a table, its children and theirs at `folder`, keeping each file's name.
void PointAt(RP3RUNTIME& runtime, const std::string& table, const std::string& folder) {
    // Only the part after the last backslash is kept. With no backslash, find_last_of gives npos
    // and npos + 1 wraps to 0, so the whole name is kept. Empty attributes are skipped, so a table
    // without an index file does not get the bare folder as its index. `folder` must end with a
    // separator.
    for (int attribute : {RP3RUNTIME::kDataFile, RP3RUNTIME::kIndexFile}) {
        const std::string file = runtime.GETTABLESTRINGATTRIBUTE(1, table, attribute);
        if (!file.empty())
            runtime.SETTABLESTRINGATTRIBUTE(1, table, attribute, folder + file.substr(file.find_last_of('\\') + 1));
    }
    // The recursion stops at a table whose child list is empty, such as the last table in the
    // chain the first test reads.
    for (const std::string& child :
         report::SplitTableList(runtime.GETTABLESTRINGATTRIBUTE(1, table, RP3RUNTIME::kChildTables)))
        PointAt(runtime, child, folder);
}

// Members are destroyed in reverse order: the runtime first, then the recording services, and the
// scratch folder last.
class ReportRuntime : public ::testing::Test {
protected:
    // A runtime with the shipped form loaded and its tables in `folder`.
    void Load(const std::string& form, const std::string& folder) {
        // The embedding has to exist before LOADREPORT. Without it the load fails with a "not
        // embedded" message, as the load test shows.
        ASSERT_TRUE(runtime.CREATEEMBEDDING("ReportPro.Runtime"));
        ASSERT_TRUE(runtime.LOADREPORT(FormPath(form)));
        // The caption and message become the names of the windows shown while printing, and the
        // window-hook test checks them.
        runtime.PRINTCAPTION(form);
        runtime.PRINTMESSAGE("In Progress...");
        // With "Y" a print goes straight to the default printer with no dialog. The printer-dialog
        // test switches this back to "N".
        runtime.SETREPORTSTRINGATTRIBUTE(RP3RUNTIME::kPrintWithoutAsking, "Y");
        // Repointing starts from the main table of section 1 and walks down through its children.
        PointAt(runtime, runtime.GETSECTIONSTRINGATTRIBUTE(1, RP3RUNTIME::kMainTable), folder);
    }

    // The work tables of a receipt or a statement, in the test's folder.
    std::string ReceiptTables(bool deduct) {
        const std::string& folder = temp.Folder();
        report::testing::WriteKontro(folder);
        // The empty Receipt takes the defaults from work_tables.h, and those are the texts the
        // print tests look for on the page.
        report::testing::WriteReceipt(folder, {}, deduct);
        return folder;
    }

    std::string StatementTables(int lines) {
        const std::string& folder = temp.Folder();
        report::testing::WriteKontro(folder);
        std::vector<HistoryLine> history;
        // Line i gets credit and balance 1000 × i with no debit, so with 70 lines the last balance
        // is 70000, printed as "70.000,00".
        for (int i = 1; i <= lines; ++i)
            history.push_back({1001, "20240401", "09:00", "Line " + std::to_string(i), 0, 1000.0 * i, 1000.0 * i});
        report::testing::WriteStatement(folder, 1001, history);
        return folder;
    }

    // Clearing earlier jobs means PrintedPages(n) only sees jobs printed by this test.
    void SetUp() override { ForgetPrintedJobs(); }

    const testing::ScratchFolder temp{"report"};
    RecordingServices seam;
    RP3RUNTIME runtime{nullptr};
};

// No work tables are written and nothing is repointed, so every answer comes from the form file as
// it is shipped.
TEST_F(ReportRuntime, AnswersAndRepointsTheTablesOfTheFormDownToTheChildOfAChild) {
    ASSERT_TRUE(runtime.CREATEEMBEDDING("ReportPro.Runtime"));
    ASSERT_TRUE(runtime.LOADREPORT(FormPath("Form Mutation")));
    EXPECT_EQ(runtime.GETSECTIONSTRINGATTRIBUTE(1, 12014), "R_KONTRO");
    // Attribute 1012 links R_KONTRO to R_PAYMUT to R_PAYMEX and is empty on R_PAYMEX. That is the
    // depth PointAt has to reach.
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_KONTRO", 1012), "R_PAYMUT");
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMUT", 1012), "R_PAYMEX");
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMEX", 1012), "");
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMEX", 1007), "C:\\Temp_Pay\\Rep_DB\\R_PAYMEX.DBF");
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMEX", 1003), "C:\\Temp_Pay\\Rep_DB\\R_PAYMEX.CDX");
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMUT", 1003), "");

    // The lower-case table name is accepted, so names are matched without regard to case.
    EXPECT_TRUE(runtime.SETTABLESTRINGATTRIBUTE(1, "r_paymex", 1007, "D:\\Data\\R_PAYMEX.DBF"));
    EXPECT_TRUE(runtime.SETTABLESTRINGATTRIBUTE(1, "R_PAYMEX", 1003, "D:\\Data\\R_PAYMEX.CDX"));
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMEX", 1007), "D:\\Data\\R_PAYMEX.DBF");
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMEX", 1003), "D:\\Data\\R_PAYMEX.CDX");
    // Changing the child's file leaves its parent's file as it was.
    EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, "R_PAYMUT", 1007), "C:\\Temp_Pay\\Rep_DB\\R_PAYMUT.DBF");

    // What the runtime does not have is refused, not invented.
    EXPECT_FALSE(runtime.SETTABLESTRINGATTRIBUTE(1, "R_PAYMEX", 1012, "R_OTHER"));
    // An unknown table, a section other than 1, and report attributes the runtime lacks are all
    // refused, and reads of them come back empty.
    EXPECT_FALSE(runtime.SETTABLESTRINGATTRIBUTE(1, "R_NONE", 1007, "x"));
    EXPECT_FALSE(runtime.SETTABLESTRINGATTRIBUTE(2, "R_PAYMEX", 1007, "x"));
    EXPECT_EQ(runtime.GETSECTIONSTRINGATTRIBUTE(2, 12014), "");
    EXPECT_FALSE(runtime.SETREPORTINTATTRIBUTE(11003, 2));
    EXPECT_FALSE(runtime.SETREPORTSTRINGATTRIBUTE(11017, "Y"));

    // Once CLOSE runs, reads come back empty instead of answering from the closed form. No step of
    // this test showed a message box.
    runtime.CLOSE();
    EXPECT_FALSE(runtime.ISVALID());
    EXPECT_EQ(runtime.GETSECTIONSTRINGATTRIBUTE(1, 12014), "");
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(ReportRuntime, LoadsAWellFormedFormAndReportsWhyAnotherCannotBeUsed) {
    const std::string& folder = temp.Folder();
    std::ofstream(folder + "bad.rp3") << "RP3 1\nMAIN A\nTABLE A\nFILE \"a.dbf\"\nEND\nHEADER 10\nCIRCLE 1 2 3\nEND\n";

    // Without an embedding, even a good form is refused, with exactly one message.
    EXPECT_FALSE(runtime.LOADREPORT(FormPath("Form TopUp")));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find("not embedded"), std::string::npos);

    // Only the named runtime embeds, and the name is compared without case.
    EXPECT_FALSE(runtime.CREATEEMBEDDING("Other.Runtime"));
    ASSERT_TRUE(runtime.CREATEEMBEDDING("reportpro.runtime"));
    struct Case {
        std::string file;
        const char* error;
    };
    // A failed load leaves ISVALID false and the good form at the end makes it true again, so
    // validity always follows the latest load.
    const Case cases[] = {
        {folder + "bad.rp3", "bad.rp3, line 7: unknown band element \"CIRCLE\""},
        {folder + "missing.rp3", "missing.rp3 cannot be opened"},
        {FormPath("Form TopUp"), nullptr},
    };
    for (const Case& c : cases) {
        // Clearing before each load makes the message count belong to that load alone.
        seam.messageBoxes.clear();
        EXPECT_EQ(runtime.LOADREPORT(c.file), c.error == nullptr) << c.file;
        EXPECT_EQ(runtime.ISVALID(), c.error == nullptr) << c.file;
        if (!c.error) {
            EXPECT_TRUE(seam.messageBoxes.empty());
            continue;
        }
        ASSERT_EQ(seam.messageBoxes.size(), 1u) << c.file;
        EXPECT_NE(seam.messageBoxes[0].text.find(c.error), std::string::npos) << seam.messageBoxes[0].text;
        EXPECT_EQ(seam.messageBoxes[0].caption, "Report");
    }
}

// The names of the windows made on this thread while it lives.
class WindowsMade {
public:
    // The hook only sees windows made on this thread. current_ lets the static callback find the
    // instance, so only one WindowsMade can be live at a time. Copying is deleted because the
    // destructor unhooks the handle it owns.
    WindowsMade() {
        current_ = this;
        hook_ = ::SetWindowsHookExA(WH_CBT, Record, nullptr, ::GetCurrentThreadId());
    }
    ~WindowsMade() {
        ::UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    WindowsMade(const WindowsMade&) = delete;
    WindowsMade& operator=(const WindowsMade&) = delete;

    std::vector<std::string> names;

private:
    // Only window creation is recorded. A null name or an integer resource in place of a name is
    // skipped because it is not text. The call is always passed on to the next hook.
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const char* name = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszName;
            if (name && !IS_INTRESOURCE(name)) current_->names.push_back(name);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline WindowsMade* current_ = nullptr;
    HHOOK hook_ = nullptr;
};

TEST_F(ReportRuntime, PrintsAReceiptOnTheDefaultPrinter) {
    Load("Form TopUp", ReceiptTables(/*deduct=*/false));
    {
        // The inner scope limits the hook to the print call.
        WindowsMade made;
        ASSERT_TRUE(runtime.PRINTREPORT());
        EXPECT_THAT(made.names, ::testing::IsSupersetOf({"Form TopUp", "In Progress..."}))
            << "the print caption and message are shown while it prints";
    }
    EXPECT_TRUE(seam.messageBoxes.empty());
    EXPECT_TRUE(seam.printDialogs.empty()) << "11016 \"Y\" prints without asking";

    // One job holding one page. The amounts 1250000 and 1750000.5 appear as "1.250.000,00" and
    // "1.750.000,50", and the date "20240404" as "04/04/2024".
    const std::vector<std::string> pages = PrintedPages(1);
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"Koperasi Sejahtera", "Cabang Dago", "TOP UP RECEIPT", "Operator", "Budi Santoso",
                             "Member name", "Siti Rahayu", "M-1001", "Payment type", "Cash", "Top-up amount",
                             "1.250.000,00", "New balance", "1.750.000,50", "04/04/2024", "10:20", "Counter top-up"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text << " in:\n" << pages[0];
}

TEST_F(ReportRuntime, PrintsTheNumberOfCopiesAsked) {
    Load("Form Deduct", ReceiptTables(/*deduct=*/true));
    // Three copies and then 0, which still prints one. Reading two jobs gives 3 + 1 = 4 pages.
    ASSERT_TRUE(runtime.SETREPORTINTATTRIBUTE(11002, 3));
    ASSERT_TRUE(runtime.PRINTREPORT());
    ASSERT_TRUE(runtime.SETREPORTINTATTRIBUTE(11002, 0));  // still one copy
    ASSERT_TRUE(runtime.PRINTREPORT());

    const std::vector<std::string> pages = PrintedPages(2);
    ASSERT_EQ(pages.size(), 4u);
    for (const std::string& page : pages) {
        EXPECT_NE(page.find("DEDUCT RECEIPT"), std::string::npos) << page;
        EXPECT_NE(page.find("1.250.000,00"), std::string::npos) << page;
    }
}

TEST_F(ReportRuntime, CarriesALongStatementOverPages) {
    // Seventy history lines are more than one page holds.
    Load("Form Mutation", StatementTables(70));
    ASSERT_TRUE(runtime.PRINTREPORT());

    const std::vector<std::string> pages = PrintedPages(1);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("TRANSACTION STATEMENT"), std::string::npos);
    EXPECT_NE(pages[0].find("Line 1\n"), std::string::npos) << pages[0];
    EXPECT_EQ(pages[0].find("Line 70"), std::string::npos);
    EXPECT_NE(pages[1].find("TRANSACTION STATEMENT (continued)"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("Line 70"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("Closing balance"), std::string::npos) << pages[1];
    // The closing balance is the last line's balance, 70 × 1000.
    EXPECT_NE(pages[1].find("70.000,00"), std::string::npos) << pages[1];
}

TEST_F(ReportRuntime, ReportsATableThatCannotBeReadAndPrintsNothing) {
    const std::string folder = ReceiptTables(/*deduct=*/false);
    // The file is removed after it is written, and Load still points R_PAYTOP at it.
    std::filesystem::remove(folder + "R_PAYTOP.DBF");
    Load("Form TopUp", folder);
    EXPECT_FALSE(runtime.PRINTREPORT());
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find("Table R_PAYTOP cannot be read"), std::string::npos)
        << seam.messageBoxes[0].text;
    // The preview fails the same way and adds its own message, so every attempt reports.
    EXPECT_FALSE(runtime.PREVIEWREPORT());
    EXPECT_EQ(seam.messageBoxes.size(), 2u);
}

TEST_F(ReportRuntime, AsksForThePrinterUnlessToldToPrintWithoutAsking) {
    Load("Form TopUp", ReceiptTables(/*deduct=*/false));
    runtime.SETREPORTSTRINGATTRIBUTE(RP3RUNTIME::kPrintWithoutAsking, "N");
    runtime.SETREPORTINTATTRIBUTE(RP3RUNTIME::kCopies, 2);
    // The first scripted answer cancels the dialog. The second picks the default printer and one
    // copy.
    seam.printDialogScript.push_back([](PrintDialogRequest&) { return false; });
    seam.printDialogScript.push_back([](PrintDialogRequest& request) {
        request.printerName = report::DefaultPrinterName();
        request.copies = 1;
        return true;
    });
    EXPECT_FALSE(runtime.PRINTREPORT()) << "cancelled";
    EXPECT_TRUE(runtime.PRINTREPORT());
    ASSERT_EQ(seam.printDialogs.size(), 2u);
    EXPECT_EQ(seam.printDialogs[0].copies, 2) << "the dialog offers the report's copies";
    // The dialog offered two copies, but one was chosen and one page printed, so the dialog's
    // choice wins over the report's.
    EXPECT_EQ(PrintedPages(1).size(), 1u) << "the chosen printer and copies";
}

// The preview shows what prints: page by page, zoomed, and its Print button prints it.
TEST_F(ReportRuntime, PreviewsAStatementWithPagesZoomAndPrint) {
    Load("Form Mutation", StatementTables(70));
    // The preview's Print button goes through the print dialog, and this scripted answer picks the
    // default printer.
    seam.printDialogScript.push_back([](PrintDialogRequest& request) {
        request.printerName = report::DefaultPrinterName();
        return true;
    });
    HWND preview = nullptr;
    auto text = [&](int id) { return testing::TextOf(preview, id); };
    auto enabled = [&](int id) { return ::IsWindowEnabled(::GetDlgItem(preview, id)) != FALSE; };
    // The preview is found by its window title, which is the caption Load set.
    testing::ModalScript script({
        [&] { return (preview = ::FindWindowA(nullptr, "Form Mutation")) != nullptr; },
        [&] {
            EXPECT_EQ(text(PreviewWindow::kPageText), "Page 1 of 2");
            EXPECT_EQ(text(PreviewWindow::kZoomText), "Whole page");
            EXPECT_FALSE(enabled(PreviewWindow::kPrevious));
            // The page is drawn: its lines are black on the white paper.
            HWND canvas = ::GetDlgItem(preview, PreviewWindow::kCanvas);
            ::UpdateWindow(canvas);
            RECT area;
            ::GetClientRect(canvas, &area);
            HDC dc = ::GetDC(canvas);
            int dark = 0;
            // Every second pixel in each direction is read, a quarter of the canvas. Finding more
            // than 20 pure black pixels shows lines were drawn on the page and it is not blank
            // paper.
            for (int y = 0; y < area.bottom; y += 2)
                for (int x = 0; x < area.right; x += 2) dark += ::GetPixel(dc, x, y) == RGB(0, 0, 0);
            ::ReleaseDC(canvas, dc);
            EXPECT_GT(dark, 20);
            return true;
        },
        [&] { return testing::ClickControl(preview, PreviewWindow::kNext); },
        [&] {
            EXPECT_EQ(text(PreviewWindow::kPageText), "Page 2 of 2");
            EXPECT_FALSE(enabled(PreviewWindow::kNext));
            // Home goes back to the first page.
            return testing::PressKey(VK_HOME);
        },
        [&] {
            EXPECT_EQ(text(PreviewWindow::kPageText), "Page 1 of 2");
            // From whole page, one zoom step in shows 50%, and that enables zoom out.
            return testing::ClickControl(preview, PreviewWindow::kZoomIn);
        },
        [&] {
            EXPECT_EQ(text(PreviewWindow::kZoomText), "50%");
            EXPECT_TRUE(enabled(PreviewWindow::kZoomOut));
            return testing::ClickControl(preview, PreviewWindow::kPrint);
        },
        [&] { return testing::ClickControl(preview, PreviewWindow::kClose); },
    });
    EXPECT_TRUE(runtime.PREVIEWREPORT());
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(::IsWindow(preview));
    // The Print button printed both statement pages as one job.
    EXPECT_EQ(PrintedPages(1).size(), 2u);
}

TEST_F(ReportRuntime, TakesItsOwnTextsFromTheLanguageLibrary) {
    const std::string library = (std::filesystem::current_path() / "RPIND309.DLL").string();
    Load("Form TopUp", ReceiptTables(/*deduct=*/false));
    // No library exists at this path in the scratch folder, so the call fails. The library next to
    // the working directory loads.
    EXPECT_FALSE(runtime.SETLANGUAGEDLL(temp.Folder() + "RPIND309.DLL"));
    ASSERT_TRUE(runtime.SETLANGUAGEDLL(library));

    HWND preview = nullptr;
    testing::ModalScript script({
        [&] { return (preview = ::FindWindowA(nullptr, "Form TopUp")) != nullptr; },
        [&] {
            EXPECT_EQ(testing::TextOf(preview, PreviewWindow::kPrint), "Cetak");
            EXPECT_EQ(testing::TextOf(preview, PreviewWindow::kPageText), "Halaman 1 dari 1");
            EXPECT_EQ(testing::TextOf(preview, PreviewWindow::kZoomText), "Satu halaman");
            return testing::PressKey(VK_ESCAPE);
        },
    });
    EXPECT_TRUE(runtime.PREVIEWREPORT());
    EXPECT_TRUE(script.Finished());

    // The data file is repointed at a file that does not exist, so the print fails. Its message
    // box caption also comes from the loaded library and is no longer "Report".
    runtime.SETTABLESTRINGATTRIBUTE(1, "R_PAYTOP", RP3RUNTIME::kDataFile, temp.Folder() + "NONE.DBF");
    EXPECT_FALSE(runtime.PRINTREPORT());
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Laporan");
}

}  // namespace
}  // namespace brinsolate
