// The simulated reader behaves like the card reader the driver expects:
// Mifare 1K authentication rules, the library's error codes and the faults a
// test can inject.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/runtime/testing/scratch_folder.h"
#include "reader/simulated_reader.h"

namespace {

using namespace brinsolate::reader_sim;
namespace api = brinsolate::acr120;

// These are the four UID bytes the factory card is made with. Select must report them, and the
// card file must still hold them after the refused write to block 0.
constexpr Uid kUid = {0x1A, 0x2B, 0x3C, 0x4D};
// Key A of a factory-new card, as the logins that succeed on a fresh card show. kOperatorKey is
// the key that the trailer test writes into sector 6.
constexpr uint8_t kFactoryKey[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr uint8_t kOperatorKey[6] = {'K', 'E', 'Y', '1', '2', '3'};

// A reader open on port 0 with the factory-new card "blue" lying on it.
class ReaderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(folder_.CreateFactoryCard("blue", kUid), "");
        ASSERT_EQ(folder_.PresentCard("blue"), "");
        ASSERT_EQ(reader_.Open(0), kReaderHandle);
    }
    // Select with throwaway outputs, for tests that need only its result code.
    int16_t Select() {
        uint8_t type = 0, length = 0, serial[api::kSerialBufferSize] = {};
        return reader_.Select(kReaderHandle, &type, &length, serial);
    }
    // Always logs in with key type A and stored key number 0, and passes the key bytes themselves.
    int16_t Login(int sector, const uint8_t* key) {
        return reader_.Login(kReaderHandle, uint8_t(sector), api::kKeyTypeA, 0, key);
    }
    // Reads into a local buffer that is then dropped, so only the result code is checked.
    int16_t ReadBlock(int block) {
        uint8_t data[api::kBlockSize];
        return reader_.Read(kReaderHandle, uint8_t(block), data);
    }

    // Members are built in declaration order. scratch_ must come first, because path_ asks it for
    // its folder, and folder_ and reader_ both use path_. The reader's lambda captures this and
    // reads path_ again at each Open.
    const brinsolate::testing::ScratchFolder scratch_{"reader_sim"};
    const std::string path_ = scratch_.Path();
    const CardFolder folder_{path_};
    SimulatedReader reader_{[this] { return path_; }};
};

// The serial buffer starts full of 0xEE, and the expected buffer is zero after the fourth byte. So
// the comparison shows that Select writes zeros past the UID rather than leaving the buffer as it
// was.
TEST_F(ReaderTest, SelectReportsAMifare1KCardWithItsUid) {
    uint8_t type = 0, length = 0, serial[api::kSerialBufferSize];
    std::fill(std::begin(serial), std::end(serial), 0xEE);
    ASSERT_EQ(reader_.Select(kReaderHandle, &type, &length, serial), 0);
    EXPECT_EQ(type, api::kTagMifare1K);
    EXPECT_EQ(length, api::kMifare1KSerialLength);
    const uint8_t expected[api::kSerialBufferSize] = {0x1A, 0x2B, 0x3C, 0x4D};
    EXPECT_TRUE(std::equal(std::begin(serial), std::end(serial), std::begin(expected)));

    // With the card taken off, the next Select answers kNoTag.
    ASSERT_EQ(folder_.RemoveCard(), "");
    EXPECT_EQ(Select(), api::kNoTag);
}

// Blocks go four to a sector. Block 41 is in sector 10 (blocks 40 to 43), and blocks 44 and 45 are
// in sector 11. Block 64 lies past the 64 blocks of a 1K card, so it is refused as a bad
// parameter, not as an authorization failure.
TEST_F(ReaderTest, ReadAndWriteOnlyInTheSectorLoggedInto) {
    ASSERT_EQ(Select(), 0);
    EXPECT_EQ(ReadBlock(41), api::kAuthorizationFailed) << "no login yet";
    ASSERT_EQ(Login(10, kFactoryKey), 0);

    const uint8_t record[api::kBlockSize] = {7, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
    ASSERT_EQ(reader_.Write(kReaderHandle, 41, record), 0);
    uint8_t data[api::kBlockSize] = {};
    ASSERT_EQ(reader_.Read(kReaderHandle, 41, data), 0);
    EXPECT_TRUE(std::equal(std::begin(data), std::end(data), std::begin(record)));
    EXPECT_EQ(folder_.LoadCard("blue")->ReadBlock(41)[0], 7) << "written through to the card file";

    EXPECT_EQ(ReadBlock(45), api::kAuthorizationFailed) << "sector 11";
    EXPECT_EQ(reader_.Write(kReaderHandle, 44, record), api::kAuthorizationFailed);
    EXPECT_EQ(ReadBlock(64), api::kIncorrectParameter);

    // A fresh Select, even of the same card, drops the sector 10 login.
    ASSERT_EQ(Select(), 0);
    EXPECT_EQ(ReadBlock(41), api::kAuthorizationFailed) << "a select ends the login";
}

// Block 27 is the trailer of sector 6 (blocks 24 to 27), and its first six bytes become key A. So
// right after this write the factory key no longer opens sector 6, but the operator key does.
TEST_F(ReaderTest, TrailerWriteChangesKeyAAtOnce) {
    ASSERT_EQ(Select(), 0);
    ASSERT_EQ(Login(6, kFactoryKey), 0);
    uint8_t trailer[api::kBlockSize] = {'K', 'E', 'Y', '1', '2', '3', 0xFF, 0x07, 0x80, 0x69};
    std::fill(trailer + 10, trailer + api::kBlockSize, 0xFF);
    ASSERT_EQ(reader_.Write(kReaderHandle, 27, trailer), 0);

    // The failed login also ends the earlier login to sector 6, so block 24 is refused after it.
    EXPECT_EQ(Login(6, kFactoryKey), api::kLoginFailed);
    EXPECT_EQ(ReadBlock(24), api::kAuthorizationFailed) << "a failed login leaves no sector open";
    EXPECT_EQ(Login(6, kOperatorKey), 0);
    EXPECT_EQ(Login(7, kFactoryKey), 0) << "other sectors keep their own key";
}

// Once the card is gone, a read and a login both answer kNoTag, not an authorization error, even
// though sector 10 was logged in.
TEST_F(ReaderTest, CardTakenOffAfterSelectAnswersNoTag) {
    ASSERT_EQ(Select(), 0);
    ASSERT_EQ(Login(10, kFactoryKey), 0);
    ASSERT_EQ(folder_.RemoveCard(), "");
    EXPECT_EQ(ReadBlock(41), api::kNoTag);
    EXPECT_EQ(Login(10, kFactoryKey), api::kNoTag);
}

// Block 0 holds the UID. Writing it fails with kOperationFailure even after a good login to sector
// 0, and the card file keeps kUid.
TEST_F(ReaderTest, ManufacturerBlockCannotBeWritten) {
    ASSERT_EQ(Select(), 0);
    ASSERT_EQ(Login(0, kFactoryKey), 0);
    const uint8_t zeros[api::kBlockSize] = {};
    EXPECT_EQ(reader_.Write(kReaderHandle, 0, zeros), api::kOperationFailure);
    EXPECT_EQ(folder_.LoadCard("blue")->CardUid(), kUid);
}

// The order of these calls matters. A second Open on the open port is occupied, and a second Close
// finds no handle. Port 1 does not exist. After Close, port 0 opens again with the same handle.
// Key type 0xBB is neither A nor a valid type, so it is a bad parameter.
TEST_F(ReaderTest, PortAndHandleErrors) {
    EXPECT_EQ(reader_.Open(0), api::kPortOccupied);
    EXPECT_EQ(reader_.Reset(kReaderHandle + 1), api::kInvalidHandle);
    EXPECT_EQ(reader_.Login(kReaderHandle, 10, 0xBB, 0, kFactoryKey), api::kIncorrectParameter);
    EXPECT_EQ(reader_.Close(kReaderHandle), 0);
    EXPECT_EQ(reader_.Close(kReaderHandle), api::kInvalidHandle);
    EXPECT_EQ(reader_.Open(1), api::kInvalidPort);
    EXPECT_EQ(reader_.Open(0), kReaderHandle);
}

TEST_F(ReaderTest, InjectedFaultsReplaceSuccessOnly) {
    struct FaultCase {
        Fault fault;
        int16_t code;
    };
    const FaultCase cases[] = {
        {Fault::Reset, api::kReaderFailure},       {Fault::Status, api::kReaderNoResponse},
        {Fault::Select, api::kReaderUnknownError}, {Fault::Login, api::kLoginInvalidStoredKeyFormat},
        {Fault::Read, api::kReaderFailure},        {Fault::Write, api::kOperationFailure}};
    uint8_t buffer[api::kFirmwareSize] = {}, status[api::kReaderStatusSize] = {};
    for (const FaultCase& c : cases) {
        // Each round clears the faults and selects and logs in again. The previous round's Select
        // and Login ran with a fault set and may have left the card unselected.
        folder_.ClearFaults();
        ASSERT_EQ(Select(), 0);
        ASSERT_EQ(Login(10, kFactoryKey), 0);
        folder_.SetFault(c.fault, c.code);
        // Traced in order: Reset and Status run first. Select then ends the login, and Login opens
        // sector 10 again. So Read and Write of block 41 succeed unless their own fault is set.
        const int16_t results[] = {reader_.Reset(kReaderHandle),
                                   reader_.Status(kReaderHandle, buffer, status),
                                   Select(),
                                   Login(10, kFactoryKey),
                                   ReadBlock(41),
                                   reader_.Write(kReaderHandle, 41, buffer)};
        // Exactly one of the six results carries the injected code, from the call the fault names.
        // This holds even where two cases share kReaderFailure, because only one fault is set per
        // round.
        EXPECT_EQ(std::count(std::begin(results), std::end(results), c.code), 1) << static_cast<int>(c.fault);
    }
    folder_.ClearFaults();
    // With no login, the read is refused as kAuthorizationFailed even though a read fault is set,
    // because faults replace only a result that would have been success.
    folder_.SetFault(Fault::Read, api::kReaderFailure);
    ASSERT_EQ(Select(), 0);
    EXPECT_EQ(ReadBlock(41), api::kAuthorizationFailed) << "a fault does not hide the reader's own refusal";

    folder_.ClearFaults();
    // TagType and SerialLength change the values Select reports, not its result, which stays 0.
    folder_.SetFault(Fault::TagType, 3);
    folder_.SetFault(Fault::SerialLength, 7);
    uint8_t type = 0, length = 0, serial[api::kSerialBufferSize];
    ASSERT_EQ(reader_.Select(kReaderHandle, &type, &length, serial), 0);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(length, 7);

    // The Open fault shows only at the next Open, after the Close.
    folder_.SetFault(Fault::Open, api::kInvalidPort);
    ASSERT_EQ(reader_.Close(kReaderHandle), 0);
    EXPECT_EQ(reader_.Open(0), api::kInvalidPort);
}

// The log holds one line per call, including the fixture's Open. Login's line gives sector, key
// type in hex and stored key number, and the result as a signed number, but never the key bytes.
TEST_F(ReaderTest, CallLogNamesEachCallAndItsResultButNoKey) {
    ASSERT_EQ(Select(), 0);
    ASSERT_EQ(Login(10, kOperatorKey), api::kLoginFailed);
    const std::vector<std::string> calls = folder_.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "ACR120_Open port=0 -> 1");
    EXPECT_EQ(calls[1], "ACR120_Select handle=1 -> 0");
    EXPECT_EQ(calls[2], "ACR120_Login handle=1 sector=10 keytype=0xAA stored=0 -> -4011");
}

// Throughout these tests an empty string means success, and any other text is the error. Names
// that are empty, or hold a separator, a drive colon, a parent reference or a dot, are refused.
// Letters, digits, a hyphen and an underscore are accepted.
TEST(CardFolder, RefusesNamesThatWouldLeaveTheFolderAndKeepsExistingCards) {
    const brinsolate::testing::ScratchFolder scratch("reader_sim");
    const CardFolder folder(scratch.Path());
    for (const char* name : {"", "../outside", "a/b", "a\\b", "c:x", "x.card"})
        EXPECT_NE(folder.CreateFactoryCard(name, kUid), "") << name;
    EXPECT_EQ(folder.CreateFactoryCard("card-1_b", kUid), "");
    // A second create under an existing name fails, and the card keeps the UID it was first made
    // with.
    EXPECT_NE(folder.CreateFactoryCard("card-1_b", {1, 2, 3, 4}), "") << "an existing card is never overwritten";
    EXPECT_EQ(folder.LoadCard("card-1_b")->CardUid(), kUid);
    EXPECT_NE(folder.PresentCard("missing"), "");
}

}  // namespace
