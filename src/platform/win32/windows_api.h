// The one place that includes the Windows headers. Every Win32 source of the
// project includes this file instead of <windows.h>, so the macros that would
// collide with the system's own names are removed once, here.
#pragma once

#ifndef _WIN32
#error "windows_api.h belongs to the Windows build only; portable code must not include it"
#endif

#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <wininet.h>
#include <richedit.h>
#include <mmsystem.h>
#include <winspool.h>
#include <iphlpapi.h>
#include <gdiplus.h>
#include <mapi.h>

// Names the system uses for its own things (error objects, colours, methods).
#undef ERROR
#undef TRANSPARENT
#undef OPAQUE
#undef DELETE
