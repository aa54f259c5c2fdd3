// The reader driver against the simulated reader library: opening, status,
// card selection, block reads and writes, keys, and every reader failure
// with the text the operator sees.
#include <functional>

#include "acr120_fixture.h"
#include "reader/simulated_reader.h"

namespace brinsolate::testing_support {
namespace {

using reader_sim::Fault;
namespace api = acr120;

// Copies a block's sixteen bytes, zeros included, into a string for EXPECT_EQ.
std::string Bytes(const reader_sim::Block& block) { return std::string(block.begin(), block.end()); }

// Four binary bytes, given with an explicit length so the zeros are kept, then twelve letters:
// exactly one 16-byte block.
const std::string kMemberRecord = std::string("\x07\x00\x00\x00", 4) + "QWERTYUIOPAS";

TEST_F(Acr120Test, OpenResetsTheReaderAndReportsItsStatus) {
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    // OPEN makes exactly two library calls, open then reset, and the simulator hands out handle 1.
    EXPECT_EQ(folder_.Calls(), (std::vector<std::string>{"ACR120_Open port=0 -> 1", "ACR120_Reset handle=1 -> 0"}));

    const std::shared_ptr<ACR120STATUS> status = reader.GETSTATUS();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->ClassName(), "ACR120STATUS");
    // The firmware text keeps four zero bytes after the simulator's version rather than being cut
    // at the first zero.
    EXPECT_EQ(status->CFIRMVERSION, std::string(reader_sim::kFirmwareVersion) + std::string(4, '\0'));
    EXPECT_EQ(status->BMIFAREINTERFACETYPE, reader_sim::kInterfaceType);
    EXPECT_EQ(status->DWCARDSSUPPORTED, reader_sim::kCardsSupported);
    EXPECT_EQ(status->BCARDOPMODE, reader_sim::kCardOperationMode);
    EXPECT_EQ(status->BFWI, reader_sim::kFwi);
    EXPECT_EQ(status->BRFU, reader_sim::kRfu);
    EXPECT_EQ(status->WRFU2, reader_sim::kRfu2);

    // Opening again closes the open connection first, so one Close call is logged.
    EXPECT_TRUE(reader.OPEN(0)) << "an open reader is closed first";
    EXPECT_EQ(CallsOf("ACR120_Close"), 1);

    ACR120 second(&window_);
    // The first reader still holds port 0, so the second is refused with one box.
    EXPECT_FALSE(second.OPEN(0));
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"ACR120: Open connection to reader on USB failed !\r\nError port occupied"}));
    EXPECT_FALSE(second.GETSTATUS()) << "a reader that did not open has no status";

    reader.CLOSE();
    EXPECT_FALSE(reader.GETSTATUS());
    EXPECT_TRUE(second.OPEN(0)) << "the port is free again after CLOSE";
    // Only that box: CLOSE and the second open add none.
    EXPECT_EQ(seam_.messageBoxes.size(), 1u);
}

TEST_F(Acr120Test, SelectCardGivesTheSerialTextAndItsTrimmedForm) {
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    ASSERT_TRUE(reader.SELECTCARD());
    // The four UID bytes 0A B1 2C D3 become upper-case hex separated by spaces; the trimmed form
    // drops the spaces.
    EXPECT_EQ(reader.SERIALNUMBER(), "0A B1 2C D3");
    EXPECT_EQ(reader.SERIALNUMBERTRIM(), "0AB12CD3");

    // READ selects the card itself and carries its serial in the record.
    const std::shared_ptr<ACR120READ> record = reader.READ(10, 1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CSERIALNUMBER, "0A B1 2C D3");
    EXPECT_EQ(record->SERIALNUMBERTRIM(), "0AB12CD3");

    ASSERT_EQ(folder_.RemoveCard(), "");
    EXPECT_FALSE(reader.SELECTCARD());
    EXPECT_EQ(reader.SERIALNUMBER(), "") << "a failed selection forgets the last card";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"ACR120: SelectCard failed: \r\nNo Tag"}));
    EXPECT_FALSE(reader.READ(10, 1)) << "no card, no record";
}

TEST_F(Acr120Test, WritesAndReadsTheMemberBlock) {
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));

    const std::shared_ptr<ACR120WRITE> written = reader.WRITE(10, 1, kMemberRecord);
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->LSTATUS);
    EXPECT_EQ(written->BSECTOR, 10);
    EXPECT_EQ(written->BBLOCK, 1);
    EXPECT_EQ(written->SERIALNUMBERTRIM(), "0AB12CD3");
    // Sector 10, block 1 is card block 10 * 4 + 1 = 41.
    EXPECT_EQ(Bytes(CardBlock(41)), kMemberRecord);

    const std::shared_ptr<ACR120READ> read = reader.READ(10, 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CDATA, kMemberRecord);
    EXPECT_EQ(read->BSECTOR, 10);
    EXPECT_EQ(read->BBLOCK, 1);
    EXPECT_TRUE(seam_.messageBoxes.empty());
}

TEST_F(Acr120Test, DataIsFittedToOneBlockWithZeroBytes) {
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    ASSERT_TRUE(reader.WRITE(10, 1, kMemberRecord)->LSTATUS);

    // Two bytes are padded with fourteen zeros to fill the block.
    ASSERT_TRUE(reader.WRITE(10, 1, "AB")->LSTATUS);
    EXPECT_EQ(Bytes(CardBlock(41)), "AB" + std::string(14, '\0')) << "nothing of the block before survives";

    ASSERT_TRUE(reader.WRITE(10, 1, kMemberRecord + "overflow")->LSTATUS);
    // The longer data is cut at 16 bytes, leaving only the record.
    EXPECT_EQ(Bytes(CardBlock(41)), kMemberRecord);
    EXPECT_EQ(Bytes(CardBlock(42)), std::string(16, '\0')) << "the next block is untouched";
}

TEST_F(Acr120Test, WriteKeyLaysOutTheTrailerAndTheSessionKeyOpensTheSector) {
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    // An empty old key logs in with the factory key.
    ASSERT_TRUE(reader.WRITEKEY(10, "", "KEY123"));
    // Block 43 = 10 * 4 + 3 is the sector's trailer: six key bytes, four fixed bytes, then six
    // 0xFF bytes.
    EXPECT_EQ(Bytes(CardBlock(43)), "KEY123\xFF\x07\x80\x69\xFF\xFF\xFF\xFF\xFF\xFF");
    // Block 39 is the trailer of sector 9.
    EXPECT_EQ(Bytes(CardBlock(39)).substr(0, 6), std::string(6, '\xFF')) << "other sectors keep the factory key";

    // Without a session key the driver logs in with the factory key, which no longer fits.
    const std::shared_ptr<ACR120READ> refused = reader.READ(10, 1);
    ASSERT_TRUE(refused) << "a failed login still answers a record";
    EXPECT_EQ(refused->CDATA, "");
    const std::shared_ptr<ACR120WRITE> notWritten = reader.WRITE(10, 1, kMemberRecord);
    ASSERT_TRUE(notWritten);
    EXPECT_FALSE(notWritten->LSTATUS);
    // Each refused call shows its own box.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"ACR120: Login failed: \r\nLogin failed",
                                                    "ACR120: Login failed: \r\nLogin failed"}));

    // The fixture's key provider returns this value, so logins now use KEY123.
    sessionCardKey_ = "KEY123";
    ASSERT_TRUE(reader.WRITE(10, 1, kMemberRecord)->LSTATUS);
    EXPECT_EQ(reader.READ(10, 1)->CDATA, kMemberRecord);

    // The factory key no longer opens sector 10, so this WRITEKEY fails.
    EXPECT_FALSE(reader.WRITEKEY(10, "      ", "NEWKEY")) << "a blank old key means the factory key";
    EXPECT_TRUE(reader.WRITEKEY(10, "KEY123", "NEWKEY"));
    // Only the key bytes of the trailer are compared here.
    EXPECT_EQ(Bytes(CardBlock(43)).substr(0, 6), "NEWKEY");
}

TEST_F(Acr120Test, CardKeysOfAnotherLengthAreRefusedBeforeTheCardIsTouched) {
    const std::string keyRefused = "ACR120: The card key must have exactly 6 characters, or none for a new card !";
    const std::string newKeyRefused = "ACR120: The new card key must have exactly 6 characters !";
    struct KeyCase {
        const char* name;
        std::string sessionKey;
        std::function<bool(ACR120&)> refused;
        std::string box;
    };
    // A five-character and a seven-character session key are refused, while an empty one passes as
    // the factory key in the tests above; a new key must have six.
    const KeyCase cases[] = {
        {"read, short session key", "12345", [](ACR120& r) { return !r.READ(10, 1); }, keyRefused},
        {"write, long session key", "1234567", [](ACR120& r) { return !r.WRITE(10, 1, kMemberRecord); }, keyRefused},
        {"short old key", "", [](ACR120& r) { return !r.WRITEKEY(10, "ABC", "KEY123"); }, keyRefused},
        {"short new key", "", [](ACR120& r) { return !r.WRITEKEY(10, "", "ABC"); }, newKeyRefused},
        {"empty new key", "", [](ACR120& r) { return !r.WRITEKEY(10, "", ""); }, newKeyRefused},
    };
    ACR120 reader(&window_);
    ASSERT_TRUE(reader.OPEN(0));
    for (const KeyCase& c : cases) {
        // Cleared for each case, so exactly one box is expected.
        seam_.messageBoxes.clear();
        sessionCardKey_ = c.sessionKey;
        EXPECT_TRUE(c.refused(reader)) << c.name;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.name;
    }
    // All cases were refused before any library call: no select, no write, and sector 10's trailer
    // still holds the factory key.
    EXPECT_EQ(CallsOf("ACR120_Select"), 0);
    EXPECT_EQ(CallsOf("ACR120_Write"), 0);
    EXPECT_EQ(Bytes(CardBlock(43)).substr(0, 6), std::string(6, '\xFF'));
}

TEST_F(Acr120Test, EveryReaderFailureShowsItsText) {
    struct FaultCase {
        Fault fault;
        int value;
        std::function<bool(ACR120&)> failed;
        std::string box;
    };
    // Each fault makes the simulated library return the given value at that call. The Status case
    // opens but fails GETSTATUS under the opening heading. Tag type 3 and serial length 7 both
    // give the Mifare 1K text. The Read case's box carries only the library's text, and the
    // unknown -4999 becomes "Unknown Error".
    const FaultCase cases[] = {
        {Fault::Open, api::kInvalidPort, [](ACR120& r) { return !r.OPEN(0); },
         "ACR120: Open connection to reader on USB failed !\r\nInvalid port"},
        {Fault::Reset, api::kReaderFailure, [](ACR120& r) { return !r.OPEN(0); },
         "ACR120: Open connection to reader on USB failed !\r\nReader failure"},
        {Fault::Status, api::kReaderNoResponse, [](ACR120& r) { return r.OPEN(0) && !r.GETSTATUS(); },
         "ACR120: Open connection to reader on USB failed !\r\nReader no response"},
        {Fault::Select, api::kReaderUnknownError, [](ACR120& r) { return r.OPEN(0) && !r.SELECTCARD(); },
         "ACR120: SelectCard failed: \r\nReader unknown error"},
        {Fault::TagType, 3, [](ACR120& r) { return r.OPEN(0) && !r.READ(10, 1); },
         "ACR120: SelectCard failed: \r\nOnly Mifare 1K Card accepted!"},
        {Fault::SerialLength, 7, [](ACR120& r) { return r.OPEN(0) && !r.WRITE(10, 1, kMemberRecord); },
         "ACR120: SelectCard failed: \r\nOnly Mifare 1K Card accepted!"},
        {Fault::Login, api::kLoginInvalidStoredKeyFormat,
         [](ACR120& r) { return r.OPEN(0) && r.READ(10, 1)->CDATA.empty(); },
         "ACR120: Login failed: \r\nLogin failed, invalid stored key format"},
        {Fault::Read, api::kReaderFailure, [](ACR120& r) { return r.OPEN(0) && r.READ(10, 1)->CDATA.empty(); },
         "Reader failure"},
        {Fault::Write, api::kOperationFailure,
         [](ACR120& r) { return r.OPEN(0) && !r.WRITE(10, 1, kMemberRecord)->LSTATUS; },
         "ACR120: Write failed: \r\nOperation failure"},
        {Fault::Write, -4999, [](ACR120& r) { return r.OPEN(0) && !r.WRITEKEY(6, "", "KEY123"); },
         "ACR120: Write failed: \r\nUnknown Error"},
        {Fault::Close, api::kReaderFailure, [](ACR120& r) { return r.OPEN(0) && (r.CLOSE(), true); },
         "ACR120: Close connection to reader on USB failed !\r\nReader failure"},
    };
    // A new reader for each case; port 0 is free again because the previous reader has been
    // destroyed.
    for (const FaultCase& c : cases) {
        seam_.messageBoxes.clear();
        folder_.ClearFaults();
        folder_.SetFault(c.fault, c.value);
        ACR120 reader(&window_);
        EXPECT_TRUE(c.failed(reader)) << c.box;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        // Faults are cleared before the reader leaves scope, so closing it at the end of the
        // iteration meets no fault.
        folder_.ClearFaults();
    }
    // Block 41 is sector 10, block 1, the target of the failing WRITE cases; its zeros show that
    // none reached the card.
    EXPECT_EQ(Bytes(CardBlock(41)), std::string(16, '\0')) << "no failed write reached the card";
}

}  // namespace
}  // namespace brinsolate::testing_support
