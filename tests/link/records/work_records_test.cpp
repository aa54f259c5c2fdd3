/*
 * Checks that a new top-up/deduct record is empty. Checks the history table BASMUTATION: the ten
 * fields that DBSTRUCT reports, and that appended rows keep the order they were added in.
 */
#include <gtest/gtest.h>

#include "link/records/history_table.h"
#include "link/records/topup_deduct_record.h"

namespace brinsolate {
namespace {

TEST(TopUpDeductRecord, StartsEmpty) {
    const DBTOPUPDEDUCT record;
    EXPECT_EQ(record.LIID, 0);
    EXPECT_EQ(record.DWLUNTIPID, 0u);
    EXPECT_EQ(record.FNILAI, 0.0);
    EXPECT_EQ(record.FSALDO, 0.0);
    EXPECT_TRUE(record.CLUNTIPE.empty() && record.CREMARKS.empty() && record.CPUKUL.empty());
    EXPECT_TRUE(record.DTANGGAL.IsEmpty());
    EXPECT_EQ(record.ClassName(), "DBTOPUPDEDUCT");
}

TEST(HistoryTable, HasTheTenHistoryFieldsAndKeepsRowsInTheOrderAppended) {
    BASMUTATION history;
    EXPECT_EQ(history.LASTREC(), 0u);
    struct FieldCase {
        const char* name;
        const char* type;
        int length, decimals;
    };
    const FieldCase fields[] = {{"TANGGAL", "D", 8, 0},  {"PUKUL", "C", 5, 0},    {"CATATAN", "C", 300, 0},
                                {"DEBET", "N", 14, 4},   {"KREDIT", "N", 14, 4},  {"SALDO", "N", 16, 4},
                                {"CABANG", "C", 100, 0}, {"INPUTIP", "C", 30, 0}, {"INPUTCOM", "C", 30, 0},
                                {"ID", "N", 15, 0}};
    // Each DBSTRUCT entry is an array of name, type letter, length and decimals. SALDO, for
    // example, is numeric, 16 wide with 4 decimals.
    const Array structure = history.DBSTRUCT();
    ASSERT_EQ(structure.Size(), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        const Array field = structure[i].AsArray();
        EXPECT_EQ(field[0].AsString(), fields[i].name);
        EXPECT_EQ(field[1].AsString(), fields[i].type) << fields[i].name;
        EXPECT_EQ(field[2].AsLong(), fields[i].length) << fields[i].name;
        EXPECT_EQ(field[3].AsLong(), fields[i].decimals) << fields[i].name;
    }

    // Rows stay in the order the server sent them, whatever their dates or ids.
    const double balances[] = {5000, 2500, 7500};
    for (int i = 0; i < 3; ++i) {
        history.APPEND();
        // IDs go 30, 29, 28 while balances go 5000, 2500, 7500. Neither field is sorted, so the
        // checks below can only pass if record order follows the appends.
        history.FIELDPUT("ID", Value(30 - i));
        history.FIELDPUT("SALDO", Value(balances[i]));
    }
    // GOBOTTOM lands on record 3, which holds the last balance, 7500. GOTOP lands on the first
    // row, ID 30.
    history.GOBOTTOM();
    EXPECT_EQ(history.RECNO(), 3u);
    EXPECT_DOUBLE_EQ(history.FIELDGET("SALDO").AsFloat(), 7500);
    history.GOTOP();
    EXPECT_EQ(history.FIELDGET("ID").AsLong(), 30);
}

}  // namespace
}  // namespace brinsolate
