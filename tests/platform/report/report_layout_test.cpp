#include "platform/report/report_layout.h"

#include <gtest/gtest.h>

#include "platform/report/form_reader.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "work_tables.h"

namespace brinsolate::report {
namespace {

using testing::HistoryLine;

// The shipped form with its tables pointed at `folder`, as the program re-points them.
ReportForm ShippedForm(const std::string& name, const std::string& folder) {
    ReportForm form = LoadReportForm("PayRep/" + name + ".rp3");
    for (auto& [table, settings] : form.tables) {
        settings.file = folder + table + ".DBF";
        if (!settings.indexFile.empty()) settings.indexFile = folder + table + ".CDX";
    }
    return form;
}

std::vector<std::string> Texts(const ReportPage& page) {
    std::vector<std::string> texts;
    for (const PageItem& item : page.items)
        if (item.kind == FormElement::Kind::Text && !item.text.empty()) texts.push_back(item.text);
    return texts;
}

bool Shows(const ReportPage& page, const std::string& text) {
    for (const std::string& shown : Texts(page))
        if (shown.find(text) != std::string::npos) return true;
    return false;
}

TEST(ReportLayout, FillsAReceiptFromTheWorkTables) {
    const brinsolate::testing::ScratchFolder temp("report");
    const std::string& folder = temp.Folder();
    testing::WriteKontro(folder);
    testing::WriteReceipt(folder, {}, /*deduct=*/false);
    const ReportForm form = ShippedForm("Form TopUp", folder);
    const ReportDocument document = LayOutReport(form, ReadReportData(form));
    ASSERT_EQ(document.pages.size(), 1u);
    for (const char* text : {"Koperasi Sejahtera", "Cabang Dago", "TOP UP RECEIPT", "Budi Santoso", "1001", "M-1001",
                             "Siti Rahayu", "Cash", "1.250.000,00", "1.750.000,50", "04/04/2024", "10:20", "10:21:05"})
        EXPECT_TRUE(Shows(document.pages[0], text)) << text;
}

TEST(ReportLayout, AStatementShowsOnlyTheMembersLinesAndCarriesThemOverPages) {
    const brinsolate::testing::ScratchFolder temp("report");
    const std::string& folder = temp.Folder();
    testing::WriteKontro(folder);
    std::vector<HistoryLine> lines;
    for (int i = 1; i <= 60; ++i)
        lines.push_back({1001, "20240401", "09:00", "Line " + std::to_string(i), 0, 1000.0 * i, 1000.0 * i});
    lines.insert(lines.begin() + 10, {2002, "20240402", "11:00", "Another member", 0, 5, 5});
    testing::WriteStatement(folder, 1001, lines);

    const ReportForm form = ShippedForm("Form Mutation", folder);
    const ReportDocument document = LayOutReport(form, ReadReportData(form));
    ASSERT_EQ(document.pages.size(), 2u);
    const ReportPage& first = document.pages[0];
    const ReportPage& second = document.pages[1];
    EXPECT_TRUE(Shows(first, "TRANSACTION STATEMENT"));
    EXPECT_TRUE(Shows(first, "Line 1"));
    EXPECT_FALSE(Shows(second, "Line 1 ")) << "no line twice";
    EXPECT_TRUE(Shows(second, "TRANSACTION STATEMENT (continued)"));
    EXPECT_TRUE(Shows(second, "Line 60"));
    EXPECT_FALSE(Shows(first, "Another member") || Shows(second, "Another member"));
    EXPECT_TRUE(Shows(second, "Closing balance"));
    EXPECT_TRUE(Shows(second, "60.000,00")) << "the footer shows the last line's balance";

    // Every line in one place, in order, each once, and nothing below the bottom margin.
    size_t shown = 0;
    for (const ReportPage& page : document.pages)
        for (const PageItem& item : page.items) {
            EXPECT_LE(item.y + item.height, form.pageHeight - form.marginBottom);
            if (item.text.rfind("Line ", 0) == 0) {
                EXPECT_EQ(item.text, "Line " + std::to_string(++shown));
            }
        }
    EXPECT_EQ(shown, 60u);
}

TEST(ReportLayout, AnIndexedTableIsReadInItsIndexOrder) {
    const brinsolate::testing::ScratchFolder temp("report");
    const std::string& folder = temp.Folder();
    testing::WriteStatement(
        folder, 1001,
        {{3003, "20240401", "", "third"}, {1001, "20240401", "", "first"}, {2002, "20240401", "", "second"}});
    ReportForm form = ParseReportForm(R"(RP3 1
MAIN R_PAYMEX
TABLE R_PAYMEX
FILE "x"
INDEX "y"
END
FONT F "Arial" 9
DETAIL R_PAYMEX 50
FIELD 0 0 500 50 F LEFT R_PAYMEX.CATATAN
END
)",
                                      "indexed.rp3");
    form.tables.at("R_PAYMEX").file = folder + "R_PAYMEX.DBF";
    form.tables.at("R_PAYMEX").indexFile = folder + "R_PAYMEX.CDX";
    const ReportDocument document = LayOutReport(form, ReadReportData(form));
    EXPECT_EQ(Texts(document.pages.at(0)), (std::vector<std::string>{"first", "second", "third"}));
}

TEST(ReportLayout, ATableThatCannotBeReadOrLacksAFieldIsADataError) {
    const brinsolate::testing::ScratchFolder temp("report");
    const std::string& folder = temp.Folder();
    testing::WriteKontro(folder);
    ReportForm form = ShippedForm("Form TopUp", folder);
    try {
        ReadReportData(form);
        ADD_FAILURE() << "R_PAYTOP.DBF is missing";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("Table R_PAYTOP cannot be read"), std::string::npos) << e.what();
    }
    testing::WriteReceipt(folder, {}, /*deduct=*/true);  // a deduct table where a top-up table belongs
    form.tables.at("R_PAYTOP").file = folder + "R_PAYDED.DBF";
    try {
        ReadReportData(form);
        ADD_FAILURE() << "TOPUP is missing";
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "Table R_PAYTOP has no field TOPUP");
    }
}

}  // namespace
}  // namespace brinsolate::report
