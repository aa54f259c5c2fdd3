// Proves the Windows tests run for real: under Wine, with the registry, a
// display and the ANSI code page the program is written for.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/windows_api.h"

namespace {

// Created and then deleted by the registry test under HKEY_CURRENT_USER.
const char* const kTestKey = "Software\\Morvek\\HarnessTest";

TEST(WineHarness, AnsiCodePageIs1252) { EXPECT_EQ(::GetACP(), 1252u); }

TEST(WineHarness, RegistryValueRoundTrips) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::string written = "Caf\xE9 12,50";  // a 1252 byte must survive
    ASSERT_EQ(::RegSetValueExA(key, "Value", 0, REG_SZ, reinterpret_cast<const BYTE*>(written.c_str()),
                               static_cast<DWORD>(written.size() + 1)),
              ERROR_SUCCESS);

    char buffer[64] = {};
    // Going in, the buffer's capacity; coming out, the number of bytes the value took.
    DWORD size = sizeof buffer;
    DWORD type = 0;
    EXPECT_EQ(::RegQueryValueExA(key, "Value", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The zero-filled buffer and the stored terminator end the string exactly where the written
    // one ends.
    EXPECT_EQ(std::string(buffer), written);

    ::RegCloseKey(key);
    // Deleted after closing; RegDeleteKeyA removes only a key without subkeys, and this one has
    // none.
    EXPECT_EQ(::RegDeleteKeyA(HKEY_CURRENT_USER, kTestKey), ERROR_SUCCESS);
}

TEST(WineHarness, WindowShowsItsCaption) {
    HWND window = ::CreateWindowExA(0, "STATIC", "Harness window", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
                                    nullptr, ::GetModuleHandleA(nullptr), nullptr);
    // Window creation fails without a display.
    ASSERT_NE(window, nullptr) << "no display: is Xvfb running?";
    ::ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(::IsWindowVisible(window));

    char caption[64] = {};
    ::GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "Harness window");
    // Destroyed, so no window is left for later tests.
    EXPECT_TRUE(::DestroyWindow(window));
}

}  // namespace
