// The Excel export of a list view: the dialog and boxes through the
// services, and the workbook itself. The wrapper (read_exports.sh) reads
// the workbook left in BRI_EXPORT_CHECK_DIR back with an independent reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "commands_window.h"
#include "core/system/program_path.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/runtime/value_text.h"

namespace brinsolate::test {
namespace {

namespace fs = std::filesystem;

class ExcelExport : public CommandsTest<> {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        const char* check = std::getenv("BRI_EXPORT_CHECK_DIR");
        // When BRI_EXPORT_CHECK_DIR is set, every target path moves there, prefixed with "Z:", so
        // the wrapper finds the workbooks after the run. Otherwise dir_ keeps the scratch folder
        // from its initializer.
        if (check) dir_ = fs::path("Z:" + std::string(check));  // the wrapper reads them back there
        ASSERT_TRUE(dialog.Open({}, [](_LISTVIEW& list) {
            list.ACOLUMNHIDE().push_back("SECRET"_sym);
            list.NEWLVCOLUMN("SECRET"_sym, "Secret", 6, Value(1));
            list.NEWLVCOLUMN("NAME"_sym, "Name", 10, Value(1));
            list.NEWLVCOLUMN("ZERO"_sym, "Zero", 0, Value(1));
            list.NEWLVCOLUMN("AMOUNT"_sym, "Amount", 8, Value(3));
            list.NEWLVCOLUMN("WHEN"_sym, "Date", 8, Value(1));
            list.NEWLVCOLUMN("RECNO"_sym, "", 5, Value(3));
        }));
    }
    void AddRows() {
        const struct {
            const char* name;
            int amount;
        } rows[] = {{"Caf\xe9 \x80", 1500}, {"Budi", -20}, {"", 0}};
        int record = 1;
        for (const auto& row : rows) {
            LISTVIEWITEM item;
            item.SETVALUE(Value("hidden"), "SECRET"_sym);
            item.SETVALUE(Value(row.name), "NAME"_sym);
            item.SETVALUE(Value("gone"), "ZERO"_sym);
            item.SETVALUE(Value(row.amount), "AMOUNT"_sym);
            item.SETVALUE(Value(Date::FromYMD(2024, 3, record)), "WHEN"_sym);
            item.SETVALUE(Value(record++ * 10), "RECNO"_sym);
            dialog.rows->ADDITEM(item);
        }
    }
    // All target files resolve against dir_, so the check directory, when set, receives every file
    // the tests write.
    std::string Target(const std::string& name) const { return (dir_ / name).string(); }

    // folder_ must stay declared before dir_. Members are built in declaration order, and dir_'s
    // initializer calls folder_.Path().
    const testing::ScratchFolder folder_{"lv_export"};
    fs::path dir_ = folder_.Path();
};

TEST_F(ExcelExport, WritesTheShownColumnsAsTextsAndOpensTheWorkbook) {
    AddRows();
    seam.ChooseFile(Target("lvexport.txt"));
    // Drives the export through the list view's menu event instead of calling EXPORT2XLS directly.
    dialog.rows->LVMENUEVENT(8014);

    ASSERT_EQ(seam.saveDialogs.size(), 1u);
    EXPECT_EQ(seam.saveDialogs[0].fileName, "LVExport.xls");
    EXPECT_EQ(seam.saveDialogs[0].caption, "Isikan nama file Excel");
    // Only these three bits are required; the mask lets the dialog set any other flags as well.
    EXPECT_EQ(seam.saveDialogs[0].flags & (OFN_NONETWORKBUTTON | OFN_ENABLESIZING | OFN_OVERWRITEPROMPT),
              uint32_t(OFN_NONETWORKBUTTON | OFN_ENABLESIZING | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(seam.saveDialogs[0].defaultExtension, "xls");
    const std::string file = Target("lvexport.xls");
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Berhasil...");
    EXPECT_EQ(seam.messageBoxes[0].text, "Export file XLS/Excel berhasil: \r\n" + file);
    ASSERT_EQ(seam.shellOpens.size(), 1u);
    EXPECT_EQ(seam.shellOpens[0].verb, "Open");
    EXPECT_EQ(seam.shellOpens[0].file, file);
    EXPECT_EQ(seam.shellOpens[0].showCommand, SW_SHOWMAXIMIZED);
    EXPECT_FALSE(fs::exists(Target("lvexport.txt")));

    std::ifstream in(file, std::ios::binary);
    // The first eight bytes of the workbook must match the signature below, which the assertion
    // message names as a compound file.
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) << "a compound file";

    // What the independent reader must find, one row a line, cells by tabs.
    std::ofstream expected(Target("lvexport.expected"), std::ios::binary);
    // NAME is written through AsString and the other cells through ValueText. That is the text
    // form the workbook's cells are expected to hold, so the wrapper compares like with like.
    expected << "Morvek\nName\tAmount\tDate\t#RECNO\n";
    for (int row = 1; row <= 3; ++row) {
        const auto item = dialog.rows->GETITEMATTRIBUTES(row);
        expected << item->GETVALUE("NAME"_sym).AsString() << "\t" << ValueText(item->GETVALUE("AMOUNT"_sym)) << "\t"
                 << ValueText(item->GETVALUE("WHEN"_sym)) << "\t" << ValueText(item->GETVALUE("RECNO"_sym)) << "\n";
    }
}

// The dialog itself asked before "old.xls" was chosen: no second question.
TEST_F(ExcelExport, ReplacesTheChosenFileWithoutASecondQuestion) {
    AddRows();
    // A small file stands at the target beforehand. A size above 4096 bytes afterwards shows that
    // the workbook replaced it.
    std::ofstream(Target("old.xls")) << "old contents";
    seam.ChooseFile(Target("old.xls"));
    dialog.rows->EXPORT2XLS();
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Berhasil...");
    EXPECT_GT(fs::file_size(Target("old.xls")), 4096u);
}

// "x.txt" chosen writes "x.xls", which the dialog did not ask about.
TEST_F(ExcelExport, AsksBeforeReplacingAWorkbookOfAnotherName) {
    AddRows();
    std::ofstream(Target("x.xls")) << "old contents";
    // The question quotes the full path of the xls file, not the .txt name that was chosen.
    const std::string question = Target("x.xls") + " already exists.\r\nDo you want to replace it?";

    seam.ChooseFile(Target("x.txt"));
    seam.AnswerMessageBoxes({IDNO});
    dialog.rows->EXPORT2XLS();
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, question);
    // Answering No leaves the old contents byte for byte, and the workbook is not opened.
    EXPECT_EQ(fs::file_size(Target("x.xls")), std::string("old contents").size()) << "No keeps the old file";
    EXPECT_TRUE(seam.shellOpens.empty());

    seam.ChooseFile(Target("x.txt"));
    seam.AnswerMessageBoxes({IDYES});
    dialog.rows->EXPORT2XLS();
    // Message boxes accumulate over both exports: [0] is the first question, [1] the second
    // question, [2] the success box.
    ASSERT_EQ(seam.messageBoxes.size(), 3u);
    EXPECT_EQ(seam.messageBoxes[1].text, question);
    EXPECT_EQ(seam.messageBoxes[2].caption, "Berhasil...");
    EXPECT_GT(fs::file_size(Target("x.xls")), 4096u);
}

// An empty list returns before any dialog. With rows but no chosen file, the dialog is cancelled
// and no box or shell open follows.
TEST_F(ExcelExport, AnEmptyListOrACancelDoesNothing) {
    dialog.rows->EXPORT2XLS();
    EXPECT_TRUE(seam.saveDialogs.empty()) << "an empty list asks for no file";
    AddRows();
    dialog.rows->EXPORT2XLS();  // the dialog is cancelled
    EXPECT_EQ(seam.saveDialogs.size(), 1u);
    EXPECT_TRUE(seam.messageBoxes.empty());
    EXPECT_TRUE(seam.shellOpens.empty());
}

TEST_F(ExcelExport, AMissingTemplateEndsWithTheCopysBoxAlone) {
    AddRows();
    // Moves the template aside so the export cannot find it. The expected box must name QZXLS.TEM,
    // and no target file may be created.
    const fs::path templateFile = fs::path(ProgramFolder()) / "QZXLS.TEM";
    const fs::path aside = dir_ / "QZXLS.aside";
    ASSERT_TRUE(fs::exists(templateFile)) << "the build copies the template beside the test";
    fs::rename(templateFile, aside);
    seam.ChooseFile(Target("none.xls"));
    dialog.rows->EXPORT2XLS();
    // Restored before any ASSERT can end the test, so a failure cannot leave the template missing
    // for later tests.
    fs::rename(aside, templateFile);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].caption, "Berhasil...");
    EXPECT_NE(seam.messageBoxes[0].text.find("QZXLS.TEM"), std::string::npos) << seam.messageBoxes[0].text;
    EXPECT_TRUE(seam.shellOpens.empty());
    EXPECT_FALSE(fs::exists(Target("none.xls")));
}

// The workbook is made from the template, so it would pick up a read-only template's attribute
// unless the export clears it.
TEST_F(ExcelExport, AReadOnlyTemplateLeavesNoReadOnlyWorkbook) {
    AddRows();
    const std::string templateFile = ProgramFolder() + "QZXLS.TEM";
    ASSERT_TRUE(::SetFileAttributesA(templateFile.c_str(), FILE_ATTRIBUTE_READONLY));
    seam.ChooseFile(Target("fromlocked.xls"));
    dialog.rows->EXPORT2XLS();
    ::SetFileAttributesA(templateFile.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Berhasil...") << seam.messageBoxes[0].text;
    const DWORD attributes = ::GetFileAttributesA(Target("fromlocked.xls").c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(attributes & FILE_ATTRIBUTE_READONLY);
}

TEST_F(ExcelExport, MoreColumnsThanASheetHoldsAreRefusedBeforeAnyFile) {
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    // Together with the fixture's six, the list holds 259 columns, 257 of them shown. Either count
    // exceeds the 256 named in the expected message, which must appear before any save dialog.
    for (int i = 1; i <= 253; ++i) dialog.rows->NEWLVCOLUMN(Symbol("C" + std::to_string(i)), "c", 2, Value(1));
#pragma GCC diagnostic pop
    AddRows();
    dialog.rows->EXPORT2XLS();
    EXPECT_TRUE(seam.saveDialogs.empty());
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_NE(seam.messageBoxes[0].text.find("256 columns"), std::string::npos) << seam.messageBoxes[0].text;
}

}  // namespace
}  // namespace brinsolate::test
