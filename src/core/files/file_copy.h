// Copying files with the checks the operator relies on: a missing source, an
// existing target and too little disk space are refused with a message, and a
// refused copy leaves an existing target in place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

// A checked copy. lAsk: ask before overwriting an existing target. lShell:
// copy through the Windows shell first (the file is then copied once more
// by the plain copy).
bool VOFCOPY(VOBJECT* oOwner, const std::string& cSrc, const std::string& cDst, bool lShell, bool lAsk);
// A copy through the Windows shell's file operation, without questions.
bool VOSHCOPY(const std::string& cSrc, const std::string& cDst, bool lMultiDest);

// The disk-space message when nFree bytes on the drive cannot hold nNeeded
// (an equal amount is not enough); nothing when they can.
std::optional<std::string> DiskSpaceRefusal(char cDrive, int64_t nFree, int64_t nNeeded);

}  // namespace brinsolate
