// Making folder trees and readying drives, with the operator in the loop.
#pragma once

#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

// Makes every missing folder of "C:\A\B\C", one level at a time. A folder
// that cannot be made is reported in an error box; with lRetry the operator
// closes the box and it is tried again, else the answer is FALSE.
bool VODIRMAKE(VOBJECT* oOwner, const std::string& cDir, bool lRetry);
// TRUE when the folder exists, else VODIRMAKE.
bool DIRMAKE_NOEXIST(VOBJECT* oOwner, const std::string& cDir, bool lRetry);
// Whether drive "D" or "D:" can be used; while it cannot, the operator is
// asked whether to try again.
bool VOISDRIVEREADY(VOBJECT* oOwner, const std::string& cDrive);
// WINDOW:CHECKAPPDIR: makes the program's work folders that are missing
// (temporary tables, photos, the workstation's and the report tables');
// answers TRUE.
bool CHECKAPPDIR(VOBJECT* oOwner);

}  // namespace brinsolate
