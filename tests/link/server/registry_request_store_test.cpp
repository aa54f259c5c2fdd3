// The requests sent once as the user's registry key keeps them between runs:
// a record read back whole, one whose request never went (its first write
// unfinished) dropped, and one that does not read back whole (a text longer
// than the registry reader takes, a write that never ended) kept as not
// whole, so that it tells nothing.
#include "link/server/registry_request_store.h"

#include <gtest/gtest.h>

#include "core/registry/registry_functions.h"
#include "core/testing/test_scopes.h"

namespace brinsolate {
namespace {

constexpr const char* kSection = "SentRequests";

SentRequest LostDeduct() {
    SentRequest lost;
    lost.kind = SentKind::kDeduct;
    lost.server = "http://127.0.0.1:8080/app";
    lost.booking = {42, 1234.5, "paid\tcash", "COUNTER-1", 3, "Debit Card"};
    lost.sentAt = 1'800'000'000;
    lost.sentUtc = 1'799'974'800;
    lost.serverMinutes = 30'000'000;
    lost.before = {RowsBefore::Read::kRead, 977, 990};
    lost.state = SentRequest::State::kLost;
    return lost;
}

SentRequest NewMember() {
    SentRequest member;
    member.kind = SentKind::kNewMember;
    member.server = "http://127.0.0.1:8080/app";
    member.member.CNAMA = "Rina \"R\" Wati";
    member.member.CALAMAT = "Jl. Test 1\r\nBlok B";
    member.member.CCATATAN = std::string(500, 'x');
    member.member.DTGLLAHIR = Date::FromYMD(1990, 1, 31);
    member.member.WJENISKEL = 1;
    member.sentAt = 1'800'000'100;
    member.sentUtc = 1'799'974'900;
    member.before = {RowsBefore::Read::kUnreadable};
    member.state = SentRequest::State::kUnread;
    return member;
}

void ExpectSame(const SentRequest& read, const SentRequest& written) {
    SCOPED_TRACE(written.name);
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.server, written.server);
    EXPECT_EQ(read.sentAt, written.sentAt);
    EXPECT_EQ(read.sentUtc, written.sentUtc);
    EXPECT_EQ(read.serverMinutes, written.serverMinutes);
    EXPECT_EQ(read.before.read, written.before.read);
    EXPECT_EQ(read.before.last, written.before.last);
    EXPECT_EQ(read.before.highest, written.before.highest);
    EXPECT_EQ(read.state, written.state);
    EXPECT_EQ(read.id, written.id);
    EXPECT_EQ(read.booking.memberId, written.booking.memberId);
    EXPECT_DOUBLE_EQ(read.booking.amount, written.booking.amount);
    EXPECT_EQ(read.booking.remark, written.booking.remark);
    EXPECT_EQ(read.booking.computer, written.booking.computer);
    EXPECT_EQ(read.booking.paymentTypeId, written.booking.paymentTypeId);
    EXPECT_EQ(read.booking.paymentTypeName, written.booking.paymentTypeName);
    EXPECT_TRUE(read.IsBooking() || SameMemberEntries(read.member, written.member));
    EXPECT_EQ(read.member.CCATATAN, written.member.CCATATAN);
}

TEST(RegistryRequestStore, KeepsEveryEntryOfARequestAndDropsOneThatNeverWent) {
    testing::TestApplicationKey key("BrinsolateRequestStoreTest");
    SentRequest lost = LostDeduct();
    SentRequest answered = lost;
    answered.booking.remark = "";
    answered.serverMinutes.reset();
    answered.before = {};
    answered.state = SentRequest::State::kAnswered;
    answered.id = 57;
    SentRequest member = NewMember();
    RegistryRequestStore store;
    for (SentRequest* record : {&lost, &answered, &member}) store.Write(*record);
    EXPECT_NE(lost.name, answered.name);
    // A record whose first write never ended: its request never went.
    QZREGWRITESTRING(std::string(kSection) + "\\1800000000-1-99", "Kind", "top-up");

    std::vector<SentRequest> read = RegistryRequestStore().Load();
    ASSERT_EQ(read.size(), 3u);
    for (const SentRequest& record : read)
        ExpectSame(record, record.name == lost.name ? lost : record.name == member.name ? member : answered);
    EXPECT_EQ(RegistrySectionSubkeys(kSection).size(), 3u) << "the unfinished record is gone";

    answered.state = SentRequest::State::kUnknownId;
    store.WriteState(answered);
    store.Remove(lost);
    read = RegistryRequestStore().Load();
    ASSERT_EQ(read.size(), 2u);
    for (const SentRequest& record : read) ExpectSame(record, record.name == member.name ? member : answered);
}

// The registry reader takes 2048 bytes: a text the system never makes that
// long does not read back whole, nor does a record whose state was written
// without its check (a kill between the two). Such a record tells nothing:
// it comes back not whole, with the time it went from its name.
TEST(RegistryRequestStore, ARecordThatDoesNotReadBackWholeTellsNothing) {
    testing::TestApplicationKey key("BrinsolateRequestStoreTest");
    RegistryRequestStore store;
    SentRequest cut = LostDeduct();
    cut.booking.remark = std::string(3000, 'r');
    SentRequest killed = NewMember();
    for (SentRequest* record : {&cut, &killed}) store.Write(*record);
    QZREGWRITESTRING(std::string(kSection) + "\\" + killed.name, "State", "answered");

    const std::vector<SentRequest> read = RegistryRequestStore().Load();
    ASSERT_EQ(read.size(), 2u);
    for (const SentRequest& record : read) {
        const SentRequest& written = record.name == cut.name ? cut : killed;
        SCOPED_TRACE(written.name);
        EXPECT_EQ(record.state, SentRequest::State::kNotWhole);
        EXPECT_EQ(record.sentAt, written.sentAt);
        EXPECT_EQ(record.kind, written.kind);
        EXPECT_EQ(record.server, written.server);
    }
}

}  // namespace
}  // namespace brinsolate
