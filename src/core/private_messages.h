// The system's private window messages, command numbers, timer ids and
// markers that travel between its parts. Plain numbers: portable code may
// include this file, it needs no Windows header.
#pragma once

#include <cstdint>

namespace brinsolate::msg {

constexpr unsigned kWmUser = 0x0400;  // WM_USER, spelled here so this header stays portable

// --- Private window messages -------------------------------------------------
constexpr unsigned kCardPresent = 0x9723;        // reader thread -> the window waiting for a card (wParam 0, lParam 0)
constexpr unsigned kCheckChanged = 0x9065;       // check box / radio button -> owner, wParam = control id
constexpr unsigned kRunDeferredMethod = 0x9009;  // dialog -> itself: run the deferred method with this number
constexpr unsigned kListViewItemChanged =
    0x900B;                                      // base window -> list view after an item change: take up the selection
constexpr unsigned kListViewDeferred = 0x900C;   // deferred list-view item handling
constexpr unsigned kPickWindowClosed = 0x9008;   // pick window -> owner that is no dialog window
constexpr unsigned kListBoxSelChanged = 0x9014;  // list box -> owner, wParam = control id
constexpr unsigned kGridNextCell = 0x805B;       // to a grid window: go to the next cell
constexpr unsigned kComboEditOpenChoice = 0x1301;    // combo edit: open its choice window
constexpr unsigned kComboEditChoiceClosed = 0x1302;  // choice window closed, wParam 1 = accepted
constexpr unsigned kComboEditIsChoiceOpen = 0x1303;  // answers 1 while the choice window is open, else 0

// WM_USER+2 with wParam 100, lParam 100: the dialog became active for the first time.
constexpr unsigned kFirstActivation = kWmUser + 2;
constexpr uintptr_t kFirstActivationParam = 100;
// WM_USER with wParam 123: F12 pressed in a combo box's edit field.
constexpr unsigned kComboF12 = kWmUser;
constexpr uintptr_t kComboF12Param = 123;

// --- System-menu commands ----------------------------------------------------
constexpr unsigned kCmdResetRegistry = 8888;  // "Reset Registry...": delete the window's registry key
constexpr unsigned kCmdSearchDescending = 8889;
constexpr unsigned kCmdSysMenuExtraFirst = 8890;  // CHECKSYSMENUEXTRA1 ...
constexpr unsigned kCmdSysMenuExtraLast = 8897;   // ... CHECKSYSMENUEXTRA8 (data windows: 8890 and 8891 only)

// --- Context-menu commands ---------------------------------------------------
constexpr unsigned kCmdAdd = 15149;
constexpr unsigned kCmdEdit = 15150;
constexpr unsigned kCmdDelete = 15151;
constexpr unsigned kCmdTickAll = 15152;
constexpr unsigned kCmdUntickAll = 15153;
constexpr unsigned kCmdResetToDefault = 15154;  // "Reset To Default..." of the display command-code list
constexpr unsigned kCmdAddChoice = 2369;
constexpr unsigned kCmdRemoveChoice = 2370;
constexpr unsigned kCmdListFirst = 8001;  // list-view and grid commands 8001..8014;
constexpr unsigned kCmdListLast = 8014;   // 8001/8002 also set/reset a remembered default
constexpr unsigned kCmdSetDefault = 8001;
constexpr unsigned kCmdResetDefault = 8002;
constexpr unsigned kCmdRichEditFirst = 9201;  // rich edit: font, colour, left, centre, right, paste
constexpr unsigned kCmdRichEditLast = 9206;
constexpr unsigned kCmdHelpCallFirst = 58001;  // passed to the window's BUTTONHELPCALL
constexpr unsigned kCmdHelpCallLast = 58021;

// --- Accelerator commands of the browse dialogs ------------------------------
constexpr unsigned kAccBrowseAdd = 11864;     // Ctrl+Insert
constexpr unsigned kAccBrowseEdit = 11865;    // Ctrl+Enter
constexpr unsigned kAccBrowseDelete = 11866;  // Ctrl+Delete
constexpr unsigned kAccBrowsePick = 11867;    // Ctrl+S

// --- Control ids -------------------------------------------------------------
constexpr unsigned kIdGridCellEditor = 8001;     // every in-place cell editor of a grid
constexpr unsigned kIdPagedGridNavFirst = 8101;  // the server-paged grid's navigation bar controls
constexpr unsigned kIdPagedGridNavLast = 8110;

// --- Window timers -----------------------------------------------------------
constexpr unsigned kTimerDisplayTexts = 8888;    // main window, customer-display texts, every 1500 ms
constexpr unsigned kTimerBalanceStation = 9999;  // balance station resets for the next member, every 10000 ms
constexpr unsigned kTimerAnimatedText = 2001;    // animated texts, every 250 ms
constexpr unsigned kTimerClock = 1000;           // running clocks, every 1000 ms
constexpr unsigned kTimerSlideShow = 1001;       // picture slide show, every 3000 ms
constexpr unsigned kTimerOnlinePageWait = 1890;  // online pages wait for the page, every 500 ms

// --- Markers -----------------------------------------------------------------
constexpr uintptr_t kComboEditFieldMarker = 0x9015;  // user data of a framework combo box's edit field

// --- Serial port watcher ------------------------------------------------------
constexpr uintptr_t kCommNotifyWatcherParam = 1;  // WM_COMMNOTIFY wParam from a serial port's watcher thread

}  // namespace brinsolate::msg
