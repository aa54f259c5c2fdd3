// The array server's structure, field access and navigation.

#include "array_server_fixture.h"

namespace brinsolate::test {
namespace {

using ArrayServerFields = ArrayServerFixture;

// FIELDPOS is 1-based and ignores case, and gives 0 for an unknown name. The first FIELDINFO
// argument picks the item (2 type, 3 length, 4 decimals), and the field can be given by name or by
// position. DBSTRUCT rows are {name, type, length, decimals}, indexed from 0, so s[2] is DEBET.
TEST_F(ArrayServerFields, StructureAndFieldInfo) {
    EXPECT_EQ(server.FCOUNT(), 5);
    EXPECT_EQ(server.FIELDPOS("catatan"), 2);
    EXPECT_EQ(server.FIELDPOS("NOPE"), 0);
    EXPECT_EQ(server.FIELDINFO(2, "DEBET"), Value("N"));
    EXPECT_EQ(server.FIELDINFO(3, Value(2)), Value(30));
    EXPECT_EQ(server.FIELDINFO(4, "DEBET"), Value(2));
    const Array s = server.DBSTRUCT();
    ASSERT_EQ(s.Size(), 5u);
    EXPECT_EQ(s[2].AsArray()[0], Value("DEBET"));
    EXPECT_EQ(s[2].AsArray()[2], Value(12));
    EXPECT_EQ(server.RDDNAME(), "BARRAYSERVER");
}

TEST_F(ArrayServerFields, PutAndGetByNameOrPositionInTheirTypes) {
    server.APPEND();
    // Position 1 is TANGGAL, the date field.
    server.FIELDPUT(Value(1), Date::FromYMD(2024, 2, 29));
    server.FIELDPUT("CATATAN", "top-up");
    server.FIELDPUT("DEBET", Value::Float(1234.5, 2));
    server.FIELDPUT("PAID", true);
    EXPECT_EQ(server.FIELDGET("TANGGAL"), Value(Date::FromYMD(2024, 2, 29)));
    EXPECT_EQ(server.FIELDGET(Value(2)), Value("top-up" + std::string(24, ' ')));  // stored width, as a DBF field
    // The two decimals given to Value::Float come back with the value.
    EXPECT_EQ(server.FIELDGET("DEBET").Decimals(), 2);
    EXPECT_EQ(server.FIELDGET("DEBET"), Value(1234.5));
    EXPECT_EQ(server.FIELDGET("PAID"), Value(true));
    // ID is never written in this test, yet its blank reads back as a long, since the field is
    // numeric with 0 decimals.
    EXPECT_TRUE(server.FIELDGET("ID").IsLong());
    // An unknown name reads as nil, and the empty error list below shows this raises no error.
    EXPECT_TRUE(server.FIELDGET("NOPE").IsNil());
    EXPECT_TRUE(errors.empty());
}

// Text that is too long is cut silently and counts no error. A number needs its full width:
// 123456789012 with two decimals takes 15 characters against DEBET's 12, so the put returns nil,
// raises one error, and leaves 1.0 in place.
TEST_F(ArrayServerFields, AValueThatDoesNotFitIsCutOrRefusedNeverWrittenPast) {
    Fill(server, {{"first", 1}, {"second", 2}});
    server.GOTO(1);
    server.FIELDPUT("CATATAN", std::string(40, 'x'));
    EXPECT_EQ(server.FIELDGET("CATATAN"), Value(std::string(30, 'x')));    // cut, as a text field is
    EXPECT_TRUE(server.FIELDPUT("DEBET", Value(123456789012.0)).IsNil());  // too wide: refused
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(server.FIELDGET("DEBET"), Value(1.0));
    EXPECT_TRUE(server.FIELDPUT("PAID", "yes").IsNil());  // wrong type: refused
    EXPECT_EQ(errors.size(), 2u);
    server.GOTO(2);
    EXPECT_EQ(server.FIELDGET("ID"), Value(2));  // the neighbour record is untouched
    EXPECT_EQ(server.FIELDGET("CATATAN").AsString().substr(0, 6), "second");
}

// The values a column must show, each once, in record order, of whatever type.
TEST_F(ArrayServerFields, DistinctValuesGivesEachValueOfAFieldOnce) {
    // IDs 1 to 5 carry amounts 5, 2.5, 5, 0, 7, so the distinct amounts in first-seen order are 5,
    // 2.5, 0, 7. The blank text comes back padded to the 30-character width.
    Fill(server, {{"top-up", 5}, {"deduct", 2.5}, {"top-up", 5}, {"", 0}, {"deduct", 7}});
    const auto amounts = [](const std::vector<Value>& values) {
        std::vector<double> numbers;
        for (const Value& value : values) numbers.push_back(value.AsFloat());
        return numbers;
    };
    const std::string blank30(30, ' ');
    EXPECT_EQ(server.DistinctValues(server.FIELDPOS("CATATAN")),
              (std::vector<Value>{Value("top-up" + std::string(24, ' ')), Value("deduct" + std::string(24, ' ')),
                                  Value(blank30)}));
    EXPECT_EQ(amounts(server.DistinctValues(server.FIELDPOS("DEBET"))), (std::vector<double>{5, 2.5, 0, 7}));
    EXPECT_EQ(server.DistinctValues(server.FIELDPOS("ID")).size(), 5u);
    EXPECT_EQ(server.DistinctValues(server.FIELDPOS("TANGGAL")), std::vector<Value>{Value(Date())})
        << "the empty date of every record, once";
    // Position 0 names no field, so the result is empty.
    EXPECT_TRUE(server.DistinctValues(0).empty());
    EXPECT_TRUE(BARRAYSERVER(HistoryStructure()).DistinctValues(2).empty()) << "no records, no values";
}

TEST_F(ArrayServerFields, NavigationEndsAndPhantomRecord) {
    // An empty server is at both ends at once, and its record number is LASTREC + 1, the phantom
    // record.
    EXPECT_TRUE(server.EOF_());
    EXPECT_TRUE(server.BOF());
    EXPECT_EQ(server.RECNO(), 1u);
    Fill(server, {{"a", 1}, {"b", 2}, {"c", 3}});
    EXPECT_EQ(server.RECCOUNT(), 3u);
    EXPECT_EQ(server.LASTREC(), 3u);
    EXPECT_EQ(server.RECNO(), 3u);  // an append makes the new record current
    server.GOTOP();
    // SKIP(-1) at the first record fails, sets BOF, and stays on record 1.
    EXPECT_FALSE(server.SKIP(-1));
    EXPECT_TRUE(server.BOF());
    EXPECT_EQ(server.RECNO(), 1u);
    server.GOBOTTOM();
    // Skipping past the last record lands on the phantom, LASTREC + 1 = 4, with EOF set.
    EXPECT_FALSE(server.SKIP());
    EXPECT_TRUE(server.EOF_());
    EXPECT_EQ(server.RECNO(), 4u);
    EXPECT_EQ(server.FIELDGET("ID"), Value(0));  // the phantom reads blank
    server.FIELDPUT("ID", 9);                    // and takes nothing
    EXPECT_TRUE(server.SKIP(-1));
    EXPECT_EQ(server.RECNO(), 3u);
    // A record number beyond LASTREC is refused and leaves the server on the phantom.
    EXPECT_FALSE(server.GOTO(7));
    EXPECT_TRUE(server.EOF_());
    EXPECT_EQ(Walk(server), (std::vector<int>{1, 2, 3}));
}

TEST_F(ArrayServerFields, ZapAndRowsGivenAtInit) {
    BARRAYSERVER filled(Array{Array{"NAME", "C", 4, 0}, Array{"N", "N", 3, 0}}, Array{Array{"ab", 1}, Array{"cd", 2}},
                        2, 1);
    EXPECT_EQ(filled.LASTREC(), 2u);
    EXPECT_EQ(filled.RECNO(), 1u);
    // "ab" is padded to the field's width of 4.
    EXPECT_EQ(filled.FIELDGET("NAME"), Value("ab  "));
    filled.CREATEORDER("Server:FieldGet(\"N\")", {}, {}, true);
    // ZAP removes every record but keeps the defined orders, now empty.
    filled.ZAP();
    EXPECT_EQ(filled.LASTREC(), 0u);
    EXPECT_TRUE(filled.EOF_());
    EXPECT_EQ(filled.ORDERINFO(order_info::kCount), Value(1));  // the order stays, empty
}

TEST_F(ArrayServerFields, AnUnreadableStructureIsARuntimeError) {
    // The "M" type is not accepted. Construction raises one error and leaves a structure with no
    // fields.
    BARRAYSERVER bad(Array{Array{"MEMO", "M", 10, 0}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(bad.FCOUNT(), 0);
}

// The grids hear of changes, but not while notifications are suspended.
class CountingListener : public ServerListener {
public:
    void ServerChanged(ServerChange) override { ++heard; }
    int heard = 0;
};

// A registered listener hears each APPEND. While notifications are suspended it hears nothing, and
// RESETNOTIFICATION delivers exactly one notice, however many changes were made. After
// RemoveListener it hears nothing more.
TEST_F(ArrayServerFields, NotificationsSuspendedAndResumed) {
    CountingListener grid;
    server.AddListener(&grid);
    server.APPEND();
    EXPECT_GT(grid.heard, 0);
    grid.heard = 0;
    server.SUSPENDNOTIFICATION();
    Fill(server, {{"a", 1}, {"b", 2}});
    EXPECT_EQ(grid.heard, 0);
    server.RESETNOTIFICATION();
    EXPECT_EQ(grid.heard, 1);
    server.RemoveListener(&grid);
    server.APPEND();
    EXPECT_EQ(grid.heard, 1);
}

// Its speed is measured by bench/grid ("100,000 filled appends"), not here:
// a time limit in a test fails on a loaded machine.
TEST(ArrayServer, HundredThousandAppendsAreAllCounted) {
    // Each APPEND adds a blank record, and all 100,000 must be counted in LASTREC.
    BARRAYSERVER big(HistoryStructure());
    for (int i = 0; i < 100000; ++i) big.APPEND();
    EXPECT_EQ(big.LASTREC(), 100000u);
}

}  // namespace
}  // namespace brinsolate::test
