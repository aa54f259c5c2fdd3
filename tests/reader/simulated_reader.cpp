/*
 * Simulates the card reader behind the library's entry points, answering each call from the card
 * folder's files. Each public call takes the lock, checks that the reader is open and that the
 * handle is the one reader handle, works against the card file, lets an injected fault replace a
 * non-negative result, and appends the call with its result to the log. Select remembers the
 * present card's name and Login a sector; Read and Write need both, and drop them when another
 * card or none lies on the reader. Card data is loaded afresh on every access and saved straight
 * back.
 */
#include "reader/simulated_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace brinsolate::reader_sim {
namespace {

using namespace acr120;

// Masks to the low byte and prints two uppercase hexadecimal digits: 10 gives "0x0A", 300 gives
// "0x2C".
std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFF);
    return text;
}

}  // namespace

SimulatedReader::SimulatedReader(std::function<std::string()> folderSetting)
    : folderSetting_(std::move(folderSetting)), folder_(folderSetting_()) {}

// While the reader is closed, the folder setting is read afresh on each call, so a changed
// environment variable takes effect at the next Open; while it is open, the folder stays fixed.
const CardFolder& SimulatedReader::Folder() {
    if (!open_) folder_ = CardFolder(folderSetting_());
    return folder_;
}

int16_t SimulatedReader::Logged(const std::string& call, int16_t result) {
    Folder().AppendCall(call + " -> " + std::to_string(result));
    return result;
}

// A negative result passes unchanged; only a result of zero or more can be replaced. With
// "status=-7" in the faults file, a Status call that would answer 0 answers -7 instead.
int16_t SimulatedReader::Faulted(Fault fault, int16_t result) const {
    if (result < 0) return result;
    return static_cast<int16_t>(folder_.FaultValue(fault).value_or(result));
}

void SimulatedReader::ForgetCard() {
    selectedCard_.clear();
    loggedInSector_ = -1;
}

int16_t SimulatedReader::Open(int16_t port) {
    std::lock_guard guard(lock_);
    const std::string call = "ACR120_Open port=" + std::to_string(port);
    // A second Open while the reader is open answers port occupied and leaves the open reader and
    // its selection as they were.
    if (open_) return Logged(call, kPortOccupied);
    // Refreshes the folder before the port check, so even a refused Open uses the current setting.
    Folder();
    if (port != 0) return Logged(call, kInvalidPort);
    const int16_t result = Faulted(Fault::Open, kReaderHandle);
    // An Open answered with a fault's negative value leaves the reader closed, so a later Open can
    // try again.
    open_ = result >= 0;
    ForgetCard();
    return Logged(call, result);
}

int16_t SimulatedReader::Close(int16_t handle) {
    std::lock_guard guard(lock_);
    const std::string call = "ACR120_Close handle=" + std::to_string(handle);
    if (!open_ || handle != kReaderHandle) return Logged(call, kInvalidHandle);
    const int16_t result = Faulted(Fault::Close, 0);
    // The port is given up even when the reader answers badly, so it can be opened again.
    open_ = false;
    ForgetCard();
    return Logged(call, result);
}

int16_t SimulatedReader::Reset(int16_t handle) {
    std::lock_guard guard(lock_);
    const std::string call = "ACR120_Reset handle=" + std::to_string(handle);
    if (!open_ || handle != kReaderHandle) return Logged(call, kInvalidHandle);
    // The selection and login are dropped before the result is known, so an injected reset fault
    // still leaves nothing selected.
    ForgetCard();
    return Logged(call, Faulted(Fault::Reset, 0));
}

int16_t SimulatedReader::Status(int16_t handle, uint8_t* firmware, uint8_t* readerStatus) {
    std::lock_guard guard(lock_);
    const std::string call = "ACR120_Status handle=" + std::to_string(handle);
    if (!open_ || handle != kReaderHandle) return Logged(call, kInvalidHandle);
    const int16_t result = Faulted(Fault::Status, 0);
    // On any non-zero result the firmware and status buffers are left untouched.
    if (result != 0) return Logged(call, result);
    // The buffer is zeroed first, so zero bytes follow the version text; kFirmwareSize must be at
    // least the text's length.
    std::memset(firmware, 0, kFirmwareSize);
    std::memcpy(firmware, kFirmwareVersion, std::strlen(kFirmwareVersion));
    // Multi-byte fields go out least significant byte first: kCardsSupported fills four bytes and
    // kRfu2 two.
    const uint8_t status[kReaderStatusSize] = {kInterfaceType,
                                               uint8_t(kCardsSupported),
                                               uint8_t(kCardsSupported >> 8),
                                               uint8_t(kCardsSupported >> 16),
                                               uint8_t(kCardsSupported >> 24),
                                               kCardOperationMode,
                                               kFwi,
                                               kRfu,
                                               uint8_t(kRfu2),
                                               uint8_t(kRfu2 >> 8)};
    std::memcpy(readerStatus, status, kReaderStatusSize);
    return Logged(call, 0);
}

int16_t SimulatedReader::Select(int16_t handle, uint8_t* tagType, uint8_t* serialLength, uint8_t* serial) {
    std::lock_guard guard(lock_);
    const std::string call = "ACR120_Select handle=" + std::to_string(handle);
    if (!open_ || handle != kReaderHandle) return Logged(call, kInvalidHandle);
    // Every select first drops the earlier selection and login, so a failed select leaves nothing
    // selected.
    ForgetCard();
    const std::string name = folder_.PresentCardName();
    const std::optional<CardImage> card = name.empty() ? std::nullopt : folder_.LoadCard(name);
    // With no card, or an unreadable card file, the result is no tag unless an injected value
    // replaces it.
    const int16_t result = Faulted(Fault::Select, card ? 0 : kNoTag);
    if (result != 0) return Logged(call, result);
    selectedCard_ = name;
    const Uid uid = card->CardUid();
    // The serial buffer is zeroed and the four UID bytes go into its start; the reported length
    // and tag type can be overridden by faults.
    std::memset(serial, 0, kSerialBufferSize);
    std::copy(uid.begin(), uid.end(), serial);
    *tagType = static_cast<uint8_t>(folder_.FaultValue(Fault::TagType).value_or(kTagMifare1K));
    *serialLength = static_cast<uint8_t>(folder_.FaultValue(Fault::SerialLength).value_or(kMifare1KSerialLength));
    return Logged(call, 0);
}

int16_t SimulatedReader::Login(int16_t handle, uint8_t sector, uint8_t keyType, uint8_t storedKeyNumber,
                               const uint8_t* key) {
    std::lock_guard guard(lock_);
    // The key itself is never logged.
    const std::string call = "ACR120_Login handle=" + std::to_string(handle) + " sector=" + std::to_string(sector) +
                             " keytype=" + Hex(keyType) + " stored=" + std::to_string(storedKeyNumber);
    if (!open_ || handle != kReaderHandle) return Logged(call, kInvalidHandle);
    // Only key A is accepted, and a sector at or past kSectors is refused before the login state
    // is touched.
    if (sector >= kSectors || keyType != kKeyTypeA) return Logged(call, kIncorrectParameter);
    // From here on, any failure leaves no sector logged in.
    loggedInSector_ = -1;
    // The selected card must still lie on the reader: if it was taken off or swapped since Select,
    // the login answers no tag.
    const std::optional<CardImage> card = selectedCard_.empty() || folder_.PresentCardName() != selectedCard_
                                              ? std::nullopt
                                              : folder_.LoadCard(selectedCard_);
    if (!card) return Logged(call, kNoTag);
    // The key is compared with the trailer in the card file as it is now, so a key A written with
    // Write counts at the next login.
    if (!card->KeyAMatches(sector, key)) return Logged(call, kLoginFailed);
    const int16_t result = Faulted(Fault::Login, 0);
    if (result == 0) loggedInSector_ = sector;
    return Logged(call, result);
}

// Shared by Read and Write, which already hold the lock. The check order decides which error wins:
// handle, block range, card still present, then login. The block's sector is the block number
// divided by kBlocksPerSector and must equal the sector logged in, so a login to sector 2 opens
// only the blocks of sector 2.
int16_t SimulatedReader::CheckBlockAccess(int16_t handle, uint8_t block) {
    if (!open_ || handle != kReaderHandle) return kInvalidHandle;
    if (block >= CardImage::kBlocks) return kIncorrectParameter;
    if (selectedCard_.empty() || folder_.PresentCardName() != selectedCard_) {
        // A card that was taken off or swapped loses selection and login, so a card laid back
        // needs a new Select and Login.
        ForgetCard();
        return kNoTag;
    }
    if (block / kBlocksPerSector != loggedInSector_) return kAuthorizationFailed;
    return 0;
}

int16_t SimulatedReader::Read(int16_t handle, uint8_t block, uint8_t* data) {
    std::lock_guard guard(lock_);
    const std::string call = "ACR120_Read handle=" + std::to_string(handle) + " block=" + std::to_string(block);
    // An injected read value replaces only a successful check; a refused access keeps its own
    // error.
    const int16_t access = Faulted(Fault::Read, CheckBlockAccess(handle, block));
    if (access != 0) return Logged(call, access);
    // The card file is loaded again here, since it can vanish or be cut between the check and the
    // read; that shows as a reader failure.
    const std::optional<CardImage> card = folder_.LoadCard(selectedCard_);
    if (!card) return Logged(call, kReaderFailure);
    const Block content = card->ReadBlock(block);
    std::copy(content.begin(), content.end(), data);
    return Logged(call, 0);
}

int16_t SimulatedReader::Write(int16_t handle, uint8_t block, const uint8_t* data) {
    std::lock_guard guard(lock_);
    const std::string call = "ACR120_Write handle=" + std::to_string(handle) + " block=" + std::to_string(block);
    int16_t access = CheckBlockAccess(handle, block);
    // Block 0 is refused only after the access check, so a missing login or card still reports its
    // own error first.
    if (access == 0 && block == 0)
        access = kOperationFailure;  // the manufacturer block holds the UID and cannot be written
    access = Faulted(Fault::Write, access);
    if (access != 0) return Logged(call, access);
    std::optional<CardImage> card = folder_.LoadCard(selectedCard_);
    if (!card) return Logged(call, kReaderFailure);
    // A trailer written here holds the new key A from the next login on.
    card->WriteBlock(block, data);
    // The whole image is written back to the card file; a failed save answers reader failure.
    return Logged(call, folder_.SaveCard(selectedCard_, *card) ? 0 : kReaderFailure);
}

}  // namespace brinsolate::reader_sim
