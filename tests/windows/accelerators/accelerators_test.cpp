// The keyboard tables read back entry by entry from the program's resources,
// and a key pressed in a window turned into its command.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/resource_id.h"
#include "windows/accelerators/standard_accelerators.h"

namespace brinsolate {
namespace {

// One accelerator entry reduced to plain ints, so a whole table compares with a single vector
// equality, order included.
struct Entry {
    int flags, key, command;
    bool operator==(const Entry&) const = default;
};

// gtest calls this to print an Entry in a failure message, for example {9, 83, 11867}.
void PrintTo(const Entry& e, std::ostream* os) { *os << "{" << e.flags << ", " << e.key << ", " << e.command << "}"; }

// Reads the table in two passes: a null buffer with count 0 makes CopyAcceleratorTableA return the
// number of entries, and the second call fills a vector of that size.
std::vector<Entry> Entries(HACCEL table) {
    std::vector<ACCEL> raw(size_t(::CopyAcceleratorTableA(table, nullptr, 0)));
    ::CopyAcceleratorTableA(table, raw.data(), int(raw.size()));
    std::vector<Entry> entries;
    // fVirt carries the FVIRTKEY and modifier bits, so it becomes the entry's flags.
    for (const ACCEL& a : raw) entries.push_back({a.fVirt, a.key, a.cmd});
    return entries;
}

// Expected flag sets: the key is a virtual-key code, and kCtrl also requires Ctrl.
constexpr int kVirtKey = FVIRTKEY;
constexpr int kCtrl = FVIRTKEY | FCONTROL;

// The tab table repeats the standard table's first two commands, 11864 and 11865, on Ctrl+N and
// Ctrl+P. Because vectors are compared, the order of the entries matters as much as their
// contents.
TEST(Accelerators, StandardAndTabTablesGiveTheBrowseCommandsWithCtrl) {
    STANDARD_ACCELERATOR standard;
    ASSERT_NE(standard.HANDLE(), nullptr);
    EXPECT_EQ(
        Entries(standard.HANDLE()),
        (std::vector<Entry>{
            {kCtrl, VK_INSERT, 11864}, {kCtrl, VK_RETURN, 11865}, {kCtrl, VK_DELETE, 11866}, {kCtrl, 'S', 11867}}));
    TAB_ACCELERATOR tab;
    EXPECT_EQ(Entries(tab.HANDLE()), (std::vector<Entry>{{kCtrl, 'N', 11864}, {kCtrl, 'P', 11865}}));
    EXPECT_EQ(standard.ClassName(), "STANDARD_ACCELERATOR");
}

// The table has 20 entries: the top-row digits at positions 0 to 9, then the numeric pad at 10 to
// 19, both giving 13000 plus the digit. For example, '7' and VK_NUMPAD7 both give 13007. Streaming
// the digit names the failing case.
TEST(Accelerators, BothDigitRowsGiveTheDigitsCommands) {
    NUMERIC_ACCELERATOR numeric;
    const std::vector<Entry> entries = Entries(numeric.HANDLE());
    ASSERT_EQ(entries.size(), 20u);
    for (int digit = 0; digit < 10; ++digit) {
        EXPECT_EQ(entries[size_t(digit)], (Entry{kVirtKey, '0' + digit, 13000 + digit})) << digit;
        EXPECT_EQ(entries[size_t(10 + digit)], (Entry{kVirtKey, VK_NUMPAD0 + digit, 13000 + digit})) << digit;
    }
}

TEST(Accelerators, PasteTableGivesCtrlV) {
    // Loaded by resource name rather than through a dedicated class.
    const ACCELERATOR paste(RESOURCEID("AccPasteClipboard"));
    EXPECT_EQ(Entries(paste.HANDLE()), (std::vector<Entry>{{kCtrl, 'V', 10029}}));
}

// Written by RecordCommand, because a window procedure has no other way to return a value to
// CommandFor.
int lastCommand = 0;

LRESULT CALLBACK RecordCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The low word of wParam in WM_COMMAND is the command id.
    if (message == WM_COMMAND) lastCommand = LOWORD(wParam);
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// The command a key-down in a window becomes through the table; 0 for none.
int CommandFor(HACCEL table, UINT key, bool ctrl) {
    // A hidden popup window whose procedure is then replaced, so the WM_COMMAND that
    // TranslateAcceleratorA sends lands in RecordCommand.
    HWND window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordCommand));
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The current keyboard state is kept and only Ctrl is changed. The high bit 0x80 marks a key
    // as down, which is how the table's FCONTROL requirement is checked.
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    ::SetKeyboardState(keys);
    // Reset first, so a key that matches no entry answers 0.
    lastCommand = 0;
    // The key goes in wParam, and an lParam of 1 is a repeat count of one.
    MSG message{window, WM_KEYDOWN, key, 1, 0, {}};
    ::TranslateAcceleratorA(window, table, &message);
    // Releases Ctrl again so that later calls and tests do not see it held.
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    ::DestroyWindow(window);
    return lastCommand;
}

// Enter on its own matches nothing, while digits need no modifier at all.
TEST(Accelerators, KeysBecomeTheirCommandsOnlyWithTheirModifiers) {
    STANDARD_ACCELERATOR standard;
    EXPECT_EQ(CommandFor(standard.HANDLE(), VK_RETURN, true), 11865);
    EXPECT_EQ(CommandFor(standard.HANDLE(), VK_RETURN, false), 0);
    NUMERIC_ACCELERATOR numeric;
    EXPECT_EQ(CommandFor(numeric.HANDLE(), '7', false), 13007);
    EXPECT_EQ(CommandFor(numeric.HANDLE(), VK_NUMPAD7, false), 13007);
    TAB_ACCELERATOR tab;
    EXPECT_EQ(CommandFor(tab.HANDLE(), 'P', true), 11865);
}

}  // namespace
}  // namespace brinsolate
