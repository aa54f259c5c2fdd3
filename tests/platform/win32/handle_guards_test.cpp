// The handle guards: each kind closes what it holds, the values that mean
// "none" are never closed, ownership moves and is handed on, and a selected
// object is selected out again.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/runtime/testing/scratch_folder.h"
#include "platform/win32/handles.h"

namespace brinsolate {
namespace {

bool KernelOpen(HANDLE handle) {
    DWORD flags = 0;
    return ::GetHandleInformation(handle, &flags) != FALSE;
}

HANDLE NewEvent() { return ::CreateEventA(nullptr, TRUE, FALSE, nullptr); }

// Makes a handle, lets a guard of the kind hold it and go, and checks with
// `isOpen` that it was open before and is closed after.
template <class Guard>
void ExpectClosedWhenGone(const char* kind, typename Guard::Handle made, bool (*isOpen)(typename Guard::Handle)) {
    ASSERT_TRUE(made) << kind;
    ASSERT_TRUE(isOpen(made)) << kind;
    { const Guard guard(made); }
    EXPECT_FALSE(isOpen(made)) << kind;
}

TEST(HandleGuards, EachKindClosesWhatItHoldsWhenItGoes) {
    ExpectClosedWhenGone<KernelHandle>("event", NewEvent(), KernelOpen);
    const testing::ScratchFolder folder("handle_guards");
    const std::string file = folder / "handle_guards_test.tmp";
    ExpectClosedWhenGone<FileHandle>("file",
                                     ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr),
                                     KernelOpen);
    ExpectClosedWhenGone<WinInetHandle>(
        "internet", ::InternetOpenA("handle guards test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0),
        [](HINTERNET internet) {
            DWORD timeout = 0, size = sizeof timeout;
            return ::InternetQueryOptionA(internet, INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, &size) != FALSE;
        });
    // A library the test program does not load otherwise, so one FreeLibrary unloads it.
    ExpectClosedWhenGone<ModuleHandle>("module", ::LoadLibraryA("riched20.dll"),
                                       [](HMODULE) { return ::GetModuleHandleA("riched20.dll") != nullptr; });
    HKEY key = nullptr;
    ::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_QUERY_VALUE, &key);
    ExpectClosedWhenGone<RegistryKey>("registry key", key, [](HKEY opened) {
        return ::RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    });
    ExpectClosedWhenGone<GlobalMemory>("global memory", ::GlobalAlloc(GMEM_MOVEABLE, 16),
                                       [](HGLOBAL memory) { return ::GlobalFlags(memory) != GMEM_INVALID_HANDLE; });
    ExpectClosedWhenGone<BrushHandle>("brush", ::CreateSolidBrush(RGB(1, 2, 3)),
                                      [](HBRUSH brush) { return ::GetObjectType(brush) == OBJ_BRUSH; });
    ExpectClosedWhenGone<CreatedDc>("memory DC", ::CreateCompatibleDC(nullptr),
                                    [](HDC dc) { return ::GetObjectType(dc) == OBJ_MEMDC; });
    ExpectClosedWhenGone<MenuHandle>("menu", ::CreateMenu(), [](HMENU menu) { return ::IsMenu(menu) != FALSE; });
}

// CreateFile and FindFirstFile fail with INVALID_HANDLE_VALUE, the others
// with null: an empty guard holds its own kind's value, and no guard takes
// either value for a handle (closing one would fail, and reset says so).
TEST(HandleGuards, NoneValuesAreNeverClosed) {
    EXPECT_EQ(KernelHandle().get(), nullptr);
    EXPECT_EQ(FileHandle().get(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindHandle().get(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(WinInetHandle().get(), nullptr);
    EXPECT_EQ(KernelHandle().release(), nullptr);
    EXPECT_EQ(FileHandle().release(), INVALID_HANDLE_VALUE);
    for (const HANDLE none : {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE}) {
        const char* name = none ? "INVALID_HANDLE_VALUE" : "null";
        KernelHandle kernel(none);
        FileHandle file(none);
        FindHandle search(none);
        EXPECT_FALSE(kernel) << name;
        EXPECT_FALSE(file) << name;
        EXPECT_FALSE(search) << name;
        EXPECT_TRUE(kernel.reset()) << name;
        EXPECT_TRUE(file.reset()) << name;
        EXPECT_TRUE(search.reset()) << name;
    }
    EXPECT_FALSE(FileHandle(::CreateFileA("Z:\\no\\such\\folder\\file", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr)));
}

TEST(HandleGuards, MovingHandsOwnershipOn) {
    KernelHandle first(NewEvent());
    const HANDLE event = first.get();
    KernelHandle second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), event);

    // Assigning over a guard closes what it held.
    KernelHandle third(NewEvent());
    const HANDLE replaced = third.get();
    third = std::move(second);
    EXPECT_FALSE(KernelOpen(replaced));
    EXPECT_FALSE(second);
    EXPECT_EQ(third.get(), event);
    EXPECT_TRUE(KernelOpen(event));

    FileHandle file;
    FileHandle moved(std::move(file));
    EXPECT_EQ(file.get(), INVALID_HANDLE_VALUE) << "a moved-from guard holds its kind's none value";
}

TEST(HandleGuards, ResetReleaseAndPut) {
    KernelHandle guard(NewEvent());
    const HANDLE first = guard.get();
    const HANDLE second = NewEvent();
    EXPECT_TRUE(guard.reset(second));
    EXPECT_FALSE(KernelOpen(first));
    EXPECT_EQ(guard.get(), second);

    // Released: open, and no longer the guard's to close.
    const HANDLE released = guard.release();
    EXPECT_EQ(released, second);
    EXPECT_FALSE(guard);
    EXPECT_TRUE(KernelOpen(released));

    // put() closes what is held and takes what a call writes there.
    guard.reset(released);
    HANDLE* slot = guard.put();
    EXPECT_FALSE(KernelOpen(released));
    EXPECT_EQ(*slot, nullptr);
    ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentProcess(), ::GetCurrentProcess(), slot, 0, FALSE,
                                  DUPLICATE_SAME_ACCESS));
    EXPECT_TRUE(guard);
    EXPECT_TRUE(KernelOpen(guard.get()));

    // A close that fails is reported, and the handle is let go of anyway.
    const HANDLE duplicate = guard.get();
    ASSERT_TRUE(::CloseHandle(duplicate));  // behind the guard's back
    EXPECT_FALSE(guard.reset());
    EXPECT_FALSE(guard);
}

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dc); }
    const CreatedDc dc{::CreateCompatibleDC(nullptr)};
};

TEST_F(SelectionTest, SelectedObjectIsSelectedOutWhenItGoes) {
    const HGDIOBJ originalBrush = ::GetCurrentObject(dc.get(), OBJ_BRUSH);
    const HGDIOBJ originalPen = ::GetCurrentObject(dc.get(), OBJ_PEN);
    const BrushHandle brush(::CreateSolidBrush(RGB(10, 20, 30)));
    const PenHandle pen(::CreatePen(PS_SOLID, 1, RGB(10, 20, 30)));
    {
        const SelectedObject selectedBrush(dc.get(), brush.get());
        const SelectedObject selectedPen(dc.get(), pen.get());
        EXPECT_TRUE(selectedBrush);
        EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get());
        EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_PEN), pen.get());
    }
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BRUSH), originalBrush);
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_PEN), originalPen);

    // Nothing to select: nothing selected, nothing put back.
    const SelectedObject none(dc.get(), nullptr);
    EXPECT_FALSE(none);
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_BRUSH), originalBrush);
    EXPECT_FALSE(SelectedObject(nullptr, brush.get()));
}

TEST_F(SelectionTest, MemoryContextHoldsItsBitmapWhileItLives) {
    const BitmapHandle bitmap(::CreateCompatibleBitmap(dc.get(), 4, 4));
    HDC memoryDc = nullptr;
    {
        const MemoryContext memory(dc.get(), bitmap.get());
        ASSERT_TRUE(memory);
        memoryDc = memory.get();
        EXPECT_EQ(::GetCurrentObject(memoryDc, OBJ_BITMAP), bitmap.get());
    }
    EXPECT_EQ(::GetObjectType(memoryDc), 0u) << "the memory DC is deleted";
    EXPECT_EQ(::GetObjectType(bitmap.get()), static_cast<DWORD>(OBJ_BITMAP)) << "the bitmap stays its owner's";

    const MemoryContext noBitmap(dc.get(), nullptr);
    EXPECT_FALSE(noBitmap);
}

TEST(HandleGuards, WindowDcOfTheScreen) {
    const WindowDc screen(nullptr);
    ASSERT_TRUE(screen);
    EXPECT_GT(::GetDeviceCaps(screen.get(), HORZRES), 0);
}

}  // namespace
}  // namespace brinsolate
