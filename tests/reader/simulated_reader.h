// The reader behind the simulated ACR120U.DLL: one reader on port 0 and the
// Mifare 1K cards of a card folder. Every call is logged to the folder and
// serialised by one lock, since the driver selects on its monitor thread
// while the window thread reads and writes.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "reader/card_folder.h"

namespace brinsolate::reader_sim {

// What the simulated reader reports about itself.
constexpr int16_t kReaderHandle = 1;
constexpr const char* kFirmwareVersion = "ACR120U SIM 1.00";
constexpr uint8_t kInterfaceType = 0x01;
constexpr uint32_t kCardsSupported = 0x00010307;
constexpr uint8_t kCardOperationMode = 0x02;
constexpr uint8_t kFwi = 0x04;
constexpr uint8_t kRfu = 0x00;
constexpr uint16_t kRfu2 = 0x0102;  // reserved; not zero, so its byte order shows

class SimulatedReader {
public:
    // folderSetting names the card folder; it is asked again at each Open.
    explicit SimulatedReader(std::function<std::string()> folderSetting);

    int16_t Open(int16_t port);
    int16_t Close(int16_t handle);
    int16_t Reset(int16_t handle);
    int16_t Status(int16_t handle, uint8_t* firmware, uint8_t* readerStatus);
    int16_t Select(int16_t handle, uint8_t* tagType, uint8_t* serialLength, uint8_t* serial);
    int16_t Login(int16_t handle, uint8_t sector, uint8_t keyType, uint8_t storedKeyNumber, const uint8_t* key);
    int16_t Read(int16_t handle, uint8_t block, uint8_t* data);
    int16_t Write(int16_t handle, uint8_t block, const uint8_t* data);

private:
    const CardFolder& Folder();
    int16_t Logged(const std::string& call, int16_t result);
    // The injected fault of this call, else the result it would have had.
    int16_t Faulted(Fault fault, int16_t result) const;
    // Select first, on the same card that is still on the reader, and be logged
    // in to the block's sector.
    int16_t CheckBlockAccess(int16_t handle, uint8_t block);
    void ForgetCard();

    std::mutex lock_;
    std::function<std::string()> folderSetting_;
    CardFolder folder_;
    bool open_ = false;
    std::string selectedCard_;
    int loggedInSector_ = -1;
};

}  // namespace brinsolate::reader_sim
