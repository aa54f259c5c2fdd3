// Key and condition expressions evaluated over one record.
#include "platform/tables/expression.h"

#include <gtest/gtest.h>

#include "platform/tables/dbf_layout.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

// Byte 0 holds the deletion mark '*', so DELETED() is true. The offsets place NAMA at 1–8 ("budi
// "), ID at 9–14 ("123.50"), TGL at 15–22 and AKTIF at 23, 24 bytes in all. View reports the
// record as number 7.
struct Record {
    std::vector<FieldDef> fields = {{"NAMA", 'C', 8, 0}, {"ID", 'N', 6, 2}, {"TGL", 'D', 8, 0}, {"AKTIF", 'L', 1, 0}};
    std::vector<size_t> offsets = {1, 9, 15, 23};
    std::string bytes = "*budi    123.50" "20240229" "T";
    RecordView View() const { return {fields, offsets, bytes.data(), 7}; }
};

TEST(Expression, EvaluatesOverTheRecord) {
    const Record r;
    struct Case { const char* text; FieldValue value; };
    // "=" is true because NAMA starts with 'bu'; "==" needs the whole text to match. STR(ID)
    // rounds 123.50 to 124 in ten places, and "**" fills a width of 2 that the number does not
    // fit. TGL + 1 steps over the leap day to 20240301.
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
    // Each text is parsed against the fields and then evaluated over this one record. A failure
    // names the text.
    for (const Case& c : cases) EXPECT_EQ(Expression(c.text, r.fields).Evaluate(r.View()), c.value) << c.text;
}

TEST(Expression, NamesTheFieldsItReads) {
    const Record r;
    // Zero-based indexes appear in the order first read: TGL 2, NAMA 0, ID 1. The second NAMA adds
    // nothing.
    EXPECT_EQ(Expression("DTOS(TGL) + NAMA + STR(ID) + NAMA", r.fields).FieldsRead(), (std::vector<int>{2, 0, 1}));
}

TEST(Expression, RefusesBadTextAndMixedTypes) {
    const Record r;
    // Bad syntax, unknown names and wrong argument counts are all refused when the expression is
    // built.
    for (const char* text : {"", "NAMA +", "(NAMA", "FOO(NAMA)", "UPPER()", "NOFIELD", "'open", "NAMA @ ID", "LEFT(NAMA)"})
        EXPECT_THROW(Expression(text, r.fields), TableError) << text;
    // Mixed types still parse; they only throw when Evaluate runs.
    for (const char* text : {"NAMA + ID", "ID + NAMA", "-NAMA", "NAMA .AND. AKTIF", "DTOS(NAMA)", "ID = NAMA"}) {
        const Expression e(text, r.fields);
        EXPECT_THROW(e.Evaluate(r.View()), TableError) << text;
    }
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Every kind of nesting up to the limit works, one level more is refused
// before the parser or the evaluator runs out of stack.
TEST(Expression, NestsUpToItsLimitAndRefusesDeeper) {
    const Record r;
    const int most = Expression::kMaxDepth - 1;  // the expression itself is the first level
    struct Case {
        std::string deepest, tooDeep;
        FieldValue value;
    };
    const auto parens = [](int n) { return std::string(size_t(n), '(') + "ID" + std::string(size_t(n), ')'); };
    const auto calls = [](int n) { return Repeat("UPPER(", n) + "NAMA" + std::string(size_t(n), ')'); };
    // Six kinds of nesting: parentheses, calls, unary minus, "!", a "+" chain and an ".AND."
    // chain. The chain of most + 1 IDs sums to 123.5 * (most + 1). The expectations of -123.5 and
    // false for repeated "-" and "!" hold only when most is odd.
    const Case cases[] = {
        {parens(most), parens(most + 1), 123.5},
        {calls(most), calls(most + 1), std::string("BUDI    ")},
        {std::string(size_t(most), '-') + "ID", std::string(size_t(most + 1), '-') + "ID", -123.5},
        {Repeat("!", most) + "AKTIF", Repeat("!", most + 1) + "AKTIF", false},
        {"ID" + Repeat("+ID", most), "ID" + Repeat("+ID", most + 1), 123.5 * (most + 1)},
        {"AKTIF" + Repeat(" .AND. AKTIF", most), "AKTIF" + Repeat(" .AND. AKTIF", most + 1), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expression(c.deepest, r.fields).Evaluate(r.View()), c.value) << c.deepest;
        // Building the too-deep text must throw. ADD_FAILURE only runs if it does not.
        try {
            Expression(c.tooDeep, r.fields);
            ADD_FAILURE() << "accepted: " << c.tooDeep;
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), TableErrorCode::BadExpression) << c.tooDeep;
            EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
        }
    }
    // Far past the limit, 1500 levels must be refused as well, not just one beyond it.
    EXPECT_THROW(Expression(std::string(1500, '(') + "NAMA" + std::string(1500, ')'), r.fields), TableError);
}

TEST(Expression, NumbersBeyondAnyTextOrCalendarAreClamped) {
    const Record r;
    struct Case { const char* text; FieldValue value; };
    // Counts and lengths past the text are clamped to it: from position 2 the rest of "budi    "
    // is "udi    ". Dates pushed past the calendar become a blank DbfDate.
    const Case cases[] = {
        {"SUBSTR(NAMA, 1e308)", std::string()},
        {"SUBSTR(NAMA, 2, 1e308)", std::string("udi    ")},
        {"SUBSTR(NAMA, -1e308, 2)", std::string("bu")},
        {"LEFT(NAMA, 1e308)", std::string("budi    ")},
        {"RIGHT(NAMA, -1e308)", std::string()},
        {"TGL + 1e308", DbfDate()},
        {"TGL - VAL('9999999999')", DbfDate()},
        {"VAL('1e308')", 1.0},  // the number the text begins with
        {"VAL('nan')", 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(Expression(c.text, r.fields).Evaluate(r.View()), c.value) << c.text;
    // Unlike the cases above, an impossible STR width is not clamped but throws.
    EXPECT_THROW(Expression("STR(ID, 1e308)", r.fields).Evaluate(r.View()), TableError);
}

}  // namespace
}  // namespace brinsolate::tables
