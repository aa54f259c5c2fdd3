/*
 * Builds a dialog holding one edit of each family, plus the helpers the tests use to drive it:
 * pumping the application's queue, moving focus, sending characters and keys, asking a combo edit
 * whether its choice is open, and clicking a calendar day with the real pointer. The fixture
 * registers the application object before it creates and shows the dialog in front. It ends the
 * dialog and pumps the queue before it unregisters that object, so messages still pending are
 * handled while the object is set. LanguageScope saves the user-interface language when it is
 * built and puts it back when it ends.
 */
#include "families_test_window.h"

#include "core/private_messages.h"
#include "core/settings/global_settings.h"
#include "platform/gui/controls/push_button.h"
#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {

// Gives up before building any control if the rich edit library fails to load or INIT fails.
// Controls are created between PREINIT and POSTINIT. The own helper hands each control to the
// dialog through OwnControl, names its symbol, and returns a pointer that the dialog still owns.
// The OK button is created but its pointer is not kept.
bool EDITFAMILIES::Create() {
    if (!LoadRichEditLibrary()) return false;
    PREINIT();
    if (!INIT(nullptr, "EditFamilies", false)) return false;
    const auto own = [this](auto made, const char* name) {
        auto* control = OwnControl(std::move(made));
        control->NAMESYM(Symbol(name));
        return control;
    };
    date = own(std::make_unique<_SLEDATEENTRY>(this, ID_DATE), "DATE");
    readOnlyDate = own(std::make_unique<_SLEDATEENTRY>(this, ID_DATE_READONLY), "READONLYDATE");
    tanggal = own(std::make_unique<_SLEFROMTO>(this, ID_TANGGAL), "TANGGAL");
    info = own(std::make_unique<_SINGLELINEEDIT>(this, ID_INFO), "INFO");
    dayText = own(std::make_unique<FIXEDTEXT>(this, ID_DAY_TEXT), "DAYTEXT");
    dateText = own(std::make_unique<FIXEDTEXT>(this, ID_DATE_TEXT), "DATETEXT");
    to = own(std::make_unique<_SLEDATEENTRY>(this, ID_TO), "TO");
    week = own(std::make_unique<_SLEWEEK>(this, ID_WEEK), "WEEK");
    weekLater = own(std::make_unique<_SINGLELINEEDIT>(this, ID_WEEK_LATER), "WEEKLATER");
    time = own(std::make_unique<_SLETIME24>(this, ID_TIME), "TIME");
    time1 = own(std::make_unique<_SLETIME1>(this, ID_TIME1), "TIME1");
    clock = own(std::make_unique<_SLETIME24RUNNING>(this, ID_CLOCK), "CLOCK");
    day = own(std::make_unique<_SLEDAY>(this, ID_DAY), "DAY");
    monthYear = own(std::make_unique<_SLEMONTHYEAR>(this, ID_MONTHYEAR), "MONTHYEAR");
    flat = own(std::make_unique<_SINGLELINEEDIT>(this, ID_FLAT), "FLAT");
    flatPassword = own(std::make_unique<_SINGLELINEEDIT>(this, ID_FLAT_PASSWORD), "FLATPASSWORD");
    flatStars = own(std::make_unique<_SINGLELINEEDIT>(this, ID_FLAT_STARS), "FLATSTARS");
    plain = own(std::make_unique<SINGLELINEEDIT>(this, ID_PLAIN), "PLAIN");
    multi = own(std::make_unique<_MULTILINEEDIT>(this, ID_MULTI), "MULTI");
    rich = own(std::make_unique<_RICHEDIT>(this, ID_RICH), "RICH");
    calendar = own(std::make_unique<_MONTHCALENDAR>(this, ID_CALENDAR), "CALENDAR");
    own(std::make_unique<PUSHBUTTON>(this, ID_OK), "OK");
    POSTINIT();
    return true;
}

void Settle(unsigned milliseconds) { testing::PumpFor(milliseconds); }

bool SettleUntil(const std::function<bool()>& done) { return testing::PumpUntil(done); }

void FocusOn(CONTROL& control) {
    ::SetFocus(control.HANDLE());
    Settle(20);
}

// An lParam of 1 means a repeat count of one. The uint8_t cast keeps characters above 127 from
// sign-extending into a huge WPARAM.
void TypeChar(CONTROL& control, char c) { ::SendMessageA(control.HANDLE(), WM_CHAR, WPARAM(uint8_t(c)), 1); }

// The key-up lParam sets the repeat count to one, plus the previous-state and transition bits (30
// and 31) that Windows sets on a key release.
void PressDown(CONTROL& control, WORD key) {
    ::SendMessageA(control.HANDLE(), WM_KEYDOWN, key, 1);
    ::SendMessageA(control.HANDLE(), WM_KEYUP, key, 0xC0000001);
}

bool ChoiceOpen(const _BCOMBOEDIT& edit) {
    return ::SendMessageA(edit.HANDLE(), msg::kComboEditIsChoiceOpen, 0, 0) == 1;
}

// Scans the client area in 3-pixel steps from (2, 2) and hit-tests each point until it lands on
// the wanted day's cell. The first such point is clicked. The first-version hit-test size is
// enough to get uHit and the cell's date back in st.
bool ClickDay(HWND calendar, Date date) {
    RECT client{};
    ::GetClientRect(calendar, &client);
    for (int y = 2; y < client.bottom; y += 3) {
        for (int x = 2; x < client.right; x += 3) {
            MCHITTESTINFO hit{};
            hit.cbSize = MCHITTESTINFO_V1_SIZE;
            hit.pt = {x, y};
            ::SendMessageA(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            if (hit.uHit != MCHT_CALENDARDATE || hit.st.wYear != date.Year() || hit.st.wMonth != date.Month() ||
                hit.st.wDay != date.Day())
                continue;
            ::POINT screen{x, y};
            ::ClientToScreen(calendar, &screen);
            testing::MovePointerToScreen(screen.x, screen.y);
            testing::LeftButton(true);
            testing::LeftButton(false);
            return true;
        }
    }
    return false;
}

// After the window is pulled to the foreground, Settle runs the messages queued by showing it,
// before any test touches the dialog.
void ShownFamilies::SetUp() {
    SetAppObject_(&app);
    ASSERT_TRUE(window.Create());
    window.SHOW();
    ::SetForegroundWindow(window.HANDLE());
    Settle();
}

// Pumps the queue for 20 ms after ending the dialog, so the closing messages run while the
// application object is still set.
void ShownFamilies::TearDown() {
    window.ENDDIALOG(0);
    Settle(20);
    SetAppObject_(nullptr);
}

// previous_ is read before the new language is set, so the destructor restores what was there.
// Copying is deleted so each scope restores exactly once.
LanguageScope::LanguageScope(long language) : previous_(LANGUAGEGET()) {
    LANGUAGESET(static_cast<unsigned short>(language));
}

LanguageScope::~LanguageScope() { LANGUAGESET(static_cast<unsigned short>(previous_)); }

DEFINE_CLASS(EDITFAMILIES)

}  // namespace brinsolate::test
