// The requests sent once as named texts, natively over sections in memory:
// what a record that was damaged, or whose writing a kill broke, reads back
// as. A record whose request may have gone is never dropped for it: it
// comes back not whole, with what of it read, and is asked about.
#include "link/server/text_request_store.h"

#include <gtest/gtest.h>

#include "memory_sections.h"

namespace brinsolate {
namespace {

using test::KeptSections;
using test::MemorySections;

using State = SentRequest::State;

SentRequest LostTopUp() {
    SentRequest lost;
    lost.server = "http://127.0.0.1:8080/app";
    lost.booking = {42, 1234.5, "paid", "COUNTER-1", 3, "Cash"};
    lost.sentAt = 1'800'000'000;
    lost.sentUtc = 1'799'974'800;
    lost.serverMinutes = 30'000'000;
    lost.before = {RowsBefore::Read::kRead, 977, 990};
    lost.state = State::kLost;
    return lost;
}

TEST(TextRequestStore, ARecordThatMayHaveGoneIsKeptWithWhatOfItReads) {
    const struct {
        const char* what;
        std::map<std::string, std::string> changed;  // "" drops the value
        bool kept;
        State state;
        SentKind kind;
        std::int32_t member;
    } cases[] = {
        {"whole", {}, true, State::kLost, SentKind::kTopUp, 42},
        {"its first write unfinished", {{"State", ""}, {"Id", ""}, {"Check", ""}}, false, {}, {}, 0},
        {"its check not written after \"sending\"", {{"State", "sending"}, {"Check", ""}}, false, {}, {}, 0},
        {"its check lost past \"sending\"", {{"Check", ""}}, true, State::kNotWhole, SentKind::kTopUp, 42},
        {"its member unreadable", {{"Member", "42x"}}, true, State::kNotWhole, SentKind::kTopUp, 0},
        {"its kind unreadable", {{"Kind", "top-up?"}}, true, State::kNotWhole, SentKind::kUnknown, 0},
        {"a text cut", {{"Remark", "pa"}}, true, State::kNotWhole, SentKind::kTopUp, 42},
        {"its state unreadable", {{"State", "los"}}, true, State::kNotWhole, SentKind::kTopUp, 42},
        {"its time on the UTC clock unreadable",
         {{"SentUtc", "1799974800?"}},
         true,
         State::kNotWhole,
         SentKind::kTopUp,
         42},
        {"its time on the UTC clock lost", {{"SentUtc", ""}}, true, State::kNotWhole, SentKind::kTopUp, 42},
        {"the rows read before unreadable", {{"Before", "977;"}}, true, State::kNotWhole, SentKind::kTopUp, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptSections kept;
        SentRequest record = LostTopUp();
        TextRequestStore(std::make_unique<MemorySections>(kept)).Write(record);
        for (const auto& [value, text] : c.changed) {
            if (text.empty()) kept.sections[record.name].erase(value);
            else kept.sections[record.name][value] = text;
        }
        const std::vector<SentRequest> read = TextRequestStore(std::make_unique<MemorySections>(kept)).Load();
        ASSERT_EQ(read.size(), c.kept ? 1u : 0u);
        EXPECT_EQ(kept.sections.size(), read.size()) << "a record that never went is removed";
        if (!c.kept) continue;
        EXPECT_EQ(read[0].state, c.state);
        EXPECT_EQ(read[0].kind, c.kind);
        EXPECT_EQ(read[0].booking.memberId, c.member);
        EXPECT_EQ(read[0].sentAt, record.sentAt);
        EXPECT_EQ(read[0].serverMinutes, record.serverMinutes) << "its age is on the server's clock";
        EXPECT_EQ(read[0].server, record.server);
        if (c.state != State::kNotWhole) {
            EXPECT_EQ(read[0].sentUtc, record.sentUtc);
            EXPECT_EQ(read[0].before.last, 977);
            EXPECT_EQ(read[0].before.highest, 990);
        }
    }
}

// A record an earlier version kept holds neither the UTC clock's time of its
// sending nor more than one row read before: it reads whole as it was
// written, its age on that clock unknown, the one row standing for both.
TEST(TextRequestStore, ARecordAnEarlierVersionKeptReadsWhole) {
    KeptSections kept;
    SentRequest record = LostTopUp();
    record.sentUtc.reset();
    record.before = {RowsBefore::Read::kRead, 977, 977};
    TextRequestStore(std::make_unique<MemorySections>(kept)).Write(record);
    const auto& values = kept.sections.begin()->second;
    EXPECT_FALSE(values.contains("SentUtc"));
    EXPECT_EQ(values.at("Before"), "977");
    const std::vector<SentRequest> read = TextRequestStore(std::make_unique<MemorySections>(kept)).Load();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].state, State::kLost);
    EXPECT_FALSE(read[0].sentUtc);
    EXPECT_EQ(read[0].before.last, 977);
    EXPECT_EQ(read[0].before.highest, 977);
}

}  // namespace
}  // namespace brinsolate
