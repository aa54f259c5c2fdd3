#include "platform/report/field_text.h"

#include <gtest/gtest.h>

#include "platform/tables/dbf_layout.h"

namespace brinsolate::report {
namespace {

// Numbers as a report shows them, read from the field's stored text: damaged
// texts show 0, and nothing shows wider than its field.
TEST(FieldText, NumbersShowWithinTheirFieldsWidth) {
    struct Case {
        tables::FieldDef field;
        const char* stored;
        const char* picture;
        const char* shown;
    };
    const Case cases[] = {
        {{"ID", 'N', 19, 0}, "1234567890123456789", "", "1234567890123456768"},  // as near as a double comes
        {{"ID", 'N', 5, 0}, "1e308", "", "0"},
        {{"SALDO", 'N', 14, 4}, "nan", "", "0,0000"},
        {{"SALDO", 'N', 10, 2}, "1.2.3", "999,999.99", "      0,00"},
        {{"SALDO", 'N', 10, 2}, "  -1234.5", "", "-1234,50"},
        {{"SALDO", 'N', 4, 2}, "9999", "", "****"},  // more whole digits than the decimals leave room for
        {{"ID", 'N', 3, 0}, "2.5", "", "3"},
    };
    for (const Case& c : cases) {
        std::string bytes = c.stored;
        bytes.insert(0, size_t(c.field.length) - bytes.size(), ' ');
        EXPECT_EQ(FieldText(c.field, tables::DecodeField(c.field, bytes), c.picture), c.shown) << c.stored;
    }
}

// A field is one line on the page, on screen as on paper: a multi-line
// address shows its line breaks as blanks, not as control characters.
TEST(FieldText, LineBreaksShowAsBlanks) {
    struct Case {
        const char* stored;
        const char* picture;
        const char* shown;
    };
    const Case cases[] = {
        {"Jl. Merdeka 5\r\nBandung", "", "Jl. Merdeka 5 Bandung"},
        {"Jl. Merdeka 5\nBandung", "", "Jl. Merdeka 5 Bandung"},
        {"Jl. Merdeka 5\rBandung", "", "Jl. Merdeka 5 Bandung"},
        {"Blok A\r\n\r\nNo. 7\r\n", "", "Blok A  No. 7"},
        {"ab\r\ncd", "!!!!!", "AB CD"},
    };
    const tables::FieldDef address{"ALAMAT", 'C', 40, 0};
    for (const Case& c : cases) {
        std::string bytes = c.stored;
        bytes.resize(size_t(address.length), ' ');
        EXPECT_EQ(FieldText(address, tables::DecodeField(address, bytes), c.picture), c.shown) << c.stored;
    }
}

}  // namespace
}  // namespace brinsolate::report
