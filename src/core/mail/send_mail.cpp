/*
 * Sends one mail through Simple MAPI. VOSENDMAIL checks the list limits, then logs on with the
 * client's logon UI. It builds a MapiMail, which owns copies of every text and the MAPI structures
 * that point into them, and hands that mail to the send dialog. It then logs off whatever the
 * result. The order matters: the MAPI structures borrow pointers into the object's members, so the
 * object must outlive the send call, and it may not be copied.
 */
#include "core/mail/send_mail.h"

#include "core/boxes/message_boxes.h"
#include "core/mail/mapi_error_text.h"
#include "core/mail/mapi_library.h"

namespace brinsolate {
namespace {

// A mail in the structures of Simple MAPI. The structures point into the
// texts the object holds, so it must not be copied or moved.
class MapiMail {
public:
    MapiMail(const std::string& subject, const std::string& text, const std::vector<std::string>& files,
             const std::vector<std::string>& recipients)
        : subject_(subject), text_(text), files_(files), recipients_(recipients) {
        // The recipient entries point into recipients_, the object's own copy, which is never
        // resized after this loop, so those pointers stay valid.
        for (std::string& recipient : recipients_) {
            MapiRecipDesc entry = {};
            entry.ulRecipClass = MAPI_TO;
            entry.lpszName = recipient.data();
            // The name and the address point at the same string, so each recipient is given as a
            // bare address.
            entry.lpszAddress = recipient.data();
            recipientEntries_.push_back(entry);
        }
        for (std::string& file : files_) {
            MapiFileDesc entry = {};
            entry.nPosition = static_cast<ULONG>(-1);  // not placed in the note text
            entry.lpszPathName = file.data();
            fileEntries_.push_back(entry);
        }
        message_.lpszSubject = subject_.data();
        message_.lpszNoteText = text_.data();
        message_.nRecipCount = static_cast<ULONG>(recipientEntries_.size());
        // Empty lists are passed as null pointers with a count of 0 rather than as pointers into
        // empty vectors.
        message_.lpRecips = recipientEntries_.empty() ? nullptr : recipientEntries_.data();
        message_.nFileCount = static_cast<ULONG>(fileEntries_.size());
        message_.lpFiles = fileEntries_.empty() ? nullptr : fileEntries_.data();
    }
    // A copy would keep pointers into the source object's strings, so copying is disabled.
    MapiMail(const MapiMail&) = delete;
    MapiMail& operator=(const MapiMail&) = delete;

    MapiMessage* Message() { return &message_; }

private:
    std::string subject_;
    std::string text_;
    std::vector<std::string> files_;
    std::vector<std::string> recipients_;
    std::vector<MapiRecipDesc> recipientEntries_;
    std::vector<MapiFileDesc> fileEntries_;
    MapiMessage message_ = {};
};

}  // namespace

bool VOSENDMAIL(VOBJECT* oOwner, const std::string& cSubject, const std::string& cText,
                const std::vector<std::string>& aFiles, const std::vector<std::string>& aRecipients) {
    // Both limits are checked before any logon, so an oversized list never reaches the mail
    // client.
    if (aRecipients.size() > kMailListLimit) {
        BOXERROR(oOwner, "Too many recipients!!!");
        return false;
    }
    if (aFiles.size() > kMailListLimit) {
        BOXERROR(oOwner, "Too many File Attachment!!!");
        return false;
    }
    LHANDLE session = 0;
    // A failed or cancelled logon answers false without a box of its own.
    if (MAPILOGON(0, nullptr, nullptr, MAPI_LOGON_UI, 0, &session) != SUCCESS_SUCCESS) return false;

    MapiMail mail(cSubject, cText, aFiles, aRecipients);
    // The send dialog is parented to the owner's window handle.
    const ULONG result = MAPISENDMAIL(session, WindowHandleOf(oOwner), mail.Message(), MAPI_DIALOG, 0);
    if (result != SUCCESS_SUCCESS)
        BOXERROR(oOwner, "[MAPISendMail] Email is not sent !\r\n" + MAPIERRORTEXT(result) +
                             "\r\n\r\nNB: This is 32bit app, if you run on 64bit OS, then MAPI will failed also !");
    // Logoff follows every send attempt, and its result does not change the answer.
    MAPILOGOFF(session, 0, 0, 0);
    return result == SUCCESS_SUCCESS;
}

}  // namespace brinsolate
