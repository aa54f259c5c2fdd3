#include "login_fixture.h"

#include "live_server.h"
#include "platform/http/chttp.h"
#include "shell/startup/app_registry_values.h"
#include "link/server/server_session.h"

namespace brinsolate::test {

void LoginTest::SetUp() {
    ASSERT_FALSE(testing::Environment("BRI_TEST_SERVER").empty()) << "run under scripts/with-wine.sh";
    NewSession("WINETEST");
    APPREGWRITESTRING("Lokasi", Address());
}

std::string LoginTest::Scope() {
    // Scopes are at most 64 characters.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return "login_" + name.substr(0, 48) + "_" + std::to_string(name.size());
}

std::string LoginTest::Address() { return testing::ScopedServer(Scope()); }

std::string LoginTest::WebCode() { return testing::Environment("BRI_TEST_WEBCODE"); }

std::string LoginTest::Settings(const std::string& form) {
    CHTTP control("BrinsolateTest");
    return control.GETDOCUMENTBYFORM(Address(), "/_settings.php", form);
}

void LoginTest::Fault(const std::string& page, const std::string& kind, const std::string& arg) {
    ASSERT_EQ(testing::SwitchFault(Scope(), page, kind, arg), "Ok:1");
}

int LoginTest::RunModal(_DIALOGWINDOW& dialog, std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    dialog.SHOW();
    EXPECT_TRUE(script.Finished());
    return dialog.RESULT();
}

ModalScript::Step LoginTest::Click(HWND window, int id) {
    return [window, id] {
        HWND button = ::GetDlgItem(window, id);
        return button && ::PostMessageA(button, BM_CLICK, 0, 0);
    };
}

ModalScript::Step LoginTest::End(_DIALOGWINDOW& dialog) {
    return [&dialog] {
        EXPECT_TRUE(dialog.ACTIVE()) << "the window stays open";
        dialog.ENDDIALOG(0);
        return true;
    };
}

ModalScript::Step LoginTest::Focus(HWND window, int id) {
    return [window, id] {
        ::SetFocus(::GetDlgItem(window, id));
        return ::GetFocus() == ::GetDlgItem(window, id);
    };
}

ModalScript::Step LoginTest::Click(_DIALOGWINDOW& dialog, int id) {
    return [&dialog, id] { return Click(dialog.HANDLE(), id)(); };
}

std::vector<ModalScript::Step> LoginTest::Type(const std::string& text) {
    std::vector<ModalScript::Step> steps;
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        const WORD key = c == '-' ? VK_OEM_MINUS : upper ? WORD(c) : WORD(::toupper(static_cast<unsigned char>(c)));
        steps.push_back([key, upper] { return testing::PressKey(key, false, upper); });
    }
    return steps;
}

HWND LoginTest::WebCodeWindow() {
    HWND window = ::FindWindowA(nullptr, "Web Code");
    return window && ::IsWindowVisible(window) ? window : nullptr;
}

namespace {

BOOL CALLBACK NoteUnpaintedControl(HWND control, LPARAM unpainted) {
    if (::IsWindowVisible(control) && ::GetUpdateRect(control, nullptr, FALSE))
        *reinterpret_cast<bool*>(unpainted) = true;
    return TRUE;
}

}  // namespace

bool LoginTest::ActiveAndPainted(HWND window) {
    if (!window || !::IsWindowVisible(window) || ::GetActiveWindow() != window) return false;
    bool unpainted = ::GetUpdateRect(window, nullptr, FALSE) != FALSE;
    ::EnumChildWindows(window, NoteUnpaintedControl, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

std::vector<std::string> LoginTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : seam.messageBoxes) texts.push_back(box.text);
    return texts;
}

}  // namespace brinsolate::test
