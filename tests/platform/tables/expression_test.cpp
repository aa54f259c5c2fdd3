// Key and condition expressions evaluated over one record.
#include "platform/tables/expression.h"

#include <gtest/gtest.h>

#include "platform/tables/dbf_layout.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

struct Record {
    std::vector<FieldDef> fields = {{"NAMA", 'C', 8, 0}, {"ID", 'N', 6, 2}, {"TGL", 'D', 8, 0}, {"AKTIF", 'L', 1, 0}};
    std::vector<size_t> offsets = {1, 9, 15, 23};
    std::string bytes = "*budi    123.50" "20240229" "T";
    RecordView View() const { return {fields, offsets, bytes.data(), 7}; }
};

TEST(Expression, EvaluatesOverTheRecord) {
    const Record r;
    struct Case { const char* text; FieldValue value; };
    const Case cases[] = {
        {"NAMA", std::string("budi    ")},
        {"upper(nama)", std::string("BUDI    ")},
        {"TRIM(NAMA) + '-' + \"x\"", std::string("budi-x")},
        {"ALLTRIM('  a  ')", std::string("a")},
        {"LTRIM('  a ')", std::string("a ")},
        {"STR(ID)", std::string("       124")},
        {"STR(ID, 8, 2)", std::string("  123.50")},
        {"STR(ID, 2)", std::string("**")},
        {"DTOS(TGL) + LEFT(NAMA, 2)", std::string("20240229bu")},
        {"SUBSTR(NAMA, 2, 2)", std::string("ud")},
        {"SUBSTR(NAMA, 9)", std::string("")},
        {"RIGHT(TRIM(NAMA), 3)", std::string("udi")},
        {"ID + 1.5 - -1", 126.0},
        {"VAL(' 12.5')", 12.5},
        {"TGL + 1", DbfDate::FromText("20240301")},
        {"RECNO()", 7.0},
        {"DELETED() .AND. AKTIF", true},
        {"!AKTIF .OR. .F.", false},
        {".NOT. (ID > 100)", false},
        {"NAMA = 'bu'", true},
        {"NAMA == 'bu'", false},
        {"NAMA != 'bu'", true},
        {"'ud' $ NAMA", true},
        {"ID <= 123.5 .AND. ID >= 123.5 .AND. ID <> 1 .AND. ID # 2", true},
        {"EMPTY(NAMA) .OR. EMPTY(0)", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Expression(c.text, r.fields).Evaluate(r.View()), c.value) << c.text;
}

TEST(Expression, NamesTheFieldsItReads) {
    const Record r;
    EXPECT_EQ(Expression("DTOS(TGL) + NAMA + STR(ID) + NAMA", r.fields).FieldsRead(), (std::vector<int>{2, 0, 1}));
}

TEST(Expression, RefusesBadTextAndMixedTypes) {
    const Record r;
    for (const char* text : {"", "NAMA +", "(NAMA", "FOO(NAMA)", "UPPER()", "NOFIELD", "'open", "NAMA @ ID", "LEFT(NAMA)"})
        EXPECT_THROW(Expression(text, r.fields), TableError) << text;
    for (const char* text : {"NAMA + ID", "ID + NAMA", "-NAMA", "NAMA .AND. AKTIF", "DTOS(NAMA)", "ID = NAMA"}) {
        const Expression e(text, r.fields);
        EXPECT_THROW(e.Evaluate(r.View()), TableError) << text;
    }
}

}  // namespace
}  // namespace brinsolate::tables
