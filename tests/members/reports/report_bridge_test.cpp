/*
 * These tests drive RP3CETAK, which returns kReportPrint, kReportPreview, kReportCancelled or
 * kReportFailed for a report form, and check how it picks its target, asks its preview question
 * and fails. The fixture's seam answers and records every message box. Each test starts from a
 * header table made by KONTROCREATE and a top-up receipt table made by PAYTOPCREATE, so the "Form
 * TopUp" form has data to load. Registry values under the form's key set the target ("PrintTo")
 * and the copies ("NumberCopies") and are written before each call. Previews are closed by
 * ModalScript steps that find the window by its caption and click its Close button.
 */
#include "members/reports/report_bridge.h"
#include "members/reports/report_file_location.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/registry/registry_functions.h"
#include "core/system/program_path.h"
#include "members/reports/work_tables.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/report/preview_window.h"
#include "platform/report/rp3_runtime.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "printed_pages.h"
#include "report_test_fixture.h"

namespace brinsolate::testing {
namespace {

using report::PreviewWindow;
using report::testing::ForgetPrintedJobs;
using report::testing::PrintedPages;

// ReportRegistryKey builds this key from any "Form TopUp.rp3" path: "RP3\\" followed by the file
// name in capitals, as AnAlternativeFileNamesTheRegistryKey checks.
constexpr const char* kTopUpKey = "RP3\\FORM TOPUP.RP3";
// Masks the two default-button bits of a box's style; MB_DEFBUTTON1 is zero, so a style with
// neither bit set reads as button one.
constexpr UINT kDefaultButtons = MB_DEFBUTTON2 | MB_DEFBUTTON3;

class ReportBridge : public ReportTest {
protected:
    // Every test needs the header table dated 2024-04-04 and the receipt table for the fixture's
    // member and top-up before a form loads. ForgetPrintedJobs comes last, before any test reads
    // PrintedPages.
    void SetUp() override {
        ASSERT_TRUE(KONTROCREATE(nullptr, Date::FromYMD(2024, 4, 4), Date(), Date(), "", "", 0, ""));
        ASSERT_TRUE(PAYTOPCREATE(nullptr, member, topUp));
        ForgetPrintedJobs();
    }

    // printTo is used only when readRegistry is false or no PrintTo value is stored. In the first
    // test a stored value wins whenever readRegistry is true.
    std::uint16_t PrintTopUp(std::uint16_t printTo, const std::string& altFile = "", bool readRegistry = true) {
        return RP3CETAK(nullptr, Form("Form TopUp"), "Form TopUp", RepDb(), printTo, altFile, true, readRegistry);
    }

    // Closes the preview captioned `title` with its Close button (an Esc's
    // release would reach the next test's window), after `check` has looked at it.
    static std::vector<ModalScript::Step> ClosePreview(const char* title, std::function<void(HWND)> check = {}) {
        // The handle is shared through a shared_ptr because each lambda captures by value, and the
        // window found by the first step must be visible to the second.
        auto preview = std::make_shared<HWND>();
        return {[=] { return (*preview = ::FindWindowA(nullptr, title)) != nullptr; },
                [=] {
                    // check runs before the click, so it sees the preview while it is still open.
                    if (check) check(*preview);
                    return ClickControl(*preview, PreviewWindow::kClose);
                }};
    }
};

TEST_F(ReportBridge, AsksWithTheDefaultButtonOfTheTargetAndCancelLoadsNothing) {
    struct AskCase {
        int stored;  // "PrintTo" in the registry; -1 none
        std::uint16_t given;
        bool readRegistry;
        UINT defaultButton;
    };
    // Each case lists the stored value, the given target, whether the registry is read, and the
    // expected default button. Stored 0 and 1 give button one, and 2 and 3 give buttons two and
    // three. With nothing stored, the given 2 gives button two. With readRegistry false, the
    // stored 4 is passed over and the given 3 gives button three.
    const AskCase cases[] = {
        {0, 5, true, MB_DEFBUTTON1}, {1, 5, true, MB_DEFBUTTON1},  {2, 5, true, MB_DEFBUTTON2},
        {3, 5, true, MB_DEFBUTTON3}, {-1, 2, true, MB_DEFBUTTON2}, {4, 3, false, MB_DEFBUTTON3},
    };
    for (const AskCase& c : cases) {
        // Deleting the key first keeps the previous case's PrintTo from carrying over, and a
        // stored value of -1 leaves the key absent.
        QZREGDELETEKEY(kTopUpKey);
        if (c.stored >= 0) QZREGWRITEWORD(kTopUpKey, "PrintTo", std::uint16_t(c.stored));
        seam.messageBoxes.clear();
        // Cancel is the only answer queued, and exactly one box shows that nothing else was asked
        // after it.
        seam.AnswerMessageBoxes({IDCANCEL});
        EXPECT_EQ(PrintTopUp(c.given, "", c.readRegistry), kReportCancelled) << c.stored << " " << c.given;
        ASSERT_EQ(seam.messageBoxes.size(), 1u) << c.stored << " " << c.given;
        const MessageBoxRequest& box = seam.messageBoxes[0];
        EXPECT_EQ(box.caption, "Preview?");
        EXPECT_EQ(box.text, "Do you want to preview the report ?");
        EXPECT_EQ(box.style & MB_TYPEMASK, UINT(MB_YESNOCANCEL));
        EXPECT_EQ(box.style & kDefaultButtons, c.defaultButton) << c.stored << " " << c.given;
    }
    // While this Language object lives, the question comes in the Indonesian text checked below;
    // the cleared key lets the given target 1 decide.
    Language indonesian(1);
    QZREGDELETEKEY(kTopUpKey);
    seam.messageBoxes.clear();
    seam.AnswerMessageBoxes({IDCANCEL});
    EXPECT_EQ(PrintTopUp(1), kReportCancelled);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Apakah anda ingin menampilkan laporan tersebut di layar monitor ?");
}

TEST_F(ReportBridge, PrintsTheCopiesOfTheRegistryOnTheDefaultPrinter) {
    // PrintTo 4 prints without asking. Two copies are printed, then one copy after NumberCopies is
    // set to 0, and one more after No at PrintTo 2.
    QZREGWRITEWORD(kTopUpKey, "PrintTo", 4);
    QZREGWRITEWORD(kTopUpKey, "NumberCopies", 2);
    EXPECT_EQ(PrintTopUp(1), kReportPrint);
    QZREGWRITEWORD(kTopUpKey, "NumberCopies", 0);  // one copy all the same
    EXPECT_EQ(PrintTopUp(1), kReportPrint);
    // PrintTo 2 asks the preview question, and the queued No sends the report to the printer.
    QZREGWRITEWORD(kTopUpKey, "PrintTo", 2);
    seam.AnswerMessageBoxes({IDNO});  // No: print
    EXPECT_EQ(PrintTopUp(1), kReportPrint);
    EXPECT_EQ(seam.messageBoxes.size(), 1u) << "only the question";
    EXPECT_TRUE(seam.printDialogs.empty()) << "the receipts print without asking for a printer";

    // The three jobs give 2 + 1 + 1 = 4 pages. Each page must carry the member's name and the
    // balance 1750000.5 written with dot grouping and a decimal comma.
    const std::vector<std::string> pages = PrintedPages(3);
    ASSERT_EQ(pages.size(), 4u);
    for (const std::string& page : pages) {
        EXPECT_NE(page.find("Siti Rahayu"), std::string::npos) << page;
        EXPECT_NE(page.find("1.750.000,50"), std::string::npos) << page;
    }
}

TEST_F(ReportBridge, PreviewsFor5AndAnyUnknownTargetWithTheLanguagesTexts) {
    struct PreviewCase {
        std::uint16_t stored;
        unsigned short language;
        const char* printButton;  // the runtime's own text: Indonesian only from its library
    };
    // Stored targets 5, 7 and 65535 all end in the preview. Language 2 shows the runtime's English
    // Print button and language 1 its Indonesian one.
    for (const PreviewCase& c : {PreviewCase{5, 2, "Print"}, PreviewCase{7, 2, "Print"}, PreviewCase{5, 1, "Cetak"},
                                 PreviewCase{65535, 1, "Cetak"}}) {
        Language language(c.language);
        QZREGWRITEWORD(kTopUpKey, "PrintTo", c.stored);
        // The script is built before PrintTopUp because the preview has to be found and closed
        // before the call returns kReportPreview.
        ModalScript script(ClosePreview("Form TopUp", [&](HWND preview) {
            EXPECT_EQ(TextOf(preview, PreviewWindow::kPrint), c.printButton) << c.stored;
        }));
        EXPECT_EQ(PrintTopUp(1), kReportPreview) << c.stored;
        EXPECT_TRUE(script.Finished()) << c.stored;
    }
    // PrintTo 1 asks the question, and Yes opens the preview; the single box is that question.
    seam.AnswerMessageBoxes({IDYES});
    QZREGWRITEWORD(kTopUpKey, "PrintTo", 1);
    ModalScript script(ClosePreview("Form TopUp"));
    EXPECT_EQ(PrintTopUp(1), kReportPreview);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(seam.messageBoxes.size(), 1u) << "only the question";
}

TEST_F(ReportBridge, MissingFilesAndFormsTheRuntimeCannotLoadAnswer999WithABox) {
    const std::string missing = workstation + "\\Form None.rp3";
    // A form path that does not exist fails with kReportFailed and one "Missing file" box. The
    // same happens at the next call, where the missing path is passed as the alternative file
    // instead.
    EXPECT_EQ(RP3CETAK(nullptr, missing, "x", RepDb(), 4, "", true, true), kReportFailed);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Missing file : " + missing + " !");

    seam.messageBoxes.clear();
    EXPECT_EQ(PrintTopUp(4, missing), kReportFailed);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Missing file : " + missing + " !");

    const std::string broken = workstation + "\\Broken.rp3";
    // This file has only a header line and MAIN, so the runtime cannot load it. Target 4 (print)
    // and target 5 (preview) each give two boxes, and the second names the form and the step that
    // failed.
    std::ofstream(broken) << "RP3 1\nMAIN\n";
    for (const std::uint16_t printTo : {std::uint16_t(4), std::uint16_t(5)}) {
        seam.messageBoxes.clear();
        EXPECT_EQ(RP3CETAK(nullptr, broken, "Broken", RepDb(), printTo, "", true, false), kReportFailed);
        ASSERT_EQ(seam.messageBoxes.size(), 2u) << "the runtime's reason, then the bridge's";
        const std::string& text = seam.messageBoxes[1].text;
        // rfind with position 0 is a starts-with check: the bridge's text must begin with the form
        // path and a CRLF.
        EXPECT_EQ(text.rfind(broken + "\r\n", 0), 0u) << text;
        EXPECT_NE(text.find(printTo == 4 ? "System failed sending document to printer, Please Try Again !"
                                         : "System failed opening document for preview, Please Try Again !"),
                  std::string::npos)
            << text;
    }
}

TEST_F(ReportBridge, AnAlternativeFileNamesTheRegistryKey) {
    // The key depends only on the file name, upper-cased, so the folder and the letter case of the
    // path make no difference.
    EXPECT_EQ(ReportRegistryKey("C:\\PayRep\\Form TopUp.rp3"), kTopUpKey);
    EXPECT_EQ(ReportRegistryKey("D:\\Other\\form topup.RP3"), kTopUpKey) << "same name, same key";
    EXPECT_EQ(ReportRegistryKey("Form TopUp.rp3"), kTopUpKey);

    const std::string alternative = workstation + "\\Receipt B.rp3";
    std::ofstream(alternative) << "RP3 1\n";
    // The form's own key stores 5 and the alternative file's key stores 3. The box's default
    // button three shows that the alternative file's key decided the target.
    QZREGWRITEWORD(kTopUpKey, "PrintTo", 5);
    QZREGWRITEWORD("RP3\\RECEIPT B.RP3", "PrintTo", 3);
    seam.AnswerMessageBoxes({IDCANCEL});
    EXPECT_EQ(PrintTopUp(5, alternative), kReportCancelled);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].style & kDefaultButtons, UINT(MB_DEFBUTTON3));
}

TEST_F(ReportBridge, HandsPreviewsToTheExternalViewerWhenNotThroughTheRuntime) {
    const std::string form = Form("Form TopUp");
    {
        // While viewer lives, a recording program sits under the viewer's name in the program
        // folder. With the argument before readRegistry false, the preview is handed to that
        // program.
        ExternalProgramStandIn viewer("QZRP3VI3.VO");
        EXPECT_EQ(RP3CETAK(nullptr, form, "Form TopUp", workstation + "\\Rep_DB", 5, "", false, false), kReportPreview);
        // The folder is passed without a closing backslash, yet the /L part carries RepDb() with
        // one, so the bridge adds it.
        EXPECT_EQ(viewer.CommandLine(), "BRINSOLATE2" + form + "/L" + RepDb() + "/TForm TopUp");
    }
    // Leaving the scope deletes the recording program, so the next call finds no viewer and fails
    // with a box naming its path.
    EXPECT_TRUE(seam.messageBoxes.empty());

    // A viewer that cannot be started is reported, not taken for a preview.
    EXPECT_EQ(RP3CETAK(nullptr, form, "Form TopUp", RepDb(), 5, "", false, false), kReportFailed);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find(ProgramFolder() + "QZRP3VI3.VO"), std::string::npos)
        << seam.messageBoxes[0].text;
}

TEST(ReportFileLocation, RepointsTheTablesDownToTheChildrenOfTheChildren) {
    RecordingServices seam;
    const ScratchFolder folder("report_file_location");
    // The tables form a tree: A has children B and E, B has child C, and C has child D. In the
    // expected values, A, B, C and E move to X:\New, including E, whose file had no folder. D
    // keeps C:\Old, and B, which has no INDEX line, reads back empty for 1003.
    const std::string form = folder / "deep_form.rp3";
    std::ofstream(form)
        << "RP3 1\nMAIN A\n"
           "TABLE A\nFILE \"C:\\Old\\A.DBF\"\nINDEX \"C:\\Old\\A.CDX\"\nCHILDREN \"B, E\"\nEND\n"
           "TABLE B\nFILE \"C:\\Old\\B.DBF\"\nCHILDREN \"C\"\nLINK K = K\nEND\n"
           "TABLE C\nFILE \"C:\\Old\\C.DBF\"\nINDEX \"C:\\Old\\C.CDX\"\nCHILDREN \"D\"\nLINK K = K\nEND\n"
           "TABLE D\nFILE \"C:\\Old\\D.DBF\"\nLINK K = K\nEND\n"
           "TABLE E\nFILE \"E.DBF\"\nLINK K = K\nEND\n"
           "HEADER 10\nEND\n";
    RP3RUNTIME runtime(nullptr);
    // The embedding must exist before LOADREPORT. If the load fails, the first box's text is shown
    // in the failure message.
    ASSERT_TRUE(runtime.CREATEEMBEDDING(RP3RUNTIME::kProgId));
    ASSERT_TRUE(runtime.LOADREPORT(form)) << (seam.messageBoxes.empty() ? "" : seam.messageBoxes[0].text);
    SETFILELOCATION(runtime, "X:\\New");
    struct Where {
        const char* table;
        int attribute;
        const char* file;
    };
    for (const Where& w :
         {Where{"A", 1007, "X:\\New\\A.DBF"}, Where{"A", 1003, "X:\\New\\A.CDX"}, Where{"B", 1007, "X:\\New\\B.DBF"},
          Where{"B", 1003, ""}, Where{"E", 1007, "X:\\New\\E.DBF"}, Where{"C", 1007, "X:\\New\\C.DBF"},
          Where{"C", 1003, "X:\\New\\C.CDX"}, Where{"D", 1007, "C:\\Old\\D.DBF"}})
        EXPECT_EQ(runtime.GETTABLESTRINGATTRIBUTE(1, w.table, w.attribute), w.file) << w.table << " " << w.attribute;
}

}  // namespace
}  // namespace brinsolate::testing
