/*
 * Checks the machine queries. The version text is built from a filled OSVERSIONINFOA, so its cases
 * need no matching system. Names, folders, drive serials and loaded-library versions are read from
 * the running machine, and the adapter rows come from a hand-made linked list.
 */
#include "core/system/machine_info.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/system/dll_version.h"

namespace brinsolate {
namespace {

// Builds a zeroed structure with its size field and the four given fields set.
OSVERSIONINFOA Version(DWORD platform, DWORD major, DWORD minor, DWORD build) {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    version.dwPlatformId = platform;
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    version.dwBuildNumber = build;
    return version;
}

TEST(MachineInfo, WindowsVersionTexts) {
    const struct {
        OSVERSIONINFOA version;
        const char* text;
    } cases[] = {
        {Version(2, 6, 2, 9200), "Windows 7, Build: 9200"},
        {Version(2, 6, 1, 7601), "Windows 7, Build: 7601"},
        {Version(2, 6, 0, 6002), "Windows Vista, Build: 6002"},
        {Version(2, 5, 1, 2600), "Windows XP, Build: 2600"},
        {Version(2, 5, 0, 2195), "Windows 2000, Build: 2195"},
        {Version(2, 4, 0, 1381), "Windows NT 4.0, Build: 1381"},
        {Version(2, 3, 51, 1057), "Windows NT 3.51, Build: 1057"},
        {Version(2, 10, 0, 19045), "WIN32NT PLATFORM - Unknown, Minor Ver: 0 Major Ver: 10, Build: 19045"},
        {Version(1, 4, 10, 0x040A08AE), "Windows 98, Build: 2222"},
        {Version(1, 4, 0, 950), "Windows 95, Build: 950"},
        {Version(1, 4, 90, 3000), "Windows ME, Build: 3000"},
        {Version(1, 5, 0, 1), "WIN32 PLATFORM - Unknown"},
        {Version(0, 3, 11, 0), "Win32S Version"},
        {Version(3, 1, 2, 3), "OS Unknown, Platform ID: 3Version: 1.2 Build 3"},
    };
    // Platform 2 is the NT family, 1 the Windows 95 family and 0 Win32s. For Windows 98 the build
    // 0x040A08AE reads as 2222, which is its low 16 bits 0x08AE, and unknown NT versions show
    // their raw minor and major numbers.
    for (const auto& c : cases) EXPECT_EQ(WindowsVersionText(&c.version), c.text);
    // A null pointer gives the error text, and the test machine must report the NT platform.
    EXPECT_EQ(WindowsVersionText(nullptr), "Error using GetVersionEx() ...");
    EXPECT_EQ(VOGETOSPLATFORM(), 2);
}

TEST(MachineInfo, NamesFoldersAndAdaptersOfThisMachine) {
    const std::string name = VOGETCOMPUTERNAME();
    EXPECT_FALSE(name.empty());
    // The computer name must be between 1 and 15 characters long.
    EXPECT_LE(name.size(), 15u);
    const DWORD attributes = ::GetFileAttributesA(VOGETWINDOWSDIR().c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    const std::string serial = VOGETDRIVESERIAL("C");
    // A serial is either absent or eight characters, and the drive may be given as a letter, with
    // a colon, or with a colon and backslash.
    EXPECT_TRUE(serial.empty() || serial.size() == 8) << serial;
    EXPECT_EQ(VOGETDRIVESERIAL("C"), VOGETDRIVESERIAL("C:"));
    EXPECT_EQ(VOGETDRIVESERIAL("C"), VOGETDRIVESERIAL("C:\\"));
}

TEST(MachineInfo, AdapterRowsWithHardwareAndIpAddresses) {
    // Two adapters are linked through Next; only the first has a hardware address, plus a second
    // IP address chained after its first.
    IP_ADAPTER_INFO second = {};
    std::strcpy(second.AdapterName, "{B}");
    IP_ADAPTER_INFO first = {};
    first.Next = &second;
    std::strcpy(first.AdapterName, "{A}");
    std::strcpy(first.Description, "Ethernet");
    const BYTE hardware[] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    std::memcpy(first.Address, hardware, sizeof hardware);
    first.AddressLength = sizeof hardware;
    IP_ADDR_STRING secondIp = {};
    std::strcpy(secondIp.IpAddress.String, "10.0.0.2");
    std::strcpy(first.IpAddressList.IpAddress.String, "192.168.1.5");
    first.IpAddressList.Next = &secondIp;

    const Array rows = AdapterRows(&first);
    ASSERT_EQ(rows.Size(), 2u);
    const Array row = rows[0].AsArray();
    EXPECT_EQ(row[0].AsString(), "{A}");
    EXPECT_EQ(row[1].AsString(), "Ethernet");
    // Each hardware byte becomes two uppercase hex digits joined by dots, and the second adapter,
    // with no address length, gives an empty text.
    EXPECT_EQ(row[2].AsString(), "00.1A.2B.3C.4D.5E");
    ASSERT_EQ(row[3].AsArray().Size(), 2u);
    EXPECT_EQ(row[3].AsArray()[1].AsString(), "10.0.0.2");
    EXPECT_EQ(rows[1].AsArray()[2].AsString(), "");
}

TEST(DllVersion, ReadsOnlyLibrariesAlreadyLoaded) {
    const WINDLLVERSION missing("NotLoadedAtAll.dll");
    EXPECT_EQ(missing.DLL(), "NotLoadedAtAll.dll");
    EXPECT_EQ(missing.MAJORVERSION + missing.MINORVERSION + missing.BUILD + missing.PLATFORMID, 0u);
    EXPECT_FALSE(missing.ISWINNT());
    EXPECT_EQ(missing.ClassName(), "WINDLLVERSION");

    // comctl32.dll is loaded first because only libraries already loaded are read; the missing one
    // leaves every number at zero.
    ASSERT_NE(::LoadLibraryA("comctl32.dll"), nullptr);  // kept, as the program's windows keep it
    const WINDLLVERSION loaded("comctl32.dll");
    EXPECT_GT(loaded.MAJORVERSION, 0u);
}

}  // namespace
}  // namespace brinsolate
