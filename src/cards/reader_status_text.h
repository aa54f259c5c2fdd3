// The reader's firmware text as the card windows show it.
#pragma once

#include <string>

#include "link/reader/acr120_records.h"

namespace brinsolate {

// CFIRMVERSION up to its first zero byte: the library fills the rest of
// its buffer with zeros, which a window text cannot hold.
std::string ReaderStatusText(const ACR120STATUS& status);

}  // namespace brinsolate
