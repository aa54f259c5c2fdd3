/*
 * Drives a card reader through the process-wide library binding. Block reads and writes go through
 * OpenSector, which checks the key, selects the card with SelectTag, compares the serial and logs
 * in with key A before a block is touched. Each card-call answer passes through Seen, so "No Tag"
 * tells the monitor its card has left, and serial_ carries the last selection into the records.
 */
#include "link/reader/acr120.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "core/boxes/message_boxes.h"
#include "link/reader/acr120_library.h"
#include "link/reader/session_card_key.h"

namespace brinsolate {
namespace {

using namespace acr120;

// Texts for the error boxes; those ending in a line break get ERRORTEXT of the library's answer
// appended.
constexpr const char* kOpenFailed = "ACR120: Open connection to reader on USB failed !\r\n";
constexpr const char* kCloseFailed = "ACR120: Close connection to reader on USB failed !\r\n";
constexpr const char* kSelectFailed = "ACR120: SelectCard failed: \r\n";
constexpr const char* kLoginFailedPrefix = "ACR120: Login failed: \r\n";
constexpr const char* kWriteFailed = "ACR120: Write failed: \r\n";
constexpr const char* kOnlyMifare1K = "Only Mifare 1K Card accepted!";
constexpr const char* kLibraryMissing = "ACR120: Failed loading ACR120U.DLL!";
constexpr const char* kThreadFailed = "ACR120: CreateThread failed in StartMonitor.";
constexpr const char* kKeyRefused = "ACR120: The card key must have exactly 6 characters, or none for a new card !";
constexpr const char* kNewKeyRefused = "ACR120: The new card key must have exactly 6 characters !";

using Key = std::array<uint8_t, kKeySize>;
// Sent for a blank key, so a new card opens with its factory key.
constexpr Key kFactoryKey = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// What follows key A in a trailer: the transport access bytes and key B.
constexpr char kTrailerAfterKeyA[] = "\xFF\x07\x80\x69\xFF\xFF\xFF\xFF\xFF\xFF";
constexpr uint8_t kStoredKeyNumber = 0;

// An empty string is blank too, since find_first_not_of then answers npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The six key bytes a login sends, or nothing for a key of the wrong length:
// sent as it is, such a key would log in with bytes nobody chose.
std::optional<Key> LoginKey(const std::string& key) {
    if (IsBlank(key)) return kFactoryKey;
    // A key like "abc" is refused rather than padded or cut.
    if (key.size() != kKeySize) return std::nullopt;
    Key bytes;
    std::copy(key.begin(), key.end(), bytes.begin());
    return bytes;
}

// Counts blocks from the start of the card; the sum is cut to 8 bits.
uint8_t BlockNumber(uint8_t sector, uint8_t block) { return static_cast<uint8_t>(sector * kBlocksPerSector + block); }

}  // namespace

ACR120::ACR120(WINDOW* owner) : owner_(owner) { ACR120DLLLOAD(); }

ACR120::~ACR120() {
    // The monitor stops first, then the handle goes back; a failed close shows nothing from the
    // destructor.
    AXIT();
    if (Acr120LibraryLoaded() && IsOpen()) Acr120Library().close(handle_);
}

void ACR120::ShowError(const std::string& text) const { BOXERROR(owner_, text); }

bool ACR120::OPEN(int16_t port) {
    if (!Acr120LibraryLoaded()) return false;
    // Stops the monitor and gives back a handle held before.
    CLOSE();
    const int16_t handle = Acr120Library().open(port);
    // A negative answer is an error code; handle_ stays -1 from CLOSE.
    if (handle < 0) {
        ShowError(kOpenFailed + ERRORTEXT(handle));
        return false;
    }
    handle_ = handle;
    const int16_t reset = Acr120Library().reset(handle_);
    // A failed reset leaves handle_ set, so the reader counts as open and CLOSE or the destructor
    // still gives it back.
    if (reset != 0) {
        ShowError(kOpenFailed + ERRORTEXT(reset));
        return false;
    }
    return true;
}

void ACR120::CLOSE() {
    STOPMONITOR();
    if (Acr120LibraryLoaded() && IsOpen()) {
        const int16_t result = Acr120Library().close(handle_);
        if (result < 0) ShowError(kCloseFailed + ERRORTEXT(result));
    }
    handle_ = -1;
}

std::shared_ptr<ACR120STATUS> ACR120::GETSTATUS() {
    if (!Acr120LibraryLoaded() || !IsOpen()) return nullptr;
    std::array<uint8_t, kFirmwareSize> firmware{};
    std::array<uint8_t, kReaderStatusSize> status{};
    const int16_t result = Acr120Library().status(handle_, firmware.data(), status.data());
    if (result != 0) {
        ShowError(kOpenFailed + ERRORTEXT(result));
        return nullptr;
    }
    auto answer = std::make_shared<ACR120STATUS>();
    answer->CFIRMVERSION.assign(firmware.begin(), firmware.end());
    answer->BMIFAREINTERFACETYPE = status[0];
    // Bytes 1 to 4 form a little-endian number: 01 02 00 00 gives 0x0201; the top byte is widened
    // first so the shift by 24 stays unsigned.
    answer->DWCARDSSUPPORTED = status[1] | status[2] << 8 | status[3] << 16 | uint32_t(status[4]) << 24;
    answer->BCARDOPMODE = status[5];
    answer->BFWI = status[6];
    answer->BRFU = status[7];
    answer->WRFU2 = static_cast<uint16_t>(status[8] | status[9] << 8);
    return answer;
}

int16_t ACR120::SelectTag() {
    serial_.clear();
    uint8_t tagType = 0, serialLength = 0;
    uint8_t serial[kSerialBufferSize] = {};
    const int16_t result = Seen(Acr120Library().select(handle_, &tagType, &serialLength, serial));
    if (result != 0) return result;
    // Every card found is reported as handled, a Mifare 1K or not, before the type check.
    monitor_.CardHandled(SelectedTag::Of(tagType, serialLength, serial));
    // Any other tag returns success with serial_ empty; SELECTCARD turns that into the 1K-only
    // error.
    if (tagType != kTagMifare1K || serialLength != kMifare1KSerialLength) return result;
    // Four bytes as "XX XX XX XX" take 11 characters plus the terminating zero.
    char text[12];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", serial[0], serial[1], serial[2], serial[3]);
    serial_ = text;
    return result;
}

int16_t ACR120::Seen(int16_t result) {
    if (result == kNoTag) monitor_.CardLeft();
    return result;
}

bool ACR120::SELECTCARD() {
    const int16_t result = SelectTag();
    if (result != 0) {
        ShowError(kSelectFailed + ERRORTEXT(result));
        return false;
    }
    if (serial_.empty()) {
        ShowError(std::string(kSelectFailed) + kOnlyMifare1K);
        return false;
    }
    return true;
}

ACR120::SectorAccess ACR120::OpenSector(const std::string& key, uint8_t sector, const std::string& serial) {
    std::optional<Key> loginKey = LoginKey(key);
    // The key is checked before the card is touched, so a bad key selects nothing.
    if (!loginKey) {
        ShowError(kKeyRefused);
        return SectorAccess::CardRefused;
    }
    if (!SELECTCARD()) return SectorAccess::CardRefused;
    // Another card is no error: nothing is shown and no login is tried.
    if (!serial.empty() && serial_ != serial) return SectorAccess::OtherCard;
    const int16_t login = Seen(Acr120Library().login(handle_, sector, kKeyTypeA, kStoredKeyNumber, loginKey->data()));
    if (login != 0) {
        ShowError(kLoginFailedPrefix + ERRORTEXT(login));
        return SectorAccess::LoginFailed;
    }
    return SectorAccess::LoggedIn;
}

std::shared_ptr<ACR120READ> ACR120::READ(uint8_t sector, uint8_t block) {
    const SectorAccess access = OpenSector(SessionCardKey(), sector);
    // Without a serial OpenSector never answers OtherCard, so a record comes back for a login
    // failure, with CDATA empty.
    if (access == SectorAccess::CardRefused) return nullptr;
    auto record = std::make_shared<ACR120READ>();
    record->CSERIALNUMBER = serial_;
    record->BSECTOR = sector;
    record->BBLOCK = block;
    if (access != SectorAccess::LoggedIn) return record;

    uint8_t data[kBlockSize];
    const int16_t result = Seen(Acr120Library().read(handle_, BlockNumber(sector, block), data));
    if (result != 0) ShowError(ERRORTEXT(result));
    else record->CDATA.assign(data, data + kBlockSize);
    return record;
}

std::shared_ptr<ACR120WRITE> ACR120::WRITE(uint8_t sector, uint8_t block, const std::string& data) {
    return WRITEEX(SessionCardKey(), sector, block, data);
}

std::shared_ptr<ACR120WRITE> ACR120::WRITEEX(const std::string& key, uint8_t sector, uint8_t block,
                                             const std::string& data) {
    return WriteBlock(key, {}, sector, block, data);
}

std::shared_ptr<ACR120WRITE> ACR120::WriteOnCard(const std::string& serial, uint8_t sector, uint8_t block,
                                                 const std::string& data) {
    // The serial is compared after this write's own selection, so a card swapped since an earlier
    // call is caught.
    return WriteBlock(SessionCardKey(), serial, sector, block, data);
}

std::shared_ptr<ACR120WRITE> ACR120::WriteBlock(const std::string& key, const std::string& serial, uint8_t sector,
                                                uint8_t block, const std::string& data) {
    const SectorAccess access = OpenSector(key, sector, serial);
    if (access == SectorAccess::CardRefused) return nullptr;
    auto record = std::make_shared<ACR120WRITE>();
    record->CSERIALNUMBER = serial_;
    record->BSECTOR = sector;
    record->BBLOCK = block;
    // OtherCard and LoginFailed return before anything is written; LSTATUS is set only after a
    // write the library accepts.
    if (access != SectorAccess::LoggedIn) return record;

    // Short data is padded with zero bytes, never with what a buffer held before.
    uint8_t bytes[kBlockSize] = {};
    // With 16-byte blocks, "ABC" writes 41 42 43 and thirteen zero bytes, and a 20-character
    // string only its first 16.
    std::copy_n(data.begin(), std::min<size_t>(data.size(), kBlockSize), bytes);
    const int16_t result = Seen(Acr120Library().write(handle_, BlockNumber(sector, block), bytes));
    if (result != 0) ShowError(kWriteFailed + ERRORTEXT(result));
    else record->LSTATUS = true;
    return record;
}

bool ACR120::WRITEKEY(uint8_t sector, const std::string& oldKey, const std::string& newKey) {
    // A trailer with a key of another length would lock the sector with a key nobody knows.
    if (newKey.size() != kKeySize) {
        ShowError(kNewKeyRefused);
        return false;
    }
    // Six key characters and the ten bytes before the literal's terminating zero make a 16-byte
    // trailer.
    const std::string trailer = newKey + std::string(kTrailerAfterKeyA, sizeof kTrailerAfterKeyA - 1);
    // Logs in with oldKey, so a blank oldKey uses the factory key.
    const std::shared_ptr<ACR120WRITE> record = WRITEEX(oldKey, sector, kTrailerBlock, trailer);
    return record && record->LSTATUS;
}

bool ACR120::KeyOpensSector(uint8_t sector, const std::string& key) {
    std::optional<Key> loginKey = LoginKey(key);
    // Each step runs only when the one before succeeded; SelectTag and the direct login show no
    // box, unlike SELECTCARD and OpenSector.
    return loginKey && SelectTag() == 0 && !serial_.empty() &&
           Seen(Acr120Library().login(handle_, sector, kKeyTypeA, kStoredKeyNumber, loginKey->data())) == 0;
}

bool ACR120::STARTMONITOR() {
    if (monitor_.IsRunning()) return false;
    if (!Acr120LibraryLoaded()) {
        ShowError(kLibraryMissing);
        return false;
    }
    // OWNERMONITOR's window gets the card message when set, else the owner; with neither, a null
    // window handle is passed.
    WINDOW* receiver = ownerMonitor_ ? ownerMonitor_ : owner_;
    switch (monitor_.Start(receiver ? receiver->HANDLE() : nullptr, handle_, Acr120Library().select)) {
        case Acr120Monitor::StartResult::Started: return true;
        case Acr120Monitor::StartResult::AlreadyRunning: return false;
        case Acr120Monitor::StartResult::ThreadFailed: break;
    }
    ShowError(kThreadFailed);
    return false;
}

void ACR120::STOPMONITOR() { monitor_.Stop(); }

void ACR120::AXIT() { STOPMONITOR(); }

void ACR120::OWNER(WINDOW* owner) {
    // The running monitor was given the old window's handle, so it is stopped before the window
    // changes.
    STOPMONITOR();
    owner_ = owner;
}

void ACR120::OWNERMONITOR(WINDOW* ownerMonitor) {
    STOPMONITOR();
    ownerMonitor_ = ownerMonitor;
}

DEFINE_CLASS(ACR120)

}  // namespace brinsolate
