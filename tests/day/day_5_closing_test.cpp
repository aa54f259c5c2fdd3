// The day closes: the balance station and the operator's program end, and
// nothing of them is left behind.
#include <string>
#include <vector>

#include "counter_day_fixture.h"
#include "unix_command.h"
// After windows.h, which the fixture brings.
#include <tlhelp32.h>

namespace brinsolate::day {
namespace {

// What the program may keep beyond its state after the login at the end of
// the day: its caches (pictures of the windows opened, the JSON reader's
// lists, the report runtime) and the heap's slack. The whole day grows it by
// about 7 MB (44 to 52 MB); the rest is margin for another machine's heap.
constexpr size_t kDayMemoryGrowth = 16u << 20;

// The Close buttons of the station's card look-up and balance windows.
constexpr int kClosingScanClose = 103, kClosingBalanceClose = 107;
// The program's single-copy lock, in its folder.
constexpr const char* kLockFile = "Brinsola.fil";
// The workstation folder the program keeps its work tables in.
constexpr const char* kWorkstationFolder = "C:\\Temp_Pay";

// The running processes whose program file is Brinsolate.exe.
int RunningCopies() {
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    int copies = 0;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32First(snapshot, &entry); more; more = ::Process32Next(snapshot, &entry))
        if (::lstrcmpiA(entry.szExeFile, "Brinsolate.exe") == 0) ++copies;
    ::CloseHandle(snapshot);
    return copies;
}

// Every file below `folder`, with its path from there.
void CollectFiles(const std::string& folder, const std::string& relative, std::vector<std::string>& files) {
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\" + relative + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) CollectFiles(folder, relative + name + "\\", files);
        else files.push_back(relative + name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> files;
    CollectFiles(folder, "", files);
    return files;
}

// TRUE when nobody holds the file open: it opens with no sharing.
bool Unheld(const std::string& path) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

std::string PathUpperCase(std::string text) {
    for (char& c : text) c = char(::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool PathEndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A file a program makes for a while and takes away again: a table's
// temporary index, a lock, a table made for one task.
bool IsTemporary(const std::string& file) {
    const std::string name = PathUpperCase(file.substr(file.find_last_of('\\') + 1));
    return PathEndsWith(name, ".TMP") || PathEndsWith(name, ".LCK") || PathEndsWith(name, ".$$$") ||
           name.rfind('~', 0) == 0;
}

// A report's work table, which stays complete until the next print makes it
// anew: its header's record count fits its size.
bool IsCompleteWorkTable(const std::string& path) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    unsigned char header[12] = {};
    DWORD read = 0;
    const bool headed = ::ReadFile(file, header, sizeof header, &read, nullptr) && read == sizeof header;
    const DWORD size = ::GetFileSize(file, nullptr);
    ::CloseHandle(file);
    if (!headed) return false;
    const unsigned long long records =
        header[4] | header[5] << 8 | header[6] << 16 | (unsigned long long)header[7] << 24;
    const unsigned headerSize = header[8] | header[9] << 8, recordSize = header[10] | header[11] << 8;
    const unsigned long long data = headerSize + records * recordSize;
    return size == data || size == data + 1;  // with or without the end-of-file mark
}

// The station's main window (the one with "Check Balance"), once it takes input.
HWND StationMainWindow(const Program& station, DWORD milliseconds) {
    HWND main = nullptr;
    WaitFor(
        [&] {
            for (HWND window : TopWindows(station.Id()))
                if (::IsWindowEnabled(window) && ChildWithText(window, "Check Balance")) main = window;
            return main != nullptr;
        },
        milliseconds);
    return main;
}

// The station is closed at the end of the day, by its operator's Close and
// Exit where the day left it open.
DAY_STEP(TheBalanceStationIsClosed) {
    if (BalanceStation() && BalanceStation()->Running()) {
        Program& station = *BalanceStation();
        // It waits for the next card or shows a member: Close leads back to
        // its own main window, whose Exit ends it.
        HWND main = nullptr;
        for (int attempt = 0; attempt < 4 && !(main = StationMainWindow(station, 1000)); ++attempt) {
            if (HWND scan = station.Window("Scan Member", 1000)) Click(Child(scan, kClosingScanClose));
            else if (HWND balance = station.Window("Balance", 1000)) Click(Child(balance, kClosingBalanceClose));
        }
        ASSERT_NE(main, nullptr) << "the station's main window did not come back";
        Activate(main);
        EXPECT_TRUE(ExitFrom(station, main)) << "the balance station did not end";
    }
    if (BalanceStation()) {
        EXPECT_EQ(BalanceStation()->ExitCode(), 0u) << "the balance station did not end by itself";
    }
}

DAY_STEP(TheOperatorEndsTheDay) {
    HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    // What the day left in memory, beside what the program holds after the
    // login (the figure is printed for the benchmark's record).
    const size_t afterDay = App()->Memory();
    std::printf("memory: after the login %.1f MB, after the day %.1f MB\n", MemoryAfterLogin() / 1048576.0,
                afterDay / 1048576.0);
    EXPECT_LT(afterDay, MemoryAfterLogin() + kDayMemoryGrowth) << "the day left more in memory than the caches keep";
    // Seen while the program runs, so that their absence below means something.
    EXPECT_EQ(RunningCopies(), 1) << "the process list does not show the one program left";
    EXPECT_FALSE(Unheld(Program::Folder() + "\\" + kLockFile)) << "the running program holds no lock file";
    EXPECT_TRUE(ExitFrom(*App(), main)) << "the program did not end";
    EXPECT_EQ(App()->ExitCode(), 0u);
}

DAY_STEP(NothingIsLeftBehind) {
    EXPECT_EQ(RunningCopies(), 0) << "a Brinsolate.exe still runs";
    // The program's folders (the counter's and the station's) keep what the
    // installation put there, the readers' cards and the single-copy lock
    // file, released; the workstation folder keeps the last print's work
    // tables, whole.
    std::vector<std::string> folders = {Program::Folder(), kWorkstationFolder};
    if (const std::string station = Environment("BRI_DAY_STATION_FOLDER"); !station.empty()) folders.push_back(station);
    for (const std::string& folder : folders) {
        for (const std::string& file : FilesBelow(folder)) {
            const std::string path = folder + "\\" + file;
            EXPECT_TRUE(Unheld(path)) << path << " is still held open";
            EXPECT_FALSE(IsTemporary(file)) << path << " was left behind";
        }
    }
    for (const std::string& file : FilesBelow(kWorkstationFolder)) {
        const std::string name = PathUpperCase(file);
        EXPECT_EQ(name.rfind("REP_DB\\R_", 0), 0u) << kWorkstationFolder << "\\" << file << " is no report table";
        if (PathEndsWith(name, ".DBF")) {
            EXPECT_TRUE(IsCompleteWorkTable(std::string(kWorkstationFolder) + "\\" + file)) << file << " is cut short";
        }
    }
}

}  // namespace
}  // namespace brinsolate::day
