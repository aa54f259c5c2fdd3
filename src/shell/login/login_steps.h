// What the operator login and the branch login share: the web code they
// log in with, the settings they copy from the answer into the session,
// and how a successful login ends.
#pragma once

#include <optional>
#include <string>

namespace brinsolate {

struct BranchSettings;
struct LoginAnswer;
struct ServerClock;
struct SessionBranch;
class WINDOW;
class _CHECKBOX;
class _SINGLELINEEDIT;
class CHECKBOX;

// The web code of one login. A secret: never logged or shown.
struct LoginWebCode {
    std::string code;
    // Stored at a successful login: typed in this login, or kept in the
    // clear by an older installation.
    bool store = false;
};

// The server address typed in `edit`, without its outer blanks, when the
// transport can use it; else an error box owned by `owner` says why, the
// focus goes to the edit, and nothing is answered.
std::optional<std::string> TakeServerAddress(WINDOW* owner, _SINGLELINEEDIT& edit);

// The kept code, or the one typed in WINWEBCODE (owner `owner`) when none
// is kept or `retype` is ticked. Nothing when no code is kept and the web
// code window was closed: then nothing may be sent.
std::optional<LoginWebCode> TakeWebCode(WINDOW* owner, bool retype);

// "Retype Web Code" ticked and locked when no code is kept, else unticked.
void PresetRetypeWebCode(CHECKBOX& retype);

// The server clock's date and hour (server_clock.h) as the branch's
// DSERVERDATE and ISERVERHOUR; the empty clock gives the empty date and hour 0.
void TakeServerDateTime(SessionBranch& settings, const ServerClock& clock);

// The settings both login answers carry, into the session's branch.
void TakeBranchSettings(SessionBranch& settings, const BranchSettings& branch);

// The end of a successful login: the company text, the branch cleared when
// the answer says it is not valid, the card modes off in voucher mode, and
// the web code stored when it is to be.
void FinishLogin(SessionBranch& settings, const LoginAnswer& login, const LoginWebCode& webCode);

}  // namespace brinsolate
