// The bookings sent, natively over a store in memory: what a program that
// starts again finds of the bookings its last run sent, and how long a
// booking is kept once it is settled.
#include "link/server/sent_bookings.h"

#include <map>

#include <gtest/gtest.h>

#include "link/server/pages/booking.h"

namespace brinsolate {
namespace {

using State = SentBookingRecord::State;

// What the registry would keep: the records by name, each state as last written.
struct MemoryStore : SentBookingStore {
    std::map<std::string, SentBookingRecord>& kept;
    int named = 0;
    explicit MemoryStore(std::map<std::string, SentBookingRecord>& records) : kept(records) {}
    std::vector<SentBookingRecord> Load() override {
        std::vector<SentBookingRecord> records;
        for (const auto& [name, record] : kept) records.push_back(record);
        return records;
    }
    void Write(SentBookingRecord& record) override {
        if (record.name.empty()) record.name = "b" + std::to_string(++named);
        kept[record.name] = record;
    }
    void WriteState(const SentBookingRecord& record) override {
        kept[record.name].state = record.state;
        kept[record.name].id = record.id;
    }
    void Remove(const SentBookingRecord& record) override { kept.erase(record.name); }
};

SentBookingRecord TopUp(double amount, const std::string& remark = "") {
    SentBookingRecord record;
    record.server = "127.0.0.1:8080/x";
    record.booking = {std::string(kTopUpPage), 7, amount, remark, "PC1"};
    return record;
}

constexpr std::int64_t kNow = 1'800'000'000;

// A booking is stored before it goes: the program that starts again after a
// kill finds it lost, and the same booking (its remark as the server keeps
// it) is the one looked for.
TEST(SentBookings, ABookingStoredBeforeItWentIsLostForTheNextRun) {
    std::map<std::string, SentBookingRecord> registry;
    {
        SentBookings run(std::make_unique<MemoryStore>(registry));
        run.Sending(TopUp(4000, "cash"), kNow);
        ASSERT_EQ(registry.size(), 1u);
        EXPECT_EQ(registry.begin()->second.state, State::kSending) << "stored before it goes";
    }  // killed before the answer came
    SentBookings next(std::make_unique<MemoryStore>(registry));
    const SentBookingRecord* lost = next.LostAlike("127.0.0.1:8080/x", TopUp(4000, "cash\t").booking);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->state, State::kLost);
    EXPECT_EQ(lost->sentAt, kNow);
    EXPECT_EQ(registry.begin()->second.state, State::kLost);
    EXPECT_EQ(next.LostAlike("127.0.0.1:8080/x", TopUp(4000, "card").booking), nullptr);
    EXPECT_EQ(next.LostAlike("127.0.0.1:9090/x", TopUp(4000, "cash").booking), nullptr) << "another server";
}

// Answered bookings are kept only as long as a search for a booking alike
// may meet their rows; a booking not made is not kept at all.
TEST(SentBookings, SettledBookingsAreKeptAsLongAsASearchMayMeetTheirRows) {
    std::map<std::string, SentBookingRecord> registry;
    SentBookings bookings(std::make_unique<MemoryStore>(registry));
    SentBookingRecord& refused = bookings.Sending(TopUp(50), kNow);
    bookings.Forget(refused);
    EXPECT_TRUE(registry.empty());

    bookings.Settle(bookings.Sending(TopUp(100), kNow), State::kAnswered, 41);
    bookings.Settle(bookings.Sending(TopUp(200), kNow), State::kUnknownId);
    EXPECT_EQ(bookings.AnsweredIds("127.0.0.1:8080/x"), std::set<std::int32_t>{41});
    EXPECT_TRUE(bookings.UnknownIdAlike("127.0.0.1:8080/x", TopUp(200).booking, kNow + 60));
    EXPECT_FALSE(
        bookings.UnknownIdAlike("127.0.0.1:8080/x", TopUp(200).booking, kNow + SentBookings::kKeptSeconds + 1));

    // A lost one alike the answered booking, sent just before it, keeps it.
    bookings.Settle(bookings.Sending(TopUp(100), kNow), State::kLost);
    bookings.Sending(TopUp(300), kNow + SentBookings::kKeptSeconds + 1);
    EXPECT_EQ(bookings.AnsweredIds("127.0.0.1:8080/x"), std::set<std::int32_t>{41});
    EXPECT_EQ(registry.size(), 3u) << "the unknown-id booking is gone, the answered one kept";
    bookings.Forget(*bookings.LostAlike("127.0.0.1:8080/x", TopUp(100).booking));
    bookings.Sending(TopUp(400), kNow + SentBookings::kKeptSeconds + 2);
    EXPECT_TRUE(bookings.AnsweredIds("127.0.0.1:8080/x").empty());
}

}  // namespace
}  // namespace brinsolate
