/*
 * Opens WinHelp at the topic for a keyword in the stored help file, after checking that the file
 * exists.
 */
#include "platform/gui/help_display.h"

#include "platform/win32/windows_api.h"

namespace brinsolate {

bool HELPDISPLAY::SHOW(const std::string& cKeyword) {
    const DWORD attributes = ::GetFileAttributesA(fileName_.c_str());
    // A missing path or a directory gives FALSE without starting the help viewer, and so does an
    // empty keyword.
    if (cKeyword.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    return ::WinHelpA(::GetActiveWindow(), fileName_.c_str(), HELP_KEY,
                      reinterpret_cast<ULONG_PTR>(cKeyword.c_str())) != 0;
}

DEFINE_CLASS(HELPDISPLAY)
DECLARE_METHODS(HELPDISPLAY, SHOW)
DECLARE_ACCESSES(HELPDISPLAY, FILENAME)

}  // namespace brinsolate
