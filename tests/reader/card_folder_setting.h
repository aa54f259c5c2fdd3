// Where the simulated reader keeps its cards: the environment variable
// BRINSOLATE_CARD_FOLDER, else the folder "Cards" beside the given module
// (the library or the card command, which lie in the same folder).
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate::reader_sim {

constexpr const char* kCardFolderVariable = "BRINSOLATE_CARD_FOLDER";

std::string CardFolderSetting(HMODULE besideModule);

}  // namespace brinsolate::reader_sim
