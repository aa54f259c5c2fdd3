// The windows a single-line edit opens by itself: the key help on F1 and the
// calculator on "c" in a number. Both are utility windows, a layer above the
// edits, so the start-up installs them here (InstallEditKeyWindows); until
// then the two keys open nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brinsolate {

class WINDOW;
class _SINGLELINEEDIT;

class EditKeyWindows {
public:
    virtual ~EditKeyWindows() = default;
    // Shows the keys {key name, description} over oOwner until closed.
    virtual void ShowKeyHelp(WINDOW* oOwner, const std::vector<std::pair<std::string, std::string>>& aKeys) = 0;
    // Shows the calculator over oOwner until closed; its Ins writes into oEdit.
    virtual void OpenCalculator(WINDOW* oOwner, _SINGLELINEEDIT* oEdit) = 0;
};

// nullptr takes the windows away again.
void SetEditKeyWindows(EditKeyWindows* windows);

}  // namespace brinsolate
