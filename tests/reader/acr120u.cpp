// The simulated ACR120U.DLL: the reader library's eight entry points over one
// SimulatedReader. The card folder is the environment variable
// BRINSOLATE_CARD_FOLDER, else the folder "Cards" beside this library.
#include <string>

#include "platform/win32/windows_api.h"
#include "reader/card_folder_setting.h"
#include "reader/simulated_reader.h"
#include "link/reader/acr120_library_api.h"

namespace {

using brinsolate::reader_sim::SimulatedReader;

// Finds the module that contains this function, which is this library and not the program that
// loaded it. It does so without raising the module's reference count, so nothing has to be freed.
// On failure the module stays null.
HMODULE ThisLibrary() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&ThisLibrary), &module);
    return module;
}

SimulatedReader& Reader() {
    // A function-local static, so the reader is built once, at the first entry-point call, and
    // lives until the library unloads. The folder setting is handed over as a function so the
    // reader can look it up again each time it is not open.
    static SimulatedReader reader([] { return brinsolate::reader_sim::CardFolderSetting(ThisLibrary()); });
    return reader;
}

}  // namespace

extern "C" {

// Each entry point passes its arguments unchanged to the one shared reader, which does the
// locking, the checks and the logging.
int16_t ACR120_CALL ACR120_Open(int16_t port) { return Reader().Open(port); }
int16_t ACR120_CALL ACR120_Close(int16_t handle) { return Reader().Close(handle); }
int16_t ACR120_CALL ACR120_Reset(int16_t handle) { return Reader().Reset(handle); }
int16_t ACR120_CALL ACR120_Status(int16_t handle, uint8_t* firmware, uint8_t* readerStatus) {
    return Reader().Status(handle, firmware, readerStatus);
}
int16_t ACR120_CALL ACR120_Select(int16_t handle, uint8_t* tagType, uint8_t* serialLength, uint8_t* serial) {
    return Reader().Select(handle, tagType, serialLength, serial);
}
int16_t ACR120_CALL ACR120_Login(int16_t handle, uint8_t sector, uint8_t keyType, uint8_t storedKeyNumber,
                                 uint8_t* key) {
    return Reader().Login(handle, sector, keyType, storedKeyNumber, key);
}
int16_t ACR120_CALL ACR120_Read(int16_t handle, uint8_t block, uint8_t* data) {
    return Reader().Read(handle, block, data);
}
int16_t ACR120_CALL ACR120_Write(int16_t handle, uint8_t block, uint8_t* data) {
    return Reader().Write(handle, block, data);
}

}  // extern "C"

// The entry points keep the exact signatures the driver binds to.
namespace api = brinsolate::acr120;
// If any parameter, return type or calling convention differs from the pointer type named here,
// compilation stops at that line rather than the caller calling through a mismatched pointer.
static_assert(std::is_same_v<decltype(&ACR120_Open), api::OpenProc>);
static_assert(std::is_same_v<decltype(&ACR120_Close), api::CloseProc>);
static_assert(std::is_same_v<decltype(&ACR120_Reset), api::ResetProc>);
static_assert(std::is_same_v<decltype(&ACR120_Status), api::StatusProc>);
static_assert(std::is_same_v<decltype(&ACR120_Select), api::SelectProc>);
static_assert(std::is_same_v<decltype(&ACR120_Login), api::LoginProc>);
static_assert(std::is_same_v<decltype(&ACR120_Read), api::ReadProc>);
static_assert(std::is_same_v<decltype(&ACR120_Write), api::WriteProc>);
