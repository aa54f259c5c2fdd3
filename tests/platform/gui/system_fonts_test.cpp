// The fonts Windows draws its own parts with are there: Marlett for the
// caption buttons and the grid's sort and page marks, Symbol, and Tahoma
// for dialogs and message boxes ("MS Shell Dlg"). Without them the caption
// buttons read "0 2 r" and message boxes clip their texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

int CALLBACK FoundOne(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FontInstalled(const std::string& face) {
    const WindowDc screen(nullptr);
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    ::EnumFontFamiliesExA(screen.get(), &wanted, FoundOne, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

TEST(SystemFonts, TheFontsOfWindowsOwnPartsAreInstalled) {
    for (const char* face : {"Marlett", "Symbol", "Tahoma"}) EXPECT_TRUE(FontInstalled(face)) << face;
}

}  // namespace
}  // namespace brinsolate
