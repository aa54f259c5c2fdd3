// What the payment-type tests share: a scope of the test web server of the
// test's own (seeded with the demo types "Cash", "Debit Card", "Transfer"),
// the run's session logged in there, every window's page loader, the boxes
// recorded, and the list window run modally under a script of real keys
// and clicks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/test_scopes.h"
#include "members/payment_types/payment_type_editor.h"
#include "members/payment_types/payment_types_window.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {

using Step = testing::ModalScript::Step;

class PaymentTypesLive : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "pt_" + the test's name: the server scope of the test.
    static std::string Scope();
    // Switches the fault `kind` on (or off, "") for `page` of the scope; `arg` form-encoded.
    static void Fault(const std::string& page, const std::string& kind, const std::string& arg = "");
    // The requests the scope's server served for `page`.
    static int Requests(const std::string& page);
    static int ListRequests() { return Requests("/jsphp/luntiplist.php"); }
    static int EditRequests() { return Requests("/jsphp/luntipedit.php"); }

    // Runs the list window modally under `steps`; the last step should end it.
    void RunList(std::vector<Step> steps);
    // A step that waits for `done`; after 10 s it reports `what` as failed
    // and lets the script go on, so that a test never hangs.
    // Steps: wait until the list holds `rows` rows; press a key (with Ctrl);
    // click a control of a window with the mouse; type letters, digits and
    // blanks into the focused control; end the list window.
    Step ListHas(uint32_t rows);
    static Step Key(WORD key, bool control = false);
    // Ctrl with Page Up or Page Down, sent as virtual keys: their scan codes
    // alone would read as the number pad's.
    static Step Click(const std::function<HWND()>& window, int id);
    Step ClickInList(int id);
    static std::vector<Step> Type(const std::string& text);
    Step EndList();
    Step FocusGrid();
    // The editor window while it is open (the active window that is not the list).
    HWND Editor() const;
    // Appends `more` to `steps`.
    static void Then(std::vector<Step>& steps, std::vector<Step> more);

    // What a person reads in the list: the current row's field, the row count.
    std::string Shown(const char* field) const;
    uint32_t Rows() const;
    uint32_t CurrentRow() const;
    std::vector<std::string> BoxTexts() const;

    testing::TestApplicationKey appKey{"BrinsolatePaymentTypesTest"};
    testing::Language english{2};
    _APP app;
    RecordingServices seam;
    WINTIPEPEMBAYARAN list;
};

}  // namespace brinsolate::test
