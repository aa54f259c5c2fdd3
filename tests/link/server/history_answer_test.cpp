// The history answer read into the table, natively: rows in the order sent,
// missing keys and mistyped texts as empty values, numbers read whole, and
// the answers that give no history (with the text the operator is shown).
#include "link/server/pages/history_answer.h"

#include <gtest/gtest.h>

#include "link/records/history_table.h"

namespace brinsolate {
namespace {

TEST(HistoryAnswer, RowsAreReadInOrderAndMissingOrOddTextsGiveEmptyValues) {
    BASMUTATION history;
    history.APPEND();  // left from the member before
    std::string error;
    // The second row sends its id as a digit string, an array as its date, and nulls. These read
    // as empty values rather than refusals. The bare 5 still takes a row.
    ASSERT_TRUE(ReadHistoryAnswer(
        "{\"records\":3,\"rows\":["
        "{\"id\":7,\"tanggal\":\"20240131\",\"pukul\":\"09:30\",\"catatan\":\"Top-up\",\"debet\":1500.5,"
        "\"kredit\":0,\"saldo\":1500.5,\"cabang\":\"Head Office\",\"inputIP\":\"10.0.0.1\",\"inputComputer\":\"PC1\"},"
        "{\"id\":\"8\",\"tanggal\":[2024],\"saldo\":null,\"catatan\":null},"
        "5]}",
        history, error));
    EXPECT_EQ(error, "");
    ASSERT_EQ(history.LASTREC(), 3u) << "the earlier row is gone; a row that is no object is an empty row";
    history.GOTO(1);
    EXPECT_EQ(history.FIELDGET(Value("ID")).AsLong(), 7);
    EXPECT_EQ(history.FIELDGET(Value("TANGGAL")).AsDate(), Date::FromYMD(2024, 1, 31));
    EXPECT_EQ(history.FIELDGET(Value("PUKUL")).AsString(), "09:30");
    EXPECT_EQ(history.FIELDGET(Value("SALDO")).AsFloat(), 1500.5);
    // Only the first three characters are compared, so any padding of the 30-wide INPUTCOM field
    // does not matter.
    EXPECT_EQ(history.FIELDGET(Value("INPUTCOM")).AsString().substr(0, 3), "PC1");
    for (uint32_t row : {2u, 3u}) {
        history.GOTO(row);
        EXPECT_EQ(history.FIELDGET(Value("TANGGAL")).AsDate(), Date()) << row;
        EXPECT_EQ(history.FIELDGET(Value("SALDO")).AsFloat(), 0) << row;
        EXPECT_EQ(history.FIELDGET(Value("DEBET")).AsFloat(), 0) << row;
    }
    history.GOTO(2);
    EXPECT_EQ(history.FIELDGET(Value("ID")).AsLong(), 8) << "an id sent as a text of digits";
}

TEST(HistoryAnswer, AnswersThatGiveNoHistoryLeaveItEmpty) {
    struct NoHistoryCase {
        const char* answer;
        const char* error;  // the box's text
    };
    // Every case starts from one leftover row, so the check of LASTREC shows that each failure
    // empties the table. Plain refusals and transport texts pass through as the error. JSON
    // without a rows array gives a failure with an empty error.
    const NoHistoryCase cases[] = {
        {"Member not found !", "Member not found !"},
        {"HTTP: Connect error", "HTTP: Connect error"},
        {"{\"rows\":[{\"id\":1}", nullptr},  // the parser's text, CR LF, the answer
        {"{\"records\":0}", ""},
        {"{\"rows\":{\"id\":1}}", ""},
        {"{\"rows\":[{\"id\":1,\"saldo\":5},{\"id\":2,\"saldo\":\"12abc\"}]}",
         "The server answered an invalid balance: 12abc"},
        {"{\"rows\":[{\"id\":1,\"saldo\":\"lots\"}]}", "The server answered an invalid balance: lots"},
        {"{\"rows\":[{\"id\":1,\"saldo\":\" 5\"}]}", "The server answered an invalid balance:  5"},
        {"{\"rows\":[{\"id\":1,\"debet\":\"1e3\"}]}", "The server answered an invalid amount: 1e3"},
        {"{\"rows\":[{\"id\":1,\"kredit\":true}]}", "The server answered an invalid amount: true"},
        {"{\"rows\":[{\"id\":\"x\"}]}", "The server answered an invalid booking id: x"},
        {"{\"rows\":[{\"id\":2.5}]}", "The server answered an invalid booking id: 2.5"},
    };
    // A bad value in any row refuses the whole answer, even after a good first row. The error
    // names the kind of field and repeats the value as written.
    for (const NoHistoryCase& c : cases) {
        BASMUTATION history;
        history.APPEND();
        std::string error;
        EXPECT_FALSE(ReadHistoryAnswer(c.answer, history, error)) << c.answer;
        EXPECT_EQ(history.LASTREC(), 0u) << c.answer;
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.answer;
        } else {
            // The parser's own text varies, so a nullptr case checks only that the error ends with
            // CR LF followed by the whole answer, with something before it.
            const std::string tail = std::string("\r\n") + c.answer;
            EXPECT_GT(error.size(), tail.size()) << error;
            EXPECT_EQ(error.substr(error.size() - tail.size()), tail) << error;
        }
    }
}

}  // namespace
}  // namespace brinsolate
