// Caption clicks with the real mouse: orders made and reversed on an array
// server, markers in the captions, order names on a table.
#include "grid_test_window.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {
namespace {

// After ENABLESORTMAKER a caption is a compound value whose second part holds the sort marker;
// "(none)" means there is no such caption, unlike an empty marker.
std::string MarkerOf(const BDATACOLUMN& column) {
    const auto* caption = dynamic_cast<const BCOMPOUNDVALUE*>(column.CAPTION.AsObject().get());
    return caption && caption->VALUELIST().size() >= 2 ? caption->VALUELIST()[1].VALUE.AsString() : "(none)";
}

// Presses and releases the real mouse on the cell CellOnScreen gives for row 0 of the open column,
// then lets the grid handle the input.
void ClickCaption(const BBROWSER& grid, int openColumn) {
    PressAt(CellOnScreen(grid, openColumn, 0));
    Release();
    Settle();
}

class CaptionSorting : public GridWindowTest {
protected:
    // The table is shown before the grid is taken from the window, and only then is the sort maker
    // switched on.
    void SetUp() override {
        GridWindowTest::SetUp();
        Show(table);
        grid = window.grid;
        grid->ENABLESORTMAKER();
        Settle();
    }
    std::vector<int> TopIds(int count) {
        std::vector<int> ids;
        // Reads field 10 of the records at positions 1 to count in the current order.
        for (uint32_t p = 1; p <= uint32_t(count); ++p) ids.push_back(table->FieldOf(table->RecnoAt(p), 10).AsLong());
        return ids;
    }
    // A fresh 1000-row table for each test.
    std::shared_ptr<_BARRAYSERVER> table = HistoryTable(1000);
    _BBROWSER* grid = nullptr;
};

TEST_F(CaptionSorting, ClicksSortUpDownUpAndAnotherColumnTakesTheMarker) {
    const int note = grid->GETOPENCOLUMNNO(Value("CATATAN"));
    const int debit = grid->GETOPENCOLUMNNO(Value("DEBET"));
    BDATACOLUMN& notes = *grid->GETOPENCOLUMN(note);
    EXPECT_EQ(MarkerOf(notes), "");
    const std::string expected[] = {"5", "6", "5"};
    // The marker alternates between "5" and "6" on each click of the same caption.
    for (const std::string& marker : expected) {
        ClickCaption(*grid, note);
        EXPECT_EQ(MarkerOf(notes), marker);
        EXPECT_EQ(table->ORDERINFO(order_info::kCount), Value(1));  // the one order, made again each time
        EXPECT_EQ(table->ORDERINFO(order_info::kNumber), Value(1));
    }
    // Ascending by note: the first rows' notes rise.
    const std::string first = table->FieldOf(table->RecnoAt(1), 3).AsString();
    EXPECT_LE(first, table->FieldOf(table->RecnoAt(2), 3).AsString());
    // Clicking another column moves the marker there, clears the notes marker and adds a second
    // order, which becomes current.
    ClickCaption(*grid, debit);
    EXPECT_EQ(MarkerOf(*grid->GETOPENCOLUMN(debit)), "5");
    EXPECT_EQ(MarkerOf(notes), "");
    EXPECT_EQ(table->ORDERINFO(order_info::kCount), Value(2));
    EXPECT_EQ(table->ORDERINFO(order_info::kNumber), Value(2));
    EXPECT_EQ(TopIds(3), (std::vector<int>{3, 6, 9}));  // no debit first, in record order

    // Returning to the original sorting selects no order, clears the marker and puts the record
    // pointer on record 1.
    grid->RETURNORIGINALSORTING();
    EXPECT_EQ(table->ORDERINFO(order_info::kNumber), Value(0));
    EXPECT_EQ(MarkerOf(*grid->GETOPENCOLUMN(debit)), "");
    EXPECT_EQ(table->RECNO(), 1u);
}

TEST_F(CaptionSorting, TheFirstOrderIsMadeWithoutSetOrderAndALaterOneIsSelected) {
    auto ordered = HistoryTable(50);
    ordered->CREATEORDER("Server:FieldGet(\"SALDO\")", {}, {}, true);
    // The existing order is left unselected, so the click's order becomes number 2 and is made
    // current.
    ordered->SETORDER(Value(0));
    window.grid->USE(std::dynamic_pointer_cast<VOBJECT>(ordered), Array{Value("CATATAN"), Value("ID")});
    window.grid->ENABLESORTMAKER();
    Settle();
    ClickCaption(*window.grid, 1);
    EXPECT_EQ(ordered->ORDERINFO(order_info::kCount), Value(2));
    EXPECT_EQ(ordered->ORDERINFO(order_info::kNumber), Value(2));
}

// A table's data server: the grid looks its orders up by name.
class NamedOrderTable : public VOBJECT, public GridDataServer {
public:
    // Delegates every call to an array server except ORDERINFO's name query, which names order 1
    // "CATATAN" and every other order with an empty text.
    NamedOrderTable() : rows_(HistoryTable(30)) {
        // Its one order, on CATATAN, is made and then deselected, so the grid starts with no order
        // selected.
        rows_->CREATEORDER("Server:FieldGet(\"CATATAN\")");
        rows_->SETORDER(Value(0));
    }
    const std::vector<tables::FieldDef>& Fields() const override { return rows_->Fields(); }
    int FIELDPOS(const std::string& name) const override { return rows_->FIELDPOS(name); }
    Value FIELDGET(const Value& f) const override { return rows_->FIELDGET(f); }
    Value FIELDPUT(const Value& f, const Value& v) override { return rows_->FIELDPUT(f, v); }
    Value FieldOf(uint32_t r, int p) const override { return rows_->FieldOf(r, p); }
    tables::RecordView ViewOf(uint32_t r, const tables::ExpressionMembers* m) const override {
        return rows_->ViewOf(r, m);
    }
    uint32_t RECNO() const override { return rows_->RECNO(); }
    uint32_t LASTREC() const override { return rows_->LASTREC(); }
    bool GOTO(uint32_t r) override { return rows_->GOTO(r); }
    bool GOTOP() override { return rows_->GOTOP(); }
    bool GOBOTTOM() override { return rows_->GOBOTTOM(); }
    bool SKIP(int32_t n) override { return rows_->SKIP(n); }
    bool EOF_() const override { return rows_->EOF_(); }
    bool BOF() const override { return rows_->BOF(); }
    bool APPEND() override { return rows_->APPEND(); }
    uint32_t PositionCount() const override { return rows_->PositionCount(); }
    uint32_t RecnoAt(uint32_t p) const override { return rows_->RecnoAt(p); }
    uint32_t PositionOf(uint32_t r) const override { return rows_->PositionOf(r); }
    Value ORDERINFO(int kind, const Value& bag, const Value& order) const override {
        return kind == order_info::kName ? Value(order.AsLong() == 1 ? "CATATAN" : "")
                                         : rows_->ORDERINFO(kind, bag, order);
    }
    bool SETORDER(const Value& order) override { return rows_->SETORDER(order); }
    std::string RDDNAME() const override { return "DBFCDX"; }
    void AddListener(ServerListener* l) override { rows_->AddListener(l); }
    void RemoveListener(ServerListener* l) override { rows_->RemoveListener(l); }

private:
    std::shared_ptr<_BARRAYSERVER> rows_;
};

TEST_F(CaptionSorting, ATableIsSortedByTheOrderNamedAfterTheColumnOrNotAtAll) {
    auto named = std::make_shared<NamedOrderTable>();
    window.grid->USE(named, Array{Value("CATATAN"), Value("PUKUL")});
    window.grid->ENABLESORTMAKER();
    Settle();
    ClickCaption(*window.grid, 2);  // no order named PUKUL
    // So nothing is selected and no marker appears.
    EXPECT_EQ(named->ORDERINFO(order_info::kNumber, {}, {}), Value(0));
    EXPECT_EQ(MarkerOf(*window.grid->GETOPENCOLUMN(2)), "");
    ClickCaption(*window.grid, 1);
    // Clicking CATATAN selects the order with that name, order 1, and shows marker "5".
    EXPECT_EQ(named->ORDERINFO(order_info::kNumber, {}, {}), Value(1));
    EXPECT_EQ(MarkerOf(*window.grid->GETOPENCOLUMN(1)), "5");
    ClickCaption(*window.grid, 1);  // a table's order is not reversed
    EXPECT_EQ(MarkerOf(*window.grid->GETOPENCOLUMN(1)), "5");
    // RESETSORT deselects the order and clears the marker.
    window.grid->RESETSORT();
    EXPECT_EQ(named->ORDERINFO(order_info::kNumber, {}, {}), Value(0));
    EXPECT_EQ(MarkerOf(*window.grid->GETOPENCOLUMN(1)), "");
}

TEST_F(CaptionSorting, SortMakerWrapsCaptionsAndWidensBoundColumns) {
    const BDATACOLUMN& debit = *grid->GETOPENCOLUMN(grid->GETOPENCOLUMNNO(Value("DEBET")));
    const auto* caption = dynamic_cast<const BCOMPOUNDVALUE*>(debit.CAPTION.AsObject().get());
    ASSERT_NE(caption, nullptr);
    // The caption's first part is the column text, placed at X 20, with the marker at X 2.
    EXPECT_EQ(caption->VALUELIST()[0].VALUE, Value("DEBET"));
    EXPECT_EQ(caption->VALUELIST()[0].X, 20);  // numbers: text after the marker
    EXPECT_EQ(caption->VALUELIST()[1].X, 2);
    EXPECT_EQ(debit.WIDTH, 100);  // 80 + 20
    ASSERT_TRUE(grid->GETCONTEXTMENU(1));
    // GetMenuState returns -1 for a command the menu lacks, so this requires item 8001 in the
    // first submenu of column 1's context menu.
    EXPECT_EQ(::GetMenuState(grid->GETCONTEXTMENU(1)->GETSUBMENU(0), 8001, MF_BYCOMMAND) != UINT(-1), true);
}

}  // namespace
}  // namespace brinsolate::test
