// The array server's orders: numbering, current order, descending, natural
// order; and keys and conditions read by the expression evaluator.
#include "array_server_fixture.h"
#include "platform/tables/table_error.h"

namespace brinsolate::test {
namespace {

// Every test here starts from four records in record order: ID 1 "cc" 30, ID 2 "aa" -10, ID 3 "bb"
// 20, ID 4 "aa" 5. Keys are expression texts that the server evaluates per record, not field
// names.
class ArrayServerOrders : public ArrayServerFixture {
protected:
    ArrayServerOrders() { Fill(server, {{"cc", 30}, {"aa", -10}, {"bb", 20}, {"aa", 5}}); }
    const std::string byText = "Server:FieldGet(\"CATATAN\")";
    const std::string byAmount = "Server:FieldGet(\"DEBET\")";
};

TEST_F(ArrayServerOrders, TheFirstOrderBecomesCurrentLaterOnesDoNot) {
    EXPECT_EQ(server.ORDERINFO(order_info::kCount), Value(0));
    EXPECT_EQ(server.ORDERINFO(order_info::kNumber), Value(0));
    ASSERT_TRUE(server.CREATEORDER(byText));
    EXPECT_EQ(server.ORDERINFO(order_info::kNumber), Value(1));
    EXPECT_EQ(Walk(server), (std::vector<int>{2, 4, 3, 1}));  // equal keys keep record order
    // The fourth argument true makes the order descending, as kDescending confirms below. Creating
    // a second order leaves order 1 current.
    ASSERT_TRUE(server.CREATEORDER(byAmount, {}, {}, true));
    EXPECT_EQ(server.ORDERINFO(order_info::kCount), Value(2));
    EXPECT_EQ(server.ORDERINFO(order_info::kNumber), Value(1));
    EXPECT_EQ(server.ORDERINFO(order_info::kExpression, {}, Value(2)), Value(byAmount));
    EXPECT_EQ(server.ORDERINFO(order_info::kDescending, {}, Value(2)), Value(true));
    EXPECT_EQ(server.ORDERINFO(order_info::kDescending, {}, Value(1)), Value(false));
    ASSERT_TRUE(server.SETORDER(Value(2)));
    // Descending by amount: 30 (ID 1), 20 (ID 3), 5 (ID 4), -10 (ID 2).
    EXPECT_EQ(Walk(server), (std::vector<int>{1, 3, 4, 2}));
    // Order 0 is the natural order, which walks records by record number.
    ASSERT_TRUE(server.SETORDER(Value(0)));
    EXPECT_EQ(Walk(server), (std::vector<int>{1, 2, 3, 4}));
    // Only two orders exist, so 3 is refused, and natural order (0) stays current.
    EXPECT_FALSE(server.SETORDER(Value(3)));
    EXPECT_EQ(server.ORDERINFO(order_info::kNumber), Value(0));
}

// Clearing order 1 leaves a hole in the numbering while orders 2 and 3 keep their numbers; the
// next CREATEORDER fills the lowest free slot instead of appending.
TEST_F(ArrayServerOrders, ARecreatedOrderTakesTheSlotClearOrderFreed) {
    server.CREATEORDER(byText);
    server.CREATEORDER(byAmount);
    server.CREATEORDER("Server:ID");
    server.SETORDER(Value(1));
    ASSERT_TRUE(server.CLEARORDER(Value(1)));
    EXPECT_EQ(server.ORDERINFO(order_info::kNumber), Value(0));  // the current order went with it
    ASSERT_TRUE(server.CREATEORDER(byText, {}, {}, true));
    EXPECT_EQ(server.ORDERINFO(order_info::kExpression, {}, Value(1)), Value(byText));
    EXPECT_EQ(server.ORDERINFO(order_info::kNumber), Value(0));  // not the first order: not made current
    server.SETORDER(Value(1));
    // Descending by text gives cc (1), bb (3), aa (2), aa (4); the two equal "aa" keys still keep
    // record order.
    EXPECT_EQ(Walk(server), (std::vector<int>{1, 3, 2, 4}));
    ASSERT_TRUE(server.CREATEORDER("Server:PAID"));
    EXPECT_EQ(server.ORDERINFO(order_info::kCount), Value(4));  // no free slot: count + 1
}

// Ascending by amount: -10 (ID 2), 5 (ID 4), 20 (ID 3), 30 (ID 1). So SKIP from record 3 goes to
// the next key in the order, record 1, not to record 4.
TEST_F(ArrayServerOrders, OrdersFollowChangesAndSkipKeepsThePosition) {
    server.CREATEORDER(byAmount);
    server.GOTO(3);  // 20: third of -10, 5, 20, 30
    EXPECT_TRUE(server.SKIP());
    EXPECT_EQ(server.RECNO(), 1u);
    server.FIELDPUT("DEBET", Value::Float(-50, 2));
    EXPECT_EQ(Walk(server), (std::vector<int>{1, 2, 4, 3}));
    // The new record's amount of 1 sorts between -10 and 5, so it shows up in the walk as soon as
    // it is written.
    server.APPEND();
    server.FIELDPUT("ID", 5);
    server.FIELDPUT("DEBET", Value::Float(1, 2));
    EXPECT_EQ(Walk(server), (std::vector<int>{1, 2, 5, 4, 3}));
}

// The third CREATEORDER argument is a condition, and only records for which it is true enter the
// order. A fresh server per case keeps orders from piling up. The last case shows that lowercase
// names, spaces, .AND. and # (not equal) are read: amounts above 0 are IDs 1, 3, 4, and ID # 1
// drops 1.
TEST_F(ArrayServerOrders, ConditionsAndKeyTextsAsTheGridWritesThem) {
    struct Case {
        const char* condition;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"Server:DEBET<0", {2}},
        {"Server:FieldGet(\"CATATAN\")=\"aa\"", {2, 4}},
        {"server:debet > 0 .AND. Server:ID # 1", {3, 4}},
    };
    for (const auto& c : cases) {
        BARRAYSERVER s(HistoryStructure());
        Fill(s, {{"cc", 30}, {"aa", -10}, {"bb", 20}, {"aa", 5}});
        ASSERT_TRUE(s.CREATEORDER("Server:ID", {}, Value(c.condition))) << c.condition;
        EXPECT_EQ(Walk(s), c.ids) << c.condition;
    }
    EXPECT_TRUE(errors.empty());
}

// The four keys are an unknown field, a bare member access, a call not on Server, and an unquoted
// field name. Each must fail with exactly one error that quotes the key, and must leave no order
// behind.
TEST_F(ArrayServerOrders, AnUnreadableKeyIsARuntimeErrorNamingIt) {
    for (const char* key : {"Server:FieldGet(\"NOPE\")", "Server:", "QOUT(\"x\")", "Server:FieldGet(NAME)"}) {
        errors.clear();
        EXPECT_FALSE(server.CREATEORDER(key)) << key;
        ASSERT_EQ(errors.size(), 1u) << key;
        EXPECT_NE(errors[0].find(key), std::string::npos) << errors[0];
    }
    EXPECT_EQ(server.ORDERINFO(order_info::kCount), Value(0));
}

// A condition read on another object: "Server:Checked" of a check column.
class EvenRecordsTicked : public tables::ExpressionMembers {
public:
    // The answer ignores the member name, so every member reads true on even record numbers.
    tables::FieldValue Member(const std::string&, uint32_t recno) const override { return recno % 2 == 0; }
};

// The third Expression argument names the members to be read from the object passed to ViewOf
// rather than from fields. Record 2 is even, so it gives true; record 3 gives false. Without that
// list, "Checked" is not a field and construction throws.
TEST_F(ArrayServerOrders, MembersOfTheConditionsObject) {
    const tables::Expression checked("Server:Checked", server.Fields(), {"CHECKED"});
    EvenRecordsTicked ticks;
    EXPECT_EQ(std::get<bool>(checked.Evaluate(server.ViewOf(2, &ticks))), true);
    EXPECT_EQ(std::get<bool>(checked.Evaluate(server.ViewOf(3, &ticks))), false);
    EXPECT_THROW(tables::Expression("Server:Checked", server.Fields()), tables::TableError);
}

}  // namespace
}  // namespace brinsolate::test
