/*
 * Stands in for the Simple MAPI library. The constructor installs kFake as the library source and
 * points active at itself. The fake Load, EntryPoint and Unload then count their calls and hand
 * out Logon, SendMail and Logoff, which record into that FakeMapi and answer from its settings.
 * The destructor resets the source with nullptr and clears active, so one FakeMapi must be alive
 * while these run and only one at a time.
 */
#include "fake_mapi.h"

#include <string_view>

namespace brinsolate::testing {
namespace {

FakeMapi* active = nullptr;
// The only session handle Logon gives out; SendMail rejects any other with MAPI_E_INVALID_SESSION.
constexpr LHANDLE kSession = 0x5E55;
// A fixed non-null handle: Load returns it, and EntryPoint resolves names only for it.
const HMODULE kLibrary = reinterpret_cast<HMODULE>(0x1000);

ULONG WINAPI Logon(ULONG_PTR, LPSTR, LPSTR, FLAGS flags, ULONG, LPLHANDLE session) {
    active->logonFlags.push_back(flags);
    *session = kSession;
    return active->logonResult;
}

ULONG WINAPI SendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags, ULONG) {
    if (session != kSession) return MAPI_E_INVALID_SESSION;
    SentMail mail;
    mail.uiParam = uiParam;
    mail.flags = flags;
    mail.subject = message->lpszSubject;
    mail.text = message->lpszNoteText;
    mail.hasRecipientArray = message->lpRecips != nullptr;
    mail.hasFileArray = message->lpFiles != nullptr;
    for (ULONG i = 0; i < message->nRecipCount; ++i) {
        const MapiRecipDesc& recipient = message->lpRecips[i];
        mail.recipients.push_back(std::to_string(recipient.ulRecipClass) + ":" + recipient.lpszName + ":" +
                                  recipient.lpszAddress);
    }
    for (ULONG i = 0; i < message->nFileCount; ++i) {
        const MapiFileDesc& file = message->lpFiles[i];
        const bool named = file.lpszFileName || file.lpFileType;
        // nPosition is cast to LONG so the all-ones value prints as -1; ":named" marks a file sent
        // with a file name or type.
        mail.files.push_back(std::to_string(static_cast<LONG>(file.nPosition)) + ":" + file.lpszPathName +
                             (named ? ":named" : ""));
    }
    active->sent.push_back(mail);
    return active->sendResult;
}

ULONG WINAPI Logoff(LHANDLE session, ULONG_PTR, FLAGS, ULONG) {
    active->loggedOff.push_back(session);
    return SUCCESS_SUCCESS;
}

HMODULE Load() {
    ++active->loads;
    return active->loadFails ? nullptr : kLibrary;
}

FARPROC EntryPoint(HMODULE library, const char* name) {
    active->lookedUp.push_back(name);
    // Each requested name is recorded before this check, so lookedUp also lists names that get
    // nullptr.
    if (library != kLibrary || active->missingEntryPoints.count(name)) return nullptr;
    const std::string_view wanted = name;
    void* entry = wanted == "MAPILogon"      ? reinterpret_cast<void*>(Logon)
                  : wanted == "MAPISendMail" ? reinterpret_cast<void*>(SendMail)
                  : wanted == "MAPILogoff"   ? reinterpret_cast<void*>(Logoff)
                                             : nullptr;
    return reinterpret_cast<FARPROC>(entry);
}

void Unload(HMODULE) { ++active->unloads; }

constexpr MapiLibrarySource kFake = {Load, EntryPoint, Unload};

}  // namespace

FakeMapi::FakeMapi() {
    SetMapiLibrarySource(&kFake);
    active = this;
}

FakeMapi::~FakeMapi() {
    SetMapiLibrarySource(nullptr);
    active = nullptr;
}

}  // namespace brinsolate::testing
