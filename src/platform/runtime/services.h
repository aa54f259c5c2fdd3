// The services that would need a person or the real machine: message boxes,
// the standard dialogs, shell open, program end, the clock and the random
// seed. Everything in the system reaches them through Services(), so tests
// can record and script them (see testing/recording_services.h).
//
// The program installs the Windows implementation once at start-up
// (UseWindowsServices() of windows_services.h). Until something is
// installed, a headless implementation answers: boxes write their text to
// stderr and take their default button, dialogs are cancelled, shell open
// fails, program end calls std::exit, the clock is the machine's.
//
// The member names avoid the Windows API's A/W macros (MessageBox,
// ShellExecute), so Win32 and portable files see the same class.
//
// Window handles, styles, flags and answers are the Win32 values (HWND as an
// integer, MB_*, OFN_*, CC_*, CF_*, PD_*, SW_*, IDOK/IDYES/...), so the
// interface stays free of Windows headers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/date.h"

namespace brinsolate {

struct MessageBoxRequest {
    uintptr_t owner = 0;  // parent window handle; 0 for none
    std::string text;
    std::string caption;
    uint32_t style = 0;  // MB_* flags
};

struct FileDialogRequest {
    uintptr_t owner = 0;
    std::string caption;
    std::string initialFolder;
    std::string fileName;                                      // proposed name
    std::vector<std::pair<std::string, std::string>> filters;  // {"Pictures", "*.jpg;*.jpeg"}
    uint32_t filterIndex = 1;                                  // 1-based; set to the chosen filter
    std::string defaultExtension;                              // without the dot
    uint32_t flags = 0;                                        // OFN_* flags
    std::vector<std::string> chosen;                           // on success: each chosen file with its full path
};

struct ColorDialogRequest {
    uintptr_t owner = 0;
    uint32_t color = 0;  // COLORREF; set to the chosen colour
    std::array<uint32_t, 16> customColors{};
    uint32_t flags = 0;  // CC_* flags
};

struct FontDialogRequest {
    uintptr_t owner = 0;
    std::string faceName;  // the LOGFONT parts, in and out
    int32_t height = 0;
    int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint8_t charSet = 0;
    uint32_t color = 0;     // COLORREF (with CF_EFFECTS)
    int32_t pointSize = 0;  // out: tenths of a point
    uint32_t flags = 0;     // CF_* flags
};

struct PrintDialogRequest {
    uintptr_t owner = 0;
    uint32_t flags = 0;                                                       // PD_* flags
    uint16_t fromPage = 0, toPage = 0, minPage = 0, maxPage = 0, copies = 1;  // in and out
    std::string printerName;                                                  // out
    uintptr_t deviceContext = 0;  // out with PD_RETURNDC; the caller deletes it
};

struct ShellOpenRequest {
    uintptr_t owner = 0;
    std::string verb;  // "Open"
    std::string file;
    std::string parameters;
    std::string folder;
    int showCommand = 1;  // SW_SHOWNORMAL
};

// A moment on the local clock.
struct LocalTime {
    Date date;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class RuntimeServices {
public:
    virtual ~RuntimeServices() = default;

    // A modal system message box; answers the button id (IDOK, IDYES, ...).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // MessageBeep with an MB_ICON* type (0 for the default sound).
    virtual void SoundBeep(uint32_t type) = 0;

    // The standard dialogs; TRUE when the user accepted (the request then
    // holds the choice), FALSE when cancelled.
    virtual bool ShowOpenDialog(FileDialogRequest& request) = 0;
    virtual bool ShowSaveDialog(FileDialogRequest& request) = 0;
    virtual bool ShowColorDialog(ColorDialogRequest& request) = 0;
    virtual bool ShowFontDialog(FontDialogRequest& request) = 0;
    virtual bool ShowPrintDialog(PrintDialogRequest& request) = 0;

    // ShellExecute; answers its result (above 32 on success).
    virtual intptr_t ShellOpen(const ShellOpenRequest& request) = 0;

    // Ends the process with `exitCode`. Called by EndProgram (program_end.h)
    // after the exit procedures; must not return (a test double throws).
    [[noreturn]] virtual void EndProcess(int exitCode) = 0;

    // The local date and time.
    virtual LocalTime Now() = 0;
    // Seconds since 1970 on this computer's UTC clock, which no daylight-saving
    // or time-zone change moves: what ages are told by.
    virtual std::int64_t UtcSeconds() = 0;
    // Milliseconds since the system started (GetTickCount; wraps at 2^32).
    virtual uint32_t TickCount() = 0;
    // A seed for the random generator when the program seeds it from the clock.
    virtual uint32_t RandomSeed() = 0;
};

// The installed services (the headless ones when none is installed).
RuntimeServices& Services();
// Installs `services` (nullptr: back to the headless ones) and answers the
// one it replaces. The caller keeps ownership. Not thread-safe: install
// before other threads start.
RuntimeServices* InstallServices(RuntimeServices* services);

}  // namespace brinsolate
