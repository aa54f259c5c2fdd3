// The bookings sent as the user's registry key keeps them between runs: a
// record read back whole, and one whose booking never went (its state not
// stored) dropped.
#include "link/server/registry_booking_store.h"

#include <gtest/gtest.h>

#include "core/registry/registry_functions.h"
#include "core/testing/test_scopes.h"
#include "link/server/pages/booking.h"

namespace brinsolate {
namespace {

TEST(RegistryBookingStore, KeepsEveryEntryOfABookingAndDropsOneThatNeverWent) {
    testing::TestApplicationKey key("BrinsolateBookingStoreTest");
    SentBookingRecord lost;
    lost.server = "127.0.0.1:8080/app";
    // The remark's CR, LF and tab characters check that such characters survive the round trip
    // through the registry.
    lost.booking = {std::string(kDeductPage), 42, 1234.5, "\r\npaid\tcash\r\n", "COUNTER-1"};
    lost.paymentTypeId = 3;
    lost.paymentTypeName = "Debit Card";
    lost.sentAt = 1'800'000'000;
    lost.sentClock = "10:42";
    // "lost" has a set of earlier IDs, while "repeated" clears it below. The test checks that both
    // a filled optional and an empty optional read back as written.
    lost.before = std::set<std::int32_t>{7, 9};
    lost.state = SentBookingRecord::State::kLost;
    SentBookingRecord repeated = lost;
    repeated.booking.remark = "";
    repeated.before.reset();
    repeated.state = SentBookingRecord::State::kAnswered;
    repeated.id = 57;
    RegistryBookingStore store;
    store.Write(lost);
    store.Write(repeated);
    // Write gives each record a name. Distinct names put the two records under separate subkeys.
    EXPECT_NE(lost.name, repeated.name);
    // A record cut short before its state: its booking never went.
    QZREGWRITESTRING("SentBookings\\cut", "Server", "127.0.0.1:8080/app");

    // A new store reads back what was written, and the record with no state is not among the two
    // it returns.
    const std::vector<SentBookingRecord> read = RegistryBookingStore().Load();
    ASSERT_EQ(read.size(), 2u);
    for (const SentBookingRecord& record : read) {
        // Records are matched by name, so the order in which Load returns them does not matter.
        const SentBookingRecord& written = record.name == lost.name ? lost : repeated;
        SCOPED_TRACE(written.name);
        EXPECT_EQ(record.server, written.server);
        EXPECT_EQ(record.booking.page, written.booking.page);
        EXPECT_EQ(record.booking.memberId, 42);
        EXPECT_DOUBLE_EQ(record.booking.amount, 1234.5);
        EXPECT_EQ(record.booking.remark, written.booking.remark);
        EXPECT_EQ(record.booking.computer, "COUNTER-1");
        EXPECT_EQ(record.paymentTypeId, 3u);
        EXPECT_EQ(record.paymentTypeName, "Debit Card");
        EXPECT_EQ(record.sentAt, 1'800'000'000);
        EXPECT_EQ(record.sentClock, "10:42");
        EXPECT_EQ(record.before, written.before);
        EXPECT_EQ(record.state, written.state);
        EXPECT_EQ(record.id, written.id);
    }
    // Load drops the stateless record and also deletes its subkey, leaving only the two whole
    // records.
    EXPECT_EQ(RegistrySectionSubkeys("SentBookings").size(), 2u) << "the cut record is gone";
    // Remove deletes the record of "lost", so a fresh load finds only "repeated".
    store.Remove(lost);
    EXPECT_EQ(RegistryBookingStore().Load().size(), 1u);
}

}  // namespace
}  // namespace brinsolate
