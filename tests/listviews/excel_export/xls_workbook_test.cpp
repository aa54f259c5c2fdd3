// The workbook writer on what a single small export never reaches: strings
// split over continuation records, texts beyond one byte per character,
// cells cut at their limit, and a file large enough for an extended sector
// table. The files go to BRI_EXPORT_CHECK_DIR, where the wrapper reads them
// back with an independent reader; the tests here check the file's frame.
#include "listviews/excel_export/xls_workbook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "listviews/excel_export/export_file_name.h"

namespace brinsolate::xls {
namespace {

namespace fs = std::filesystem;

uint32_t Read32(const std::string& bytes, std::size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(bytes[at + std::size_t(i)]);
    return v;
}

class XlsWorkbook : public ::testing::Test {
protected:
    // Writes the workbook and what a reader must find in it; answers the bytes.
    std::string Write(const std::string& name, const std::string& sheet, const Rows& rows, const Rows& expected) const {
        const std::string bytes = WorkbookFile(sheet, rows);
        const char* dir = std::getenv("BRI_EXPORT_CHECK_DIR");
        if (!dir) return bytes;
#ifdef _WIN32
        const fs::path folder = std::string("Z:") + dir;
#else
        const fs::path folder = dir;
#endif
        std::ofstream(folder / (name + ".xls"), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        std::ofstream text(folder / (name + ".expected"), std::ios::binary);
        text << sheet << "\n";
        for (const auto& row : expected) {
            for (std::size_t c = 0; c < row.size(); ++c) text << (c ? "\t" : "") << row[c];
            text << "\n";
        }
        return bytes;
    }
};

// GCC 12's known false report on the std::string code inlined in this test: it names the test's last
// line, so the pragmas take in the whole test.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
TEST_F(XlsWorkbook, LongAndWideTextsSurviveTheContinuationRecords) {
    Rows rows;
    // Texts in code page 1252 beyond Latin-1 (the euro sign, curly quotes)
    // need two bytes per character in the file.
    rows.push_back({"Caf\xe9", "\x80 5", "\x93quoted\x94", ""});
    for (int i = 0; i < 3000; ++i)
        rows.push_back({"row " + std::to_string(i), std::string(i % 7 == 0 ? 9000 : 5, char('a' + i % 26)),
                        "\x80" + std::to_string(i), "same"});
    Rows expected = rows;
    rows.push_back({std::string(40000, 'x')});
    expected.push_back({std::string(kMaxCellText, 'x')});
    const std::string bytes = Write("continued", "Morvek", rows, expected);
    EXPECT_EQ(bytes.compare(0, 8, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)), 0);
    EXPECT_EQ(bytes.size() % 512, 0u);
}
#pragma GCC diagnostic pop

TEST_F(XlsWorkbook, ALargeSheetGetsAnExtendedSectorTable) {
    Rows rows;
    for (std::size_t r = 0; r < kMaxRows; ++r) {
        auto& row = rows.emplace_back();
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
        for (int c = 0; c < 5; ++c) row.push_back("r" + std::to_string(r) + "c" + std::to_string(c));
#pragma GCC diagnostic pop
    }
    const std::string bytes = Write("large", "Morvek", rows, rows);
    EXPECT_GT(Read32(bytes, 0x48), 0u) << "DIFAT sectors in use";
    EXPECT_GT(Read32(bytes, 0x2C), 109u) << "more FAT sectors than the header lists";
}

TEST_F(XlsWorkbook, TheTemplateIsAnEmptySheet) {
    const std::string bytes = Write("template", "Morvek", {}, {});
    EXPECT_EQ(bytes.size(), 512u + 4096u + 512u + 512u) << "header, padded stream, FAT, directory";
}

TEST(XlsExportFileName, TakesTheExtensionOnTheFilesOwnName) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"C:\\out\\report", "C:\\out\\report.xls"},
        {"C:\\out\\report.txt", "C:\\out\\report.xls"},
        {"C:\\out\\data.2024.csv", "C:\\out\\data.xls"},
        {"C:\\out\\Book.XLS", "C:\\out\\Book.XLS"},
        {"C:\\out\\book.Xls", "C:\\out\\book.Xls"},
        {"C:\\Users\\a.b\\report", "C:\\Users\\a.b\\report.xls"},
        {"C:\\Users\\a.b\\report.csv", "C:\\Users\\a.b\\report.xls"},
        {"report.", "report.xls"},
    };
    for (const auto& c : cases) EXPECT_EQ(XlsExportFileName(c.chosen), c.written) << c.chosen;
}

}  // namespace
}  // namespace brinsolate::xls
