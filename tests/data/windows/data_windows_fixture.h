// What the data windows' tests share: tables written by the engine into a
// scratch folder, the list views' texts as a person reads them, and the
// windows of this thread that hold a given control.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/testing/scratch_folder.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/tables/work_areas.h"
#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

inline std::string CellOf(HWND list, int row, int column) {
    char text[512] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

inline int RowsOf(HWND list) { return int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

// Column `column` of every row.
inline std::vector<std::string> ColumnOf(HWND list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < RowsOf(list); ++row) texts.push_back(CellOf(list, row, column));
    return texts;
}

inline int ImageOf(HWND list, int row) {
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    ::SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return item.iImage;
}

inline bool TickedRow(HWND list, int row) {
    return ((::SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) >> 12) & 0xF) == 2;
}

// A click on the row's text, through the input queue.
inline void ClickRow(HWND list, int row) {
    RECT r{};
    r.left = LVIR_LABEL;
    ::SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    ::POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(list, &p);
    MovePointerToScreen(p.x, p.y);
    LeftButton(true);
    LeftButton(false);
}

// A script step that waits for `done`, but not for ever: past the time
// the test fails and the script goes on.
inline std::function<bool()> WaitFor(std::function<bool()> done, const char* what, DWORD milliseconds = 30000) {
    return [done = std::move(done), what, milliseconds, start = DWORD(0)]() mutable {
        if (!start) start = ::GetTickCount();
        if (done()) return true;
        if (::GetTickCount() - start < milliseconds) return false;
        ADD_FAILURE() << "gave up waiting for " << what;
        return true;
    };
}

// The first visible window of this thread holding a control with the id
// and of the Win32 class ("Button").
inline HWND ShownWindowWith(int controlId, const char* controlClass) {
    struct Search {
        int id;
        const char* controlClass;
        HWND found;
    } search{controlId, controlClass, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM data) {
            auto& s = *reinterpret_cast<Search*>(data);
            char name[64] = {};
            if (HWND control = ::GetDlgItem(window, s.id)) ::GetClassNameA(control, name, sizeof name);
            if (!s.found && ::IsWindowVisible(window) && ::lstrcmpiA(name, s.controlClass) == 0) s.found = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline bool FileExists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Writes a table of `count` members (ID, NAMA, DBF_VLD "MTST") with the engine.
inline void WriteMemberTable(const std::string& path, int count) {
    tables::WorkAreas areas;
    areas.Create(path, {{"ID", 'N', 8, 0}, {"NAMA", 'C', 12, 0}, {"DBF_VLD", 'C', 4, 0}});
    tables::WorkArea& area = areas.Use(path, "", false, false);
    for (int i = 1; i <= count; ++i) {
        area.Append(false);
        area.Put(1, double(i));
        area.Put(2, "MEMBER " + std::to_string(i));
        area.Put(3, std::string("MTST"));
    }
    areas.CloseAll();
}

// Header 32 + 3 * 32 + 1, records 1 + 8 + 12 + 4.
inline constexpr size_t kMemberHeader = 129, kMemberRecord = 25, kMemberStampAt = 21;

// Blanks the validation stamp of record `recno`.
inline void SpoilRecord(const std::string& path, int recno) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(std::streamoff(kMemberHeader + (recno - 1) * kMemberRecord + kMemberStampAt));
    file.write("    ", 4);
}

}  // namespace brinsolate::testing
