/*
 * Picks the card folder: the environment variable when it is set, non-empty and shorter than
 * MAX_PATH, else "Cards" in the given module's folder, which keeps its trailing separator.
 */
#include "reader/card_folder_setting.h"

namespace brinsolate::reader_sim {

std::string CardFolderSetting(HMODULE besideModule) {
    char buffer[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableA(kCardFolderVariable, buffer, sizeof buffer);
    if (length > 0 && length < sizeof buffer) return std::string(buffer, length);
    const DWORD moduleLength = ::GetModuleFileNameA(besideModule, buffer, sizeof buffer);
    std::string folder(buffer, moduleLength < sizeof buffer ? moduleLength : 0);
    folder.erase(folder.find_last_of("\\/") + 1);
    return folder + "Cards";
}

}  // namespace brinsolate::reader_sim
