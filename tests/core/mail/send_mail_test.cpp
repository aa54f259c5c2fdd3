/*
 * Runs VOSENDMAIL against FakeMapi and the recording services. It covers one mail handed to the
 * client's dialog, the limit of 100 recipients and attachments, and how a failed logon, send, load
 * or entry-point lookup is reported. It also checks that the library loads once and unloads when
 * the program ends. Attachments are passed before recipients.
 */
#include "core/mail/send_mail.h"

#include <gtest/gtest.h>

#include "core/mail/mapi_library.h"
#include "fake_mapi.h"
#include "platform/runtime/program_end.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

// Every failed-send box starts with this line, followed by the client's reason and then kNote.
const char kNotSent[] = "[MAPISendMail] Email is not sent !\r\n";
const char kNote[] = "\r\n\r\nNB: This is 32bit app, if you run on 64bit OS, then MAPI will failed also !";

std::vector<std::string> Addresses(std::size_t count) {
    std::vector<std::string> addresses;
#pragma GCC diagnostic push  // GCC 12's known false report on the std::string code inlined here
#pragma GCC diagnostic ignored "-Wrestrict"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    for (std::size_t i = 0; i < count; ++i) addresses.push_back("m" + std::to_string(i) + "@x.id");
#pragma GCC diagnostic pop
    return addresses;
}

TEST(SendMail, HandsTheClientOneMailToSendThroughItsDialog) {
    RecordingServices seam;
    testing::FakeMapi mapi;
    EXPECT_TRUE(VOSENDMAIL(nullptr, "Pay Error 04/04/2024", "Pay\r\nDate", {"C:\\Pay\\VOError.log"},
                           {"support@x.id", "desk@x.id"}));
    // Logon asks for the client's logon UI, and the mail goes through its dialog.
    EXPECT_EQ(mapi.logonFlags, std::vector<FLAGS>{MAPI_LOGON_UI});
    ASSERT_EQ(mapi.sent.size(), 1u);
    const testing::SentMail& mail = mapi.sent[0];
    EXPECT_EQ(mail.flags, static_cast<FLAGS>(MAPI_DIALOG));
    EXPECT_EQ(mail.subject, "Pay Error 04/04/2024");
    EXPECT_EQ(mail.text, "Pay\r\nDate");
    // Each recipient goes in with class 1 and its address as both name and address, in the fake's
    // "class:name:address" form.
    EXPECT_EQ(mail.recipients, (std::vector<std::string>{"1:support@x.id:support@x.id", "1:desk@x.id:desk@x.id"}));
    // Attachments carry position -1 and no file name or type, so there is no ":named" suffix.
    EXPECT_EQ(mail.files, std::vector<std::string>{"-1:C:\\Pay\\VOError.log"});
    EXPECT_EQ(mapi.loggedOff.size(), 1u);
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST(SendMail, WithoutRecipientsOrFilesTheMessageCarriesNoArrays) {
    testing::FakeMapi mapi;
    EXPECT_TRUE(VOSENDMAIL(nullptr, "s", "t", {}, {}));
    ASSERT_EQ(mapi.sent.size(), 1u);
    EXPECT_FALSE(mapi.sent[0].hasRecipientArray);
    EXPECT_FALSE(mapi.sent[0].hasFileArray);
}

TEST(SendMail, RefusesMoreThanAHundredRecipientsOrFilesBeforeLoggingOn) {
    const struct {
        std::size_t recipients, files;
        const char* refusal;  // nullptr: sent
    } cases[] = {
        {100, 100, nullptr},
        {101, 101, "Too many recipients!!!"},  // the recipients are checked first
        {100, 101, "Too many File Attachment!!!"},
    };
    for (const auto& c : cases) {
        RecordingServices seam;
        testing::FakeMapi mapi;
        const bool sent = VOSENDMAIL(nullptr, "s", "t", Addresses(c.files), Addresses(c.recipients));
        EXPECT_EQ(sent, c.refusal == nullptr) << c.recipients << "/" << c.files;
        if (c.refusal) {
            ASSERT_EQ(seam.messageBoxes.size(), 1u);
            EXPECT_EQ(seam.messageBoxes[0].text, c.refusal);
            // Zero loads shows the counts are checked before the library is even loaded.
            EXPECT_EQ(mapi.loads, 0);
        } else {
            ASSERT_EQ(mapi.sent.size(), 1u);
            EXPECT_EQ(mapi.sent[0].recipients.size(), c.recipients);
            EXPECT_EQ(mapi.sent[0].files.size(), c.files);
        }
    }
}

TEST(SendMail, AFailedSendIsShownWithTheClientsReason) {
    const struct {
        ULONG code;
        const char* reason;
    } cases[] = {
        {MAPI_USER_ABORT, "User Aborted / User Batal !"},
        {MAPI_E_ATTACHMENT_NOT_FOUND, "Attachment Not Found / File Attachment Tidak Ditemukan !"},
        {7, "###"},
    };
    for (const auto& c : cases) {
        RecordingServices seam;
        testing::FakeMapi mapi;
        mapi.sendResult = c.code;
        EXPECT_FALSE(VOSENDMAIL(nullptr, "s", "t", {}, {"a@x.id"}));
        ASSERT_EQ(seam.messageBoxes.size(), 1u);
        // Code 7 has no message of its own, so the reason reads "###".
        EXPECT_EQ(seam.messageBoxes[0].text, kNotSent + std::string(c.reason) + kNote);
        // Logoff still follows a failed send.
        EXPECT_EQ(mapi.loggedOff.size(), 1u) << c.code;
    }
}

TEST(SendMail, AFailedLogonEndsQuietly) {
    RecordingServices seam;
    testing::FakeMapi mapi;
    mapi.logonResult = MAPI_E_LOGIN_FAILURE;
    EXPECT_FALSE(VOSENDMAIL(nullptr, "s", "t", {}, {"a@x.id"}));
    EXPECT_TRUE(mapi.sent.empty());
    // Unlike a failed send, a refused logon raises no message box.
    EXPECT_TRUE(seam.messageBoxes.empty());
}

TEST(SendMail, ALibraryThatCannotBeLoadedIsReportedAndTriedAgainNextTime) {
    RecordingServices seam;
    testing::FakeMapi mapi;
    mapi.loadFails = true;
    EXPECT_FALSE(VOSENDMAIL(nullptr, "s", "t", {}, {"a@x.id"}));
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Error loading MAPI32.DLL");

    mapi.loadFails = false;
    // A failed load is not remembered: the next call loads again and succeeds, for two loads in
    // total.
    EXPECT_TRUE(VOSENDMAIL(nullptr, "s", "t", {}, {"a@x.id"}));
    EXPECT_EQ(mapi.loads, 2);
}

TEST(SendMail, AnEntryPointTheLibraryLacksIsNeverCalled) {
    RecordingServices seam;
    testing::FakeMapi mapi;
    mapi.missingEntryPoints = {"MAPISendMail"};
    EXPECT_FALSE(VOSENDMAIL(nullptr, "s", "t", {}, {"a@x.id"}));
    EXPECT_TRUE(mapi.sent.empty());
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    // A missing MAPISendMail is reported as a failed send with reason "Failure / Gagal !", and the
    // session is still logged off.
    EXPECT_EQ(seam.messageBoxes[0].text, kNotSent + std::string("Failure / Gagal !") + kNote);
    EXPECT_EQ(mapi.loggedOff.size(), 1u);
}

TEST(SendMail, LoadsTheLibraryOnceAndUnloadsItAtProgramEnd) {
    RecordingServices seam;
    testing::FakeMapi mapi;
    EXPECT_TRUE(VOSENDMAIL(nullptr, "one", "t", {}, {"a@x.id"}));
    EXPECT_TRUE(VOSENDMAIL(nullptr, "two", "t", {}, {"a@x.id"}));
    EXPECT_EQ(mapi.loads, 1);
    EXPECT_EQ(mapi.logonFlags.size(), 2u);
    EXPECT_EQ(mapi.loggedOff.size(), 2u);
    // All twelve names are looked up once, in this order, and the second mail reuses them.
    EXPECT_EQ(mapi.lookedUp,
              (std::vector<std::string>{"MAPIFreeBuffer", "MAPILogoff", "MAPILogon", "MAPIDeleteMail", "MAPIFindNext",
                                        "MAPISendMail", "MAPIReadMail", "MAPIResolveName", "MAPISendDocuments",
                                        "MAPISaveMail", "MAPIAddress", "MAPIDetails"}));

    // Ending the program unloads the library once.
    EXPECT_THROW(EndProgram(0), ProgramEnded);
    EXPECT_EQ(mapi.unloads, 1);
    // A second exit finds nothing loaded and leaves the unload count at one.
    _MAPIEXIT();  // nothing left to unload
    EXPECT_EQ(mapi.unloads, 1);
}

TEST(SendMail, TheSystemsLibraryLoadsFromTheSystemFolder) {
    RecordingServices seam;
    // Passing nullptr selects the real library, which must come from the system folder; the paths
    // are compared ignoring letter case.
    SetMapiLibrarySource(nullptr);
    ASSERT_TRUE(_MAPIINIT());
    char folder[MAX_PATH];
    ::GetSystemDirectoryA(folder, sizeof folder);
    char loaded[MAX_PATH] = {};
    ::GetModuleFileNameA(::GetModuleHandleA("MAPI32.DLL"), loaded, sizeof loaded);
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, loaded, -1,
                             (std::string(folder) + "\\mapi32.dll").c_str(), -1),
              CSTR_EQUAL)
        << loaded;
    _MAPIEXIT();
    EXPECT_TRUE(seam.messageBoxes.empty());
}

}  // namespace
}  // namespace brinsolate
