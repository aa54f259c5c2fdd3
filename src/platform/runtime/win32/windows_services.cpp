/*
 * Provides the runtime services on Windows: message boxes, the common dialogs, shell execution,
 * process end and clocks. Each dialog copies its request into the Windows structure, shows the
 * dialog and, only when the operator accepts, copies the choices back into the same request. The
 * dialog functions are looked up in comdlg32.dll on first use and kept in function-local statics;
 * when one cannot be found, its call answers false. UseWindowsServices registers a single static
 * instance through InstallServices.
 */
#include "platform/runtime/win32/windows_services.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/late_system_function.h"

namespace brinsolate {
namespace {

// Requests carry window handles as integers; this turns one back into an HWND.
HWND Window(uintptr_t handle) { return reinterpret_cast<HWND>(handle); }

// The common dialogs are bound at their first use (late_system_function.h).
template <typename Function>
Function* CommonDialog(const char* name) {
    // Callers treat a null answer as an unavailable dialog and return false.
    return LateSystemFunction<Function>("comdlg32.dll", name);
}

// "name\0pattern\0...\0\0", the filter form of OPENFILENAMEA.
std::string FilterText(const FileDialogRequest& request) {
    // Example: filters {"Text","*.txt"} and {"All","*.*"} give "Text\0*.txt\0All\0*.*\0\0".
    std::string text;
    for (const auto& [name, pattern] : request.filters) {
        text += name;
        text += '\0';
        text += pattern;
        text += '\0';
    }
    // The extra zero ends the list; with no filters the text is just this zero, and ShowFileDialog
    // passes nullptr instead.
    text += '\0';
    return text;
}

// The chosen files: one full path, or (multi-select, explorer style) the
// folder followed by the names, each ended by a zero.
std::vector<std::string> ChosenFiles(const std::vector<char>& buffer) {
    std::vector<std::string> parts;
    // Walks the zero-terminated strings until an empty one; the zero-filled buffer guarantees such
    // an end after the dialog's text.
    for (const char* p = buffer.data(); *p; p += std::strlen(p) + 1) parts.emplace_back(p);
    // A single part is already a full path (single selection), and no part means nothing was
    // returned.
    if (parts.size() <= 1) return parts;
    std::string folder = parts.front();
    // A drive root already ends in a backslash ("C:\"), so one is added only when it is missing;
    // "C:\Data\0a.txt\0b.txt\0\0" gives C:\Data\a.txt and C:\Data\b.txt.
    if (folder.back() != '\\') folder += '\\';
    std::vector<std::string> files;
    for (std::size_t i = 1; i < parts.size(); ++i) files.push_back(folder + parts[i]);
    return files;
}

bool ShowFileDialog(FileDialogRequest& request, BOOL(WINAPI* show)(LPOPENFILENAMEA)) {
    if (!show) return false;
    // Zero-filled so that the initial name copied in below stays terminated.
    std::vector<char> buffer(32768, '\0');  // room for a multi-selection
    // copy adds no terminator and takes at most size - 1 characters, so a longer name is cut and
    // the last zero remains.
    request.fileName.copy(buffer.data(), buffer.size() - 1);
    const std::string filter = FilterText(request);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = Window(request.owner);
    // Empty strings become null pointers, which Windows reads as not given.
    ofn.lpstrFilter = request.filters.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = request.filterIndex;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
    ofn.lpstrTitle = request.caption.empty() ? nullptr : request.caption.c_str();
    ofn.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    // OFN_EXPLORER is always added so that a multi-selection comes back zero-separated, the form
    // ChosenFiles reads.
    ofn.Flags = request.flags | OFN_EXPLORER;
    // On cancel or failure the request keeps its old filterIndex and chosen files.
    if (!show(&ofn)) return false;
    request.filterIndex = ofn.nFilterIndex;
    request.chosen = ChosenFiles(buffer);
    return true;
}

}  // namespace

int WindowsServices::ShowMessageBox(const MessageBoxRequest& request) {
    // Windows enables the top-level window of the box's owner when the box
    // ends, also one that held its input before it (a form whose request
    // goes on after the operator's answer): it is left as the box found it.
    HWND owner = Window(request.owner);
    HWND held = owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
    // Only a root that is already disabled is remembered; an enabled one needs no restoring.
    if (held && ::IsWindowEnabled(held)) held = nullptr;
    const int answer = ::MessageBoxA(owner, request.text.c_str(), request.caption.c_str(), request.style);
    // IsWindow skips the restore when the root was destroyed while the box was up.
    if (held && ::IsWindow(held)) ::EnableWindow(held, FALSE);
    return answer;
}

void WindowsServices::SoundBeep(uint32_t type) { ::MessageBeep(type); }

bool WindowsServices::ShowOpenDialog(FileDialogRequest& request) {
    // The lookup runs once per process; a null result is kept as well, so later calls fail at
    // once.
    static const auto show = CommonDialog<decltype(::GetOpenFileNameA)>("GetOpenFileNameA");
    return ShowFileDialog(request, show);
}

bool WindowsServices::ShowSaveDialog(FileDialogRequest& request) {
    static const auto show = CommonDialog<decltype(::GetSaveFileNameA)>("GetSaveFileNameA");
    return ShowFileDialog(request, show);
}

bool WindowsServices::ShowColorDialog(ColorDialogRequest& request) {
    static const auto chooseColor = CommonDialog<decltype(::ChooseColorA)>("ChooseColorA");
    if (!chooseColor) return false;
    // The dialog reads and edits the sixteen custom colours in this local array.
    COLORREF custom[16];
    std::copy(request.customColors.begin(), request.customColors.end(), custom);
    CHOOSECOLORA cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = Window(request.owner);
    cc.rgbResult = request.color;
    cc.lpCustColors = custom;
    // CC_RGBINIT makes the dialog start on request.color.
    cc.Flags = request.flags | CC_RGBINIT;
    const bool accepted = chooseColor(&cc);
    std::copy(custom, custom + 16, request.customColors.begin());  // kept also when cancelled, as Windows does
    if (accepted) request.color = cc.rgbResult;
    return accepted;
}

bool WindowsServices::ShowFontDialog(FontDialogRequest& request) {
    static const auto chooseFont = CommonDialog<decltype(::ChooseFontA)>("ChooseFontA");
    if (!chooseFont) return false;
    LOGFONTA font{};
    // The zero-initialised face name keeps its last byte as terminator, cutting longer names to
    // LF_FACESIZE - 1 characters.
    request.faceName.copy(font.lfFaceName, LF_FACESIZE - 1);
    font.lfHeight = request.height;
    font.lfWeight = request.weight;
    font.lfItalic = request.italic;
    font.lfUnderline = request.underline;
    font.lfStrikeOut = request.strikeOut;
    font.lfCharSet = request.charSet;
    CHOOSEFONTA cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = Window(request.owner);
    cf.lpLogFont = &font;
    cf.rgbColors = request.color;
    // CF_INITTOLOGFONTSTRUCT makes the dialog start from the font filled in above.
    cf.Flags = request.flags | CF_INITTOLOGFONTSTRUCT;
    if (!chooseFont(&cf)) return false;
    request.faceName = font.lfFaceName;
    request.height = font.lfHeight;
    request.weight = font.lfWeight;
    request.italic = font.lfItalic;
    request.underline = font.lfUnderline;
    request.strikeOut = font.lfStrikeOut;
    request.charSet = font.lfCharSet;
    request.color = cf.rgbColors;
    // iPointSize is in tenths of a point, for example 120 for 12 points.
    request.pointSize = cf.iPointSize;
    return true;
}

bool WindowsServices::ShowPrintDialog(PrintDialogRequest& request) {
    static const auto printDialog = CommonDialog<decltype(::PrintDlgA)>("PrintDlgA");
    if (!printDialog) return false;
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = Window(request.owner);
    pd.Flags = request.flags;
    pd.nFromPage = request.fromPage;
    pd.nToPage = request.toPage;
    pd.nMinPage = request.minPage;
    pd.nMaxPage = request.maxPage;
    pd.nCopies = request.copies;
    const bool accepted = printDialog(&pd);
    const GlobalMemory deviceMode(pd.hDevMode), deviceNames(pd.hDevNames);
    if (accepted) {
        request.fromPage = pd.nFromPage;
        request.toPage = pd.nToPage;
        request.copies = pd.nCopies;
        request.flags = pd.Flags;
        request.deviceContext = reinterpret_cast<uintptr_t>(pd.hDC);  // the caller deletes it
        if (pd.hDevNames) {
            // DEVNAMES holds offsets from its own start; wDeviceOffset leads to the
            // zero-terminated printer name, which is copied before the unlock.
            const auto* names = static_cast<const DEVNAMES*>(::GlobalLock(pd.hDevNames));
            request.printerName = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
            ::GlobalUnlock(pd.hDevNames);
        }
    }
    return accepted;
}

intptr_t WindowsServices::ShellOpen(const ShellOpenRequest& request) {
    // An empty verb, parameter list or folder is passed as null, so ShellExecuteA uses its default
    // verb and no arguments.
    auto optional = [](const std::string& text) { return text.empty() ? nullptr : text.c_str(); };
    const HINSTANCE result =
        ::ShellExecuteA(Window(request.owner), optional(request.verb), request.file.c_str(),
                        optional(request.parameters), optional(request.folder), request.showCommand);
    // ShellExecuteA answers a number in handle form, where a value above 32 means success and 32
    // or less is an error code; it is passed on unchanged.
    return reinterpret_cast<intptr_t>(result);
}

void WindowsServices::EndProcess(int exitCode) { ::ExitProcess(static_cast<UINT>(exitCode)); }

LocalTime WindowsServices::Now() {
    SYSTEMTIME t;
    ::GetLocalTime(&t);
    return {Date::FromYMD(t.wYear, t.wMonth, t.wDay), t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

std::int64_t WindowsServices::UtcSeconds() {
    constexpr std::int64_t kTicksASecond = 10'000'000;                       // FILETIME counts 100 ns
    constexpr std::int64_t kTicksTo1970 = 11'644'473'600LL * kTicksASecond;  // since 1601
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    // The two 32-bit halves form one count of 100 ns ticks; removing the offset between the two
    // epochs and dividing by ten million gives whole seconds since the Unix epoch.
    const std::int64_t ticks = (std::int64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return (ticks - kTicksTo1970) / kTicksASecond;
}

uint32_t WindowsServices::TickCount() { return ::GetTickCount(); }

uint32_t WindowsServices::RandomSeed() {
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    // The low 32 bits of the performance counter are XORed with the tick count, so the seed
    // differs even between calls within one tick.
    return static_cast<uint32_t>(counter.QuadPart) ^ ::GetTickCount();
}

void UseWindowsServices() {
    // As a function-local static, the single instance lives until the process ends, so the pointer
    // given to InstallServices stays valid; repeated calls install the same object.
    static WindowsServices services;
    InstallServices(&services);
}

}  // namespace brinsolate
