// Puts the key help (KEYHELP) and the calculator (WINCALCULATOR) behind a
// single-line edit's F1 and "c". The start-up calls it once.
#pragma once

namespace brinsolate {

void InstallEditKeyWindows();

}  // namespace brinsolate
