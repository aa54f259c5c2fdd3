// The calling interface of the reader library ACR120U.DLL: its eight entry
// points with their argument widths and the error codes they answer. The
// driver binds to these by name at run time; the simulated library in the
// tests defines them, so both sides are checked against this one header.
// Plain types only: the header needs no Windows header.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define ACR120_CALL __stdcall
#else
#define ACR120_CALL
#endif

namespace brinsolate::acr120 {

// Every entry point answers a signed 16-bit number: 0 (or, for Open, the
// reader handle 0 or more) on success, a negative error code on failure.
using OpenProc = int16_t(ACR120_CALL*)(int16_t port);
using CloseProc = int16_t(ACR120_CALL*)(int16_t handle);
using ResetProc = int16_t(ACR120_CALL*)(int16_t handle);
// firmware: 20 bytes of version text; readerStatus: the 10 packed status bytes.
using StatusProc = int16_t(ACR120_CALL*)(int16_t handle, uint8_t* firmware, uint8_t* readerStatus);
// serial: 10 bytes, of which the first serialLength are the card's UID.
using SelectProc = int16_t(ACR120_CALL*)(int16_t handle, uint8_t* tagType, uint8_t* serialLength, uint8_t* serial);
using LoginProc = int16_t(ACR120_CALL*)(int16_t handle, uint8_t sector, uint8_t keyType, uint8_t storedKeyNumber,
                                        uint8_t* key);
using ReadProc = int16_t(ACR120_CALL*)(int16_t handle, uint8_t block, uint8_t* data);
using WriteProc = int16_t(ACR120_CALL*)(int16_t handle, uint8_t block, uint8_t* data);

constexpr int kFirmwareSize = 20;
constexpr int kReaderStatusSize = 10;
constexpr int kSerialBufferSize = 10;
constexpr int kKeySize = 6;
constexpr int kBlockSize = 16;

constexpr uint8_t kKeyTypeA = 0xAA;
constexpr uint8_t kTagMifare1K = 2;
constexpr uint8_t kMifare1KSerialLength = 4;

// Mifare 1K: 16 sectors of 4 blocks; block 3 of a sector is its trailer
// (key A, four access bytes, key B).
constexpr int kSectors = 16;
constexpr int kBlocksPerSector = 4;
constexpr int kTrailerBlock = 3;

enum ErrorCode : int16_t {
    kInternalError = -1000,
    kInvalidPort = -2000,
    kPortOccupied = -2010,
    kInvalidHandle = -2020,
    kIncorrectParameter = -2030,
    kNoTag = -3000,
    kReaderFailure = -3030,
    kReaderUnknownError = -3040,
    kLoginInvalidStoredKeyFormat = -4010,
    kLoginFailed = -4011,
    kAuthorizationFailed = -4012,
    kDecrementFailure = -4030,
    kIncrementOverflow = -4031,
    kOperationFailure = -4032,
    kBlockNotValue = -4033,
    kValueAccessFailure = -4034,
    kReaderNoResponse = -5000,
};

}  // namespace brinsolate::acr120
