/*
 * Drives the report setup flow: CETAKSETUP and RP3SETUP open the "Report Set" dialog, store copies
 * and target in the registry only on OK, write a table dictionary into the program folder's DIC,
 * then start the designer program beside the executable. Each modal dialog is driven by a
 * ModalScript built before the call that opens it; its steps find the active window by caption and
 * press its controls. The fixture installs an app object and clears DIC before and after each
 * test, so any dictionary read back was written by that test. The designer object records the
 * command line the designer was started with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "members/reports/print_setup_window.h"
#include "members/reports/report_set_dialog.h"
#include "members/reports/report_setup.h"
#include "platform/gui/testing/modal_script.h"
#include "report_test_fixture.h"
#include "windows/app/app_object.h"

namespace brinsolate::testing {
namespace {

class PrintSetup : public ReportTest {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        // The throwing overload is used here: a DIC folder that cannot be cleared stops the test
        // before it can read stale dictionaries.
        std::filesystem::remove_all(ProgramFolder() + "DIC");
    }
    void TearDown() override {
        SetAppObject_(nullptr);
        std::error_code ignored;
        // The error_code overload keeps TearDown from throwing when the folder is held open or
        // already gone.
        std::filesystem::remove_all(ProgramFolder() + "DIC", ignored);
    }

    static std::string Dictionary(const char* name) {
        std::ifstream in(ProgramFolder() + "DIC\\" + name, std::ios::binary);
        // Reads the whole file in binary so the \r\n pairs survive; a missing file gives an empty
        // string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A step that waits for the modal window captioned `caption` to be active.
    static ModalScript::Step Active(const char* caption, HWND& window) {
        return testing::WaitUntil(
            [caption, &window] {
                // A caption longer than 63 characters is cut to fit the buffer and never matches.
                char text[64] = {};
                HWND active = ::GetActiveWindow();
                // window is rewritten on every poll, to nullptr whenever the active window is not
                // the one wanted, and the wait ends once it matches.
                window = active && ::GetWindowTextA(active, text, sizeof text) && std::string(text) == caption
                             ? active
                             : nullptr;
                return window != nullptr;
            },
            caption);
    }

    static std::string ComboText(HWND dialog) { return TextOf(dialog, WINPRINTSETUP::kIdPrintTo); }

    _APP app;
};

TEST_F(PrintSetup, OkStoresTheChosenCopiesAndTargetThenTheDictionaryAndTheDesignerFollow) {
    ExternalProgramStandIn designer("QZRP3DS2.VO");
    HWND dialog = nullptr;
    ModalScript script({Active("Report Set", dialog), [&] {
                            // With nothing stored yet, the dialog shows 1 copy and "---" as the
                            // target.
                            EXPECT_NE(TextOf(dialog, WINPRINTSETUP::kIdCopies).find("1 copies"), std::string::npos)
                                << TextOf(dialog, WINPRINTSETUP::kIdCopies);
                            EXPECT_EQ(ComboText(dialog), "---");
                            HWND box = ::GetDlgItem(dialog, WINPRINTSETUP::kIdPrintTo);
                            // Six targets in the box; index 5 is the one selected below.
                            EXPECT_EQ(::SendMessageA(box, CB_GETCOUNT, 0, 0), 6);
                            char item[64] = {};
                            ::SendMessageA(box, CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(item));
                            EXPECT_STREQ(item, "Direct: Preview");
                            ::SendMessageA(box, CB_SETCURSEL, 5, 0);  // "Direct: Printer", code 4
                            ::SetDlgItemTextA(dialog, WINPRINTSETUP::kIdCopies, "  3 copies");
                            // The copies text has leading spaces, yet the number stored below is
                            // 3.
                            return ClickControl(dialog, WINPRINTSETUP::kIdOk);
                        }});
    // The dictionary name comes without .DIC; the file written is RP3TOPUP.DIC.
    CETAKSETUP(nullptr, "RP3TOPUP", "Form TopUp");
    EXPECT_TRUE(script.Finished());

    // The key is RP3 and the form name upper-cased with .RP3.
    const char* key = "RP3\\FORM TOPUP.RP3";
    // NumberCopies must be stored as a DWORD, not just readable as a number.
    EXPECT_TRUE(RegistryValueIsDword(key, "NumberCopies"));
    EXPECT_EQ(QZREGGETWORDEX(key, "NumberCopies", 0), 3);
    EXPECT_EQ(QZREGGETWORDEX(key, "PrintTo", 0), 4);
    // One RDDn line per table, each file under the report data folder, then two blank lines.
    EXPECT_EQ(Dictionary("RP3TOPUP.DIC"), ";Created by: " + APPLICATIONNAMEGET() +
                                              "\r\n\r\n[TABLES]\r\n"
                                              "RDD1=R_KONTRO,, " +
                                              RepDb() + "R_KONTRO.DBF, DBFCDX\r\nRDD2=R_PAYTOP,, " + RepDb() +
                                              "R_PAYTOP.DBF, DBFCDX\r\n\r\n\r\n");
    // The parts follow each other with no separator; the digit after BRINSOLATE is 2 here and 1 in
    // the test that sets Language 1.
    EXPECT_EQ(designer.CommandLine(), "BRINSOLATE2RP3TOPUP.DIC" + RET_DIR_REPORT() + "\\Form TopUp.rp3");
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST_F(PrintSetup, CloseStoresNothingYetWritesTheDictionaryAndStartsTheDesigner) {
    const char* key = "RP3\\FORM MUTATION.RP3";
    // Stored beforehand: the dialog must show them, and Close must leave them as they are.
    QZREGWRITEWORD(key, "NumberCopies", 2);
    QZREGWRITEWORD(key, "PrintTo", 3);
    Language indonesian(1);
    ExternalProgramStandIn designer("QZRP3DS2.VO");
    HWND dialog = nullptr;
    ModalScript script({Active("Report Set", dialog), [&] {
                            EXPECT_NE(TextOf(dialog, WINPRINTSETUP::kIdCopies).find("2 copies"), std::string::npos);
                            // Under Language 1 the stored PrintTo 3 shows as "Tanya: Cancel".
                            EXPECT_EQ(ComboText(dialog), "Tanya: Cancel");
                            ::SendMessageA(::GetDlgItem(dialog, WINPRINTSETUP::kIdPrintTo), CB_SETCURSEL, 1, 0);
                            // A new target is picked, then Close: the registry still holds 2 and 3
                            // afterward.
                            return ClickControl(dialog, WINPRINTSETUP::kIdClose);
                        }});
    // Here the name already carries .DIC and is used as given.
    CETAKSETUP(nullptr, "RP3MUTAT.DIC", "Form Mutation");
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(QZREGGETWORDEX(key, "NumberCopies", 0), 2);
    EXPECT_EQ(QZREGGETWORDEX(key, "PrintTo", 0), 3);
    const std::string folder = RepDb();
    // This form has three tables, numbered RDD1 to RDD3.
    EXPECT_EQ(Dictionary("RP3MUTAT.DIC"),
              ";Created by: " + APPLICATIONNAMEGET() + "\r\n\r\n[TABLES]\r\nRDD1=R_KONTRO,, " + folder +
                  "R_KONTRO.DBF, DBFCDX\r\nRDD2=R_PAYMUT,, " + folder + "R_PAYMUT.DBF, DBFCDX\r\nRDD3=R_PAYMEX,, " +
                  folder + "R_PAYMEX.DBF, DBFCDX\r\n\r\n\r\n");
    EXPECT_EQ(designer.CommandLine(), "BRINSOLATE1RP3MUTAT.DIC" + RET_DIR_REPORT() + "\\Form Mutation.rp3");
}

TEST_F(PrintSetup, TheDictionaryNumbersTwoLevelsOfTablesAndIsEmptyForAFormThatDoesNotLoad) {
    // Form written in the workstation folder: MAIN A over B and E, B over C and F, C over D.
    const std::string form = workstation + "\\Deep.rp3";
    std::ofstream(form) << "RP3 1\nMAIN A\n"
                           "TABLE A\nFILE \"C:\\Old\\A.DBF\"\nCHILDREN \"B, E\"\nEND\n"
                           "TABLE B\nFILE \"C:\\Old\\B.DBF\"\nCHILDREN \"C, F\"\nLINK K = K\nEND\n"
                           "TABLE C\nFILE \"C:\\Old\\C.DBF\"\nCHILDREN \"D\"\nLINK K = K\nEND\n"
                           "TABLE D\nFILE \"C:\\Old\\D.DBF\"\nLINK K = K\nEND\n"
                           "TABLE E\nFILE \"E.DBF\"\nLINK K = K\nEND\n"
                           "TABLE F\nFILE \"C:\\Old\\F.DBF\"\nLINK K = K\nEND\n"
                           "HEADER 10\nEND\n";
    // Tables are numbered depth first: A, B, then B's C and F, then E; D, a third level below A,
    // is left out. Each file keeps its name but takes the folder passed in, E's bare name
    // included.
    EXPECT_EQ(ReportDictionaryText(nullptr, form, "Y:\\Data\\"),
              ";Created by: " + APPLICATIONNAMEGET() +
                  "\r\n\r\n[TABLES]\r\nRDD1=A,, Y:\\Data\\A.DBF, DBFCDX\r\nRDD2=B,, Y:\\Data\\B.DBF, DBFCDX\r\n"
                  "RDD3=C,, Y:\\Data\\C.DBF, DBFCDX\r\nRDD4=F,, Y:\\Data\\F.DBF, DBFCDX\r\n"
                  "RDD5=E,, Y:\\Data\\E.DBF, DBFCDX\r\n\r\n\r\n");
    EXPECT_TRUE(seam.messageBoxes.empty());

    // A MAIN line with no tables: this form does not load.
    std::ofstream(form) << "RP3 1\nMAIN\n";
    // Only the header, no RDD lines.
    EXPECT_EQ(ReportDictionaryText(nullptr, form, "Y:\\Data\\"),
              ";Created by: " + APPLICATIONNAMEGET() + "\r\n\r\n[TABLES]\r\n\r\n\r\n");
    EXPECT_EQ(seam.messageBoxes.size(), 1u) << "the runtime says why it cannot load the form";
}

TEST_F(PrintSetup, ReportsWhatCannotBeDoneAndEndsOnABadDictionaryName) {
    // A missing form: nothing at all.
    CETAKSETUP(nullptr, "RP3NONE", "Form None");
    // No box at all, and the DIC folder is never created, so nothing was written.
    EXPECT_TRUE(seam.messageBoxes.empty());
    EXPECT_FALSE(std::filesystem::exists(ProgramFolder() + "DIC"));

    // No designer beside the program: the box names it and the answer is FALSE.
    HWND dialog = nullptr;
    {
        // Each script sits in its own block, so it is destroyed before the next call opens its
        // dialog.
        ModalScript script(
            {Active("Report Set", dialog), [&] { return ClickControl(dialog, WINPRINTSETUP::kIdClose); }});
        // No designer object here, so the designer beside the program is missing and the answer is
        // FALSE.
        EXPECT_FALSE(RP3SETUP(nullptr, "RP3DEDUC.DIC", RET_DIR_REPORT() + "\\Form Deduct.rp3", RepDb()));
        EXPECT_TRUE(script.Finished());
    }
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find(ProgramFolder() + "QZRP3DS2.VO"), std::string::npos)
        << seam.messageBoxes[0].text;
    // The dictionary exists anyway: it is written before the designer is started.
    EXPECT_FALSE(Dictionary("RP3DEDUC.DIC").empty()) << "written before the designer";

    // A dictionary that cannot be written: its box, and no designer.
    seam.messageBoxes.clear();
    // A folder with the dictionary's name keeps the file from being created.
    std::filesystem::create_directories(ProgramFolder() + "DIC\\RP3BLOCK.DIC");
    {
        ModalScript script(
            {Active("Report Set", dialog), [&] { return ClickControl(dialog, WINPRINTSETUP::kIdClose); }});
        EXPECT_FALSE(RP3SETUP(nullptr, "RP3BLOCK.DIC", RET_DIR_REPORT() + "\\Form Deduct.rp3", RepDb()));
    }
    ASSERT_FALSE(seam.messageBoxes.empty());
    // back(): the file failure's box is the last one shown.
    EXPECT_EQ(seam.messageBoxes.back().text, "Failed creating file : RP3BLOCK.DIC");

    seam.messageBoxes.clear();
    // Unlike RP3TOPUP, RP3TOPUP1 is refused: one box, then ProgramEnded is thrown.
    EXPECT_THROW(CETAKSETUP(nullptr, "RP3TOPUP1", "Form TopUp"), ProgramEnded);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // rfind at position 0 checks that the text starts with this message.
    EXPECT_EQ(seam.messageBoxes[0].text.rfind("Invalid argument CetakSetup(): DICFile Invalid: RP3TOPUP1.DIC !", 0),
              0u);
}

TEST_F(PrintSetup, TheSetupWindowRunsTheSetupOfTheFormPressed) {
    ExternalProgramStandIn designer("QZRP3DS2.VO");
    WINCETAKSETUP window;
    // ASSERT: SHOW below needs a window that was created.
    ASSERT_TRUE(window.INIT(nullptr));
    HWND setup = nullptr, dialog = nullptr;
    ModalScript script({Active("Print Setup", setup),
                        [&] {
                            // PostMessage queues the click instead of running it inside this step,
                            // which then returns at once.
                            EXPECT_EQ(TextOf(setup, WINCETAKSETUP::kIdDeduct), "Form Deduct");
                            ::PostMessageA(::GetDlgItem(setup, WINCETAKSETUP::kIdDeduct), BM_CLICK, 0, 0);
                            return true;
                        },
                        Active("Report Set", dialog), [&] { return ClickControl(dialog, WINPRINTSETUP::kIdClose); },
                        Active("Print Setup", setup), [&] { return ClickControl(setup, WINCETAKSETUP::kIdClose); }});
    // SHOW runs the Print Setup window; the script closes the nested Report Set first, then Print
    // Setup.
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    // Closing by its Close button leaves result 0.
    EXPECT_EQ(window.RESULT(), 0);
    // The Deduct button ran the setup for "Form Deduct" with RP3DEDUC.DIC.
    EXPECT_EQ(designer.CommandLine(), "BRINSOLATE2RP3DEDUC.DIC" + RET_DIR_REPORT() + "\\Form Deduct.rp3");
}

}  // namespace
}  // namespace brinsolate::testing
