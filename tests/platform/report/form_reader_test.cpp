#include "platform/report/form_reader.h"

#include <gtest/gtest.h>

namespace brinsolate::report {
namespace {

const char* const kForm = R"(RP3 1
; a statement
PAGE 2100 2970
MARGINS 100 120 100 80
MAIN r_kontro
TABLE R_KONTRO
FILE "C:\Temp_Pay\Rep_DB\R_KONTRO.DBF"
CHILDREN "R_PAYMUT"
END
TABLE R_PAYMUT
FILE "C:\Temp_Pay\Rep_DB\R_PAYMUT.DBF"
CHILDREN "R_PAYMEX"
LINK KONTRO = KONTRO
END
TABLE R_PAYMEX
FILE "C:\Temp_Pay\Rep_DB\R_PAYMEX.DBF"  ; the lines
INDEX "C:\Temp_Pay\Rep_DB\R_PAYMEX.CDX"
LINK PELANG_ID = ID
END
FONT BODY "Arial" 9 BOLD ITALIC
HEADER 300
TEXT 0 0 1900 60 BODY CENTER "Say ""hello"""
FIELD 0 70 500 50 BODY RIGHT R_PAYMUT.SALDO "999,999.99"
LINE 0 140 1900 140 3
BOX 10 20 30 40
END
DETAIL R_PAYMEX 45
FIELD 0 0 190 45 BODY LEFT r_paymex.tanggal
END
)";

TEST(ReportFormReader, ReadsTablesFontsBandsAndElements) {
    const ReportForm form = ParseReportForm(kForm, "test.rp3");
    EXPECT_EQ(form.pageHeight, 2970);
    EXPECT_EQ(form.marginTop, 120);
    EXPECT_EQ(form.mainTable, "R_KONTRO");
    ASSERT_EQ(form.tables.size(), 3u);
    const FormTable& lines = form.tables.at("R_PAYMEX");
    EXPECT_EQ(lines.file, "C:\\Temp_Pay\\Rep_DB\\R_PAYMEX.DBF");
    EXPECT_EQ(lines.indexFile, "C:\\Temp_Pay\\Rep_DB\\R_PAYMEX.CDX");
    EXPECT_EQ(lines.linkField, "PELANG_ID");
    EXPECT_EQ(lines.parentLinkField, "ID");
    EXPECT_EQ(form.tables.at("R_PAYMUT").children, "R_PAYMEX");
    EXPECT_EQ(form.ParentOf("R_PAYMEX"), "R_PAYMUT");
    EXPECT_TRUE(form.fonts.at("BODY").bold && form.fonts.at("BODY").italic);

    ASSERT_EQ(form.bands.size(), 2u);
    const auto& header = form.bands[0].elements;
    ASSERT_EQ(header.size(), 4u);
    EXPECT_EQ(header[0].text, "Say \"hello\"");
    EXPECT_EQ(header[1].table + "." + header[1].field, "R_PAYMUT.SALDO");
    EXPECT_EQ(header[1].text, "999,999.99");
    EXPECT_EQ(header[1].align, Align::Right);
    EXPECT_EQ(header[2].kind, FormElement::Kind::Line);
    EXPECT_EQ(header[2].width, 1900);
    EXPECT_EQ(header[2].pen, 3);
    EXPECT_EQ(header[3].pen, 1);
    EXPECT_EQ(form.bands[1].kind, BandKind::Detail);
    EXPECT_EQ(form.bands[1].elements[0].field, "TANGGAL");
}

TEST(ReportFormReader, NamesTheLineAndTheFaultOfAMalformedForm) {
    const std::string tables = "MAIN A\nTABLE A\nFILE \"a.dbf\"\nEND\nFONT F \"Arial\" 9\n";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", "line 1: not a report form"},
        {"RP3 2\n", "line 1: not a report form"},
        {"RP3 1\n" + tables + "CIRCLE 1 2\n", "line 7: unknown statement \"CIRCLE\""},
        {"RP3 1\n" + tables + "HEADER 10\nTEXT 0 0 10 10 F LEFT \"open\n", "line 8: a text is not closed"},
        {"RP3 1\n" + tables + "HEADER 10\nTEXT 0 0 10 10 F LEFT \"x\"\n", "line 7: HEADER band has no END"},
        {"RP3 1\n" + tables + "HEADER 10\nTEXT 0 0 ten 10 F LEFT \"x\"\nEND\n", "line 8: \"TEN\" is not a length"},
        {"RP3 1\n" + tables + "HEADER 10\nTEXT 0 0 10 10 F MIDDLE \"x\"\nEND\n", "line 8: \"MIDDLE\" is no alignment"},
        {"RP3 1\n" + tables + "HEADER 10\nTEXT 0 0 10 10 G LEFT \"x\"\nEND\n", "line 8: font G is not declared"},
        {"RP3 1\n" + tables + "HEADER 10\nFIELD 0 0 10 10 F LEFT NAMA\nEND\n", "line 8: a field is written as TABLE.FIELD"},
        {"RP3 1\n" + tables + "HEADER 10\nFIELD 0 0 10 10 F LEFT B.NAMA\nEND\n", "line 8: field of undeclared table B"},
        {"RP3 1\n" + tables + "DETAIL B 10\nEND\n", "DETAIL band of undeclared table B"},
        {"RP3 1\n" + tables + "HEADER 10\nEND\nHEADER 20\nEND\n", "line 9: a second HEADER band"},
        {"RP3 1\nTABLE A\nFILE \"a.dbf\"\nEND\n", "the form names no MAIN table"},
        {"RP3 1\nMAIN A\nTABLE A\nEND\n", "line 3: table A has no FILE"},
        {"RP3 1\nMAIN A\nTABLE A\nFILE \"a.dbf\"\n", "line 3: TABLE A has no END"},
        {"RP3 1\nMAIN A\nTABLE A\nFILE \"a.dbf\"\nCHILDREN \"B\"\nEND\n", "child table B of A is not declared"},
        {"RP3 1\nMAIN A\nTABLE A\nFILE \"a.dbf\"\nCHILDREN \"A\"\nEND\n", "table A is the child of more than one table, or of itself"},
        {"RP3 1\nMAIN A\nTABLE A\nFILE \"a.dbf\"\nEND\nTABLE B\nFILE \"b.dbf\"\nEND\n", "table B is neither the main table nor a child"},
        {"RP3 1\nMAIN A\nTABLE A\nFILE \"a.dbf\"\nLINK X = Y\nEND\n", "the main table has no parent to LINK to"},
        {"RP3 1\nMAIN A\nTABLE A\nFILE \"a.dbf\"\nLINK X Y\nEND\n", "line 5: LINK needs 3 values"},
        {"RP3 1\n" + tables + "MARGINS 1000 0 1100 0\n", "the margins leave no room on the page"},
        {"RP3 1\n" + tables + "FONT F \"Arial\" 10\n", "line 7: font F is declared twice"},
        {"RP3 1\n" + tables + "MARGINS 2147483647 0 2147483647 0\n", "line 7: \"2147483647\" does not fit any page"},
        {"RP3 1\n" + tables + "PAGE 99999999999 2970\n", "line 7: \"99999999999\" does not fit any page"},
        {"RP3 1\n" + tables + "PAGE 2100 2970\nHEADER 10\nTEXT 2000 0 200 10 F LEFT \"x\"\nEND\n",
         "line 9: the element does not fit the page"},
        {"RP3 1\n" + tables + "HEADER 10\nLINE 0 0 0 3000\nEND\n", "line 8: the element does not fit the page"},
        {"RP3 1\n" + tables + "PAGE 2100 2970\nDETAIL A 3000\nEND\n", "line 8: the band is taller than the page"},
    };
    for (const Case& c : cases) {
        try {
            ParseReportForm(c.text, "bad.rp3");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FormError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("bad.rp3, line ", 0), 0u) << e.what();
        }
    }
}

// A chain of child tables: T0 is the main table, each Ti the only child of Ti-1.
std::string ChainForm(int tables) {
    std::string form = "RP3 1\nMAIN T0\n";
    for (int i = 0; i < tables; ++i) {
        form += "TABLE T" + std::to_string(i) + "\nFILE \"t.dbf\"\n";
        if (i + 1 < tables) form += "CHILDREN \"T" + std::to_string(i + 1) + "\"\n";
        form += "END\n";
    }
    return form;
}

TEST(ReportFormReader, ChildTablesNestUpToTheirLimitAndNoDeeper) {
    EXPECT_EQ(ParseReportForm(ChainForm(kMaxTableDepth + 1), "deep.rp3").tables.size(), size_t(kMaxTableDepth + 1));
    for (const int tables : {kMaxTableDepth + 2, 5000}) {
        try {
            ParseReportForm(ChainForm(tables), "deep.rp3");
            ADD_FAILURE() << tables << " tables accepted";
        } catch (const FormError& e) {
            EXPECT_NE(std::string(e.what()).find("nest deeper than " + std::to_string(kMaxTableDepth) + " levels"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(ReportFormReader, AMissingFormFileIsAFormError) {
    EXPECT_THROW(LoadReportForm("no such folder/Form TopUp.rp3"), FormError);
}

// The forms the program ships, as the build copies them beside the test.
TEST(ShippedReportForms, NameTheWorkTablesOfTheirReports) {
    struct Case {
        const char* file;
        const char* child;
        const char* grandchild;
    };
    const Case cases[] = {
        {"PayRep/Form TopUp.rp3", "R_PAYTOP", ""},
        {"PayRep/Form Deduct.rp3", "R_PAYDED", ""},
        {"PayRep/Form Mutation.rp3", "R_PAYMUT", "R_PAYMEX"},
    };
    for (const Case& c : cases) {
        const ReportForm form = LoadReportForm(c.file);
        EXPECT_EQ(form.mainTable, "R_KONTRO") << c.file;
        EXPECT_EQ(form.tables.at("R_KONTRO").children, c.child) << c.file;
        EXPECT_EQ(form.tables.at(c.child).children, c.grandchild) << c.file;
    }
}

}  // namespace
}  // namespace brinsolate::report
