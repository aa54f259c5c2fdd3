// Mail with attachments through the workstation's mail client: the client's
// own send dialog shows the prepared mail, and the operator sends it.
#pragma once

#include <string>
#include <vector>

namespace brinsolate {

class VOBJECT;

// The most recipients, and the most attachments, one mail carries.
inline constexpr std::size_t kMailListLimit = 100;

// Sends one mail to `aRecipients` (mail addresses, all primary recipients)
// with the files `aFiles` (full names) attached. `oOwner`, a window or
// nullptr, owns the client's dialog and the error boxes. TRUE when the mail
// client reports the mail sent; a refused or failed send is shown in an
// error box, a failed or cancelled logon is not (the client speaks for it).
bool VOSENDMAIL(VOBJECT* oOwner, const std::string& cSubject, const std::string& cText,
                const std::vector<std::string>& aFiles, const std::vector<std::string>& aRecipients);

}  // namespace brinsolate
