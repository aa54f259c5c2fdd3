/*
 * Gathers facts about the machine from Win32: the platform id and version text from GetVersionExA,
 * the computer name, the Windows folder, a volume's serial and the network adapters. Each query
 * answers an empty value (0, "" or an empty Array) when its Windows call fails. The version is
 * split into AskVersion and WindowsVersionText, so the text for a given record can be built
 * without asking Windows. The adapter query binds GetAdaptersInfo late and calls it twice, first
 * for the size and then for the list, which AdapterRows turns into rows.
 */
#include "core/system/machine_info.h"

#include <cstdio>
#include <vector>

#include "platform/win32/late_system_function.h"

namespace brinsolate {

namespace {

bool AskVersion(OSVERSIONINFOA& version) {
    version = {};
    // GetVersionExA reads dwOSVersionInfoSize to know which record it fills, and the call fails
    // without it.
    version.dwOSVersionInfoSize = sizeof version;  // 148
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return ::GetVersionExA(&version) != FALSE;
#pragma GCC diagnostic pop
}

std::string Number(unsigned long value) { return std::to_string(value); }

// Each byte becomes two upper-case hex digits, and the bytes are joined by dots. For example,
// {0x00, 0x1A, 0xFF} gives "00.1A.FF", and a length of 0 gives "".
std::string HardwareAddress(const BYTE* bytes, UINT length) {
    std::string text;
    for (UINT i = 0; i < length; ++i) {
        // Two digits plus the terminator, which is all %02X needs for one byte.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        if (i > 0) text += '.';
        text += digits;
    }
    return text;
}

}  // namespace

int VOGETOSPLATFORM() {
    OSVERSIONINFOA version;
    return AskVersion(version) ? static_cast<int>(version.dwPlatformId) : 0;
}

std::string VOGETCOMPUTERNAME() {
    // The program runs on the NT family only, where the computer name is the
    // machine's network name.
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    // size goes in as the buffer's length in characters and comes back as the name's length
    // without the terminator.
    DWORD size = sizeof name;
    return ::GetComputerNameA(name, &size) ? std::string(name, size) : std::string();
}

std::string VOGETWINDOWSDIR() {
    char folder[MAX_PATH + 1] = {};
    const UINT length = ::GetWindowsDirectoryA(folder, sizeof folder);
    // A result of 0 means failure, and a result not below the buffer size is the size the path
    // would need, so both give "".
    return length > 0 && length < sizeof folder ? std::string(folder, length) : std::string();
}

std::string VOGETDRIVESERIAL(const std::string& cDrive) {
    std::string root;
    if (cDrive.empty()) {
        char current[MAX_PATH] = {};
        ::GetCurrentDirectoryA(sizeof current, current);
        // Uses the drive letter of the current directory; for example, C:\Work gives "C:\".
        root = std::string(1, current[0]) + ":\\";
    } else if (cDrive.size() == 1) {
        // "D" becomes "D:\", because GetVolumeInformationA wants a root path with its closing
        // backslash.
        root = cDrive + ":\\";
    } else if (cDrive.size() == 2) {
        root = cDrive + "\\";
    } else {
        root = cDrive;
    }
    DWORD serial = 0;
    // A serial of 0 is answered like a failed call.
    if (!::GetVolumeInformationA(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0) || serial == 0) {
        return "";
    }
    char digits[9];
    // The serial is padded to eight digits; for example, 0x1A2B gives "00001A2B".
    std::snprintf(digits, sizeof digits, "%08lX", static_cast<unsigned long>(serial));
    return digits;
}

std::string WindowsVersionText(const OSVERSIONINFOA* version) {
    if (version == nullptr) return "Error using GetVersionEx() ...";
    const DWORD major = version->dwMajorVersion;
    const DWORD minor = version->dwMinorVersion;
    const DWORD build = version->dwBuildNumber;
    switch (version->dwPlatformId) {
        case VER_PLATFORM_WIN32s: return "Win32S Version";
        case VER_PLATFORM_WIN32_WINDOWS: {
            // On the 9x family the high word of dwBuildNumber holds the major and minor version,
            // so only the low word is shown.
            const std::string lowBuild = Number(build & 0xFFFF);
            if (major == 4 && minor == 0) return "Windows 95, Build: " + lowBuild;
            if (major == 4 && minor == 10) return "Windows 98, Build: " + lowBuild;
            if (major == 4 && minor == 90) return "Windows ME, Build: " + lowBuild;
            return "WIN32 PLATFORM - Unknown";
        }
        case VER_PLATFORM_WIN32_NT:
            if (major == 3 && minor == 51) return "Windows NT 3.51, Build: " + Number(build);
            if (major == 4 && minor == 0) return "Windows NT 4.0, Build: " + Number(build);
            if (major == 5 && minor == 0) return "Windows 2000, Build: " + Number(build);
            if (major == 5 && minor == 1) return "Windows XP, Build: " + Number(build);
            // Any 6.x is named by its build: build 7600 gives "Windows 7, Build: 7600", and 6002
            // gives "Windows Vista, Build: 6002".
            if (major == 6) return (build > 6999 ? "Windows 7, Build: " : "Windows Vista, Build: ") + Number(build);
            return "WIN32NT PLATFORM - Unknown, Minor Ver: " + Number(minor) + " Major Ver: " + Number(major) +
                   ", Build: " + Number(build);
        default:
            return "OS Unknown, Platform ID: " + Number(version->dwPlatformId) + "Version: " + Number(major) + "." +
                   Number(minor) + " Build " + Number(build);
    }
}

std::string VOGETWINDOWSVER() {
    OSVERSIONINFOA version;
    return WindowsVersionText(AskVersion(version) ? &version : nullptr);
}

// Walks the adapters through Next, and each adapter's addresses starting from the entry embedded
// in the adapter, so every row holds at least one address.
Array AdapterRows(const IP_ADAPTER_INFO* first) {
    Array adapters;
    for (const IP_ADAPTER_INFO* adapter = first; adapter != nullptr; adapter = adapter->Next) {
        Array addresses;
        for (const IP_ADDR_STRING* ip = &adapter->IpAddressList; ip != nullptr; ip = ip->Next) {
            addresses.Add(Value(ip->IpAddress.String));
        }
        adapters.Add(Array{Value(adapter->AdapterName), Value(adapter->Description),
                           Value(HardwareAddress(adapter->Address, adapter->AddressLength)), Value(addresses)});
    }
    return adapters;
}

Array VOGETMACADDRESSES() {
    // Bound at the first call (late_system_function.h): iphlpapi brings the
    // network stack's start-up, which no window before the login needs.
    static const auto adaptersInfo = LateSystemFunction<decltype(::GetAdaptersInfo)>("iphlpapi.dll", "GetAdaptersInfo");
    // When iphlpapi or its export cannot be bound, the answer is an empty Array.
    if (!adaptersInfo) return Array();
    ULONG size = 0;
    // The first call passes no buffer and only reports the size it needs through size.
    adaptersInfo(nullptr, &size);
    // A size of 0 still gets room for one record, so buffer.data() points at real storage.
    std::vector<unsigned char> buffer(size == 0 ? sizeof(IP_ADAPTER_INFO) : size);
    auto* first = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    size = static_cast<ULONG>(buffer.size());
    // Any result other than ERROR_SUCCESS gives an empty Array, including an overflow when the
    // list grew between the two calls.
    return adaptersInfo(first, &size) == ERROR_SUCCESS ? AdapterRows(first) : Array();
}

}  // namespace brinsolate
