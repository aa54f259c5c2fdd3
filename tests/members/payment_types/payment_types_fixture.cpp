/*
 * Runs each payment-type test in its own server scope. SetUp needs the server variable, installs
 * the application object, logs a new session in and installs the paged list loader; TearDown
 * removes the loader and the application object. RunList shows the list window modally while a
 * ModalScript plays the steps the helpers build. The waits, clicks and field reads look up the
 * live window and its grid's data server each time they run, so they follow windows that open and
 * close during the script.
 */
#include "payment_types_fixture.h"

#include <cctype>
#include <optional>

#include "live_server.h"
#include "members/payment_types/payment_type_grid.h"
#include "platform/gui/app.h"
#include "platform/gui/testing/pointer_input.h"
#include "data/grid/browser_http_loader.h"
#include "link/server/paged_list_request.h"
#include "link/server/server_session.h"

namespace brinsolate::test {

void PaymentTypesLive::SetUp() {
    ASSERT_FALSE(testing::Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
    SetAppObject_(&app);
    testing::LogIn(NewSession("WINETEST"), Scope());
    InstallPagedListLoader();
}

void PaymentTypesLive::TearDown() {
    // Loader and application object come off before the fixture's members, app among them, are
    // destroyed.
    SetBrowserHttpLoader({});
    SetAppObject_(nullptr);
}

std::string PaymentTypesLive::Scope() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Cut to 56 characters, with the length modulo 100 after it: a 130-character name ends in
    // "_30".
    return "pt_" + name.substr(0, 56) + "_" + std::to_string(name.size() % 100);
}

void PaymentTypesLive::Fault(const std::string& page, const std::string& kind, const std::string& arg) {
    ASSERT_EQ(testing::SwitchFault(Scope(), page, kind, arg), "Ok:1");
}

int PaymentTypesLive::Requests(const std::string& page) {
    const std::string answer = testing::SwitchSettings(Scope(), "requests=" + page);
    return answer.starts_with("Ok:") ? std::stoi(answer.substr(3)) : -1;
}

void PaymentTypesLive::RunList(std::vector<Step> steps) {
    // Made only now: its first activation loads the page, and the test's own
    // requests before this let queued messages run.
    ASSERT_TRUE(list.INIT(nullptr));
    testing::ModalScript script(std::move(steps));
    list.SHOW();
    EXPECT_TRUE(script.Finished());
}

Step PaymentTypesLive::ListHas(uint32_t rows) {
    // The list must also be the active window, so a box or an editor still open keeps the wait
    // going.
    return testing::WaitUntil([this, rows] { return Rows() == rows && ::GetActiveWindow() == list.HANDLE(); },
                              std::to_string(rows) + " rows");
}

Step PaymentTypesLive::Key(WORD key, bool control) {
    return [key, control] { return testing::PressKey(key, control); };
}

Step PaymentTypesLive::Click(const std::function<HWND()>& window, int id) {
    return testing::WaitUntil(
        [window, id] {
            // The window is asked for again on each poll, and a hidden control is not clicked.
            HWND control = window() ? ::GetDlgItem(window(), id) : nullptr;
            if (!control || !::IsWindowVisible(control)) return false;
            testing::ClickWindow(control);
            return true;
        },
        "control " + std::to_string(id) + " to click");
}

Step PaymentTypesLive::ClickInList(int id) {
    return Click([this] { return list.HANDLE(); }, id);
}

std::vector<Step> PaymentTypesLive::Type(const std::string& text) {
    std::vector<Step> steps;
    for (const char c : text) {
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        const WORD key = c == ' ' ? WORD(VK_SPACE) : WORD(std::toupper(static_cast<unsigned char>(c)));
        steps.push_back([key, upper] { return testing::PressKey(key, false, upper); });
    }
    return steps;
}

Step PaymentTypesLive::EndList() {
    return [this] {
        // This gives the RESULT of 0 that the tests check.
        list.ENDDIALOG(0);
        return true;
    };
}

Step PaymentTypesLive::FocusGrid() {
    return testing::WaitUntil(
        [this] {
            // The focus is set again on every poll until it holds.
            list.ODCBBROWSER1->SETFOCUS();
            return ::GetFocus() == list.ODCBBROWSER1->HANDLE();
        },
        "the focus on the grid");
}

HWND PaymentTypesLive::Editor() const {
    HWND active = ::GetActiveWindow();
    // The editor is recognised by its name control; any other active window besides the list gives
    // nullptr.
    return active && active != list.HANDLE() && ::GetDlgItem(active, WINTIPEPEMBAYARANE::kIdName) ? active : nullptr;
}

void PaymentTypesLive::Then(std::vector<Step>& steps, std::vector<Step> more) {
    for (Step& step : more) steps.push_back(std::move(step));
}

std::string PaymentTypesLive::Shown(const char* field) const {
    std::string text = list.ODCBBROWSER1->OBDATASERVER->FIELDGET(field).AsString();
    // Trims trailing blanks; an all-blank field gives npos + 1, which is 0, so the text becomes
    // empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The grid's data server gives the row count as LASTREC and the current row as RECNO.
uint32_t PaymentTypesLive::Rows() const { return list.ODCBBROWSER1->OBDATASERVER->LASTREC(); }

uint32_t PaymentTypesLive::CurrentRow() const { return list.ODCBBROWSER1->OBDATASERVER->RECNO(); }

std::vector<std::string> PaymentTypesLive::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : seam.messageBoxes) texts.push_back(box.text);
    return texts;
}

}  // namespace brinsolate::test
