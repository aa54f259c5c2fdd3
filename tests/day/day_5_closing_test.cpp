// The day closes: the balance station and the operator's program end, and
// nothing of them is left behind.
#include <string>
#include <vector>

#include "counter_day_fixture.h"
// After windows.h, which the fixture brings.
#include <tlhelp32.h>

namespace brinsolate::day {
namespace {

// What the program may keep beyond its state after the login at the end of
// the day: its caches (pictures of the windows opened, the JSON reader's
// lists, the report runtime) and the heap's slack. The day grows it by about
// 6 MB; the rest is margin for a slower or busier machine.
constexpr size_t kDayMemoryGrowth = 16u << 20;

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

DAY_STEP(TheBalanceStationCloses) {
    if (!BalanceStation() || !BalanceStation()->Running()) GTEST_SKIP() << "no balance station runs";
    Program& station = *BalanceStation();
    // The station waits for the next card; its Close leads back to its own
    // main window, whose Exit ends it.
    HWND waiting = station.Window("Scan Member");
    ASSERT_NE(waiting, nullptr) << "the station is not waiting for a card";
    ClickText(waiting, "Close [ESC]");
    HWND main = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (HWND window : TopWindows(station.Id()))
            if (::IsWindowEnabled(window) && ChildWithText(window, "Check Balance")) main = window;
        return main != nullptr;
    })) << "the station's main window did not come back";
    Activate(main);
    ClickText(main, "Exit");
    EXPECT_EQ(station.AnswerBox("Yes"), "Exit/Keluar Brinsolate ?");
    EXPECT_TRUE(station.WaitForEnd()) << "the balance station did not end";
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
    ClickText(main, "Exit");
    EXPECT_EQ(App()->AnswerBox("Yes"), "Exit/Keluar Brinsolate ?");
    EXPECT_TRUE(App()->WaitForEnd()) << "the program did not end";
}

DAY_STEP(NothingIsLeftBehind) {
    EXPECT_EQ(RunningCopies(), 0) << "a Brinsolate.exe still runs";
    for (const std::string& folder : {Program::Folder(), std::string(kWorkstationFolder)}) {
        for (const std::string& file : FilesBelow(folder)) {
            std::printf("left in %s: %s\n", folder.c_str(), file.c_str());
            EXPECT_TRUE(Unheld(folder + "\\" + file)) << folder << "\\" << file << " is still held open";
        }
    }
}

}  // namespace
}  // namespace brinsolate::day
