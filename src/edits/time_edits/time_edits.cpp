/*
 * Three edits whose value is a time text. _SLETIME24 lets only time characters through, turns
 * "+"/"-" into minute steps, Page Down/Page Up into hour steps and F12 into the current time. Each
 * new text passes VALUEGET and then VALUE, where a text is normalised by the virtual
 * VALUEVALIDATE; when the edit loses focus, the typed text is clamped first. _SLETIME1 reuses all
 * of this through its two overrides, so its texts end up as "hh:mm". _SLETIME24RUNNING is
 * read-only and sets its value to TimeText on each clock timer message.
 */
#include "edits/time_edits/time_edits.h"

#include "core/helpers/date_texts.h"
#include "core/private_messages.h"
#include "edits/single_line/simple_beep.h"
#include "edits/time_edits/time_text.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

// Digits, the two stepping signs, backspace, blank and '.' pass; DISPATCH beeps at and swallows
// any other typed character.
bool IsTimeCharacter(WPARAM c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == VK_BACK || c == ' ' || c == '.';
}

}  // namespace

// --- _SLETIME24 ---------------------------------------------------------------------

_SLETIME24::_SLETIME24(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) { StartAt("99:99:99", "00:00:00"); }

_SLETIME24::_SLETIME24(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    StartAt("99:99:99", "00:00:00");
}

void _SLETIME24::StartAt(const char* picture, const char* value) {
    PICTURE(picture);
    VALUE(Value(value));
}

// A text such as "25:30:00" is stored as "01:30:00", because it goes through VALUEVALIDATE first;
// values of other kinds reach the base unchanged.
void _SLETIME24::VALUE(const Value& x) {
    _SINGLELINEEDIT::VALUE(x.IsString() ? Value(VALUEVALIDATE(x.AsString())) : x);
}

std::string _SLETIME24::VALUEVALIDATE(const std::string& cText) const { return TimeOfDay(cText); }

// The text goes through VALUEGET (cut to five characters in _SLETIME1), then through VALUE's
// validation, and ends up fully selected.
void _SLETIME24::Show(const std::string& text) {
    VALUE(Value(VALUEGET(text)));
    SELECTION({0, -1});
}

LRESULT _SLETIME24::DISPATCH(EVENT& e) {
    // A read-only edit does no filtering or stepping; the base gets every message.
    if (READONLY()) return _SINGLELINEEDIT::DISPATCH(e);
    const WPARAM key = e.WPARAM();
    if (e.MESSAGE() == WM_CHAR) {
        if (!IsTimeCharacter(key)) {
            SimpleBeep();
            // Returning here keeps the refused character from the base, so it never appears in the
            // text.
            return 0;
        }
        if (key == '+' || key == '-') {
            // The minute step carries into the hour and keeps the seconds: "10:59:30" with '+'
            // gives "11:00:30".
            Show(SteppedTime(CURRENTTEXT(), key == '+' ? TimeStep::MinuteOn : TimeStep::MinuteBack));
            return 0;
        }
    } else if (e.MESSAGE() == WM_KEYDOWN) {
        if (key == VK_F12) {
            Show(TimeText());
            return 0;
        }
        if (key == VK_NEXT || key == VK_PRIOR) {
            // Page Down steps forward and wraps: "23:10:00" gives "00:10:00"; Page Up steps back.
            Show(SteppedTime(CURRENTTEXT(), key == VK_NEXT ? TimeStep::HourOn : TimeStep::HourBack));
            return 0;
        }
    }
    return _SINGLELINEEDIT::DISPATCH(e);
}

void _SLETIME24::FOCUSCHANGE(FOCUSCHANGEEVENT& e) {
    _SINGLELINEEDIT::FOCUSCHANGE(e);
    // The base handles the focus change first; after that, "29:75:99" is stored as "23:59:59".
    if (!e.GOTFOCUS()) VALUE(Value(VALUEGET(ClampedTime(CURRENTTEXT()))));
}

// --- _SLETIME1 ------------------------------------------------------------------------

_SLETIME1::_SLETIME1(WINDOW* owner, int id) : _SLETIME24(owner, id) { StartAtMidnight(); }

_SLETIME1::_SLETIME1(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SLETIME24(owner, id, origin, size, style) {
    // While the base constructor runs, its virtual calls go to _SLETIME24's own overrides, so this
    // class sets its own picture and value once that constructor has finished.
    StartAtMidnight();
}

void _SLETIME1::StartAtMidnight() {
    PICTURE("99:99");
    VALUE(Value("00:00"));
}

std::string _SLETIME1::VALUEVALIDATE(const std::string& cText) const { return MINUTES2TIME(TIME2MINUTES(cText), true); }

// --- _SLETIME24RUNNING -------------------------------------------------------------------

_SLETIME24RUNNING::_SLETIME24RUNNING(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) { StartClock(); }

_SLETIME24RUNNING::_SLETIME24RUNNING(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    StartClock();
}

_SLETIME24RUNNING::~_SLETIME24RUNNING() {
    // The timer belongs to the window handle, so it is killed only while that handle still names a
    // window.
    if (HANDLE() && ::IsWindow(HANDLE())) TIMERKILL();
}

void _SLETIME24RUNNING::StartClock() {
    SETSTYLE(WS_TABSTOP, false);
    READONLY(true);
    PICTURE("99:99:99");
    VALUE(Value(TimeText()));
    // A 1000 ms timer, so DISPATCH gets WM_TIMER with kTimerClock about once a second.
    TIMERSET();
}

void _SLETIME24RUNNING::TIMERSET() { ::SetTimer(HANDLE(), msg::kTimerClock, 1000, nullptr); }

void _SLETIME24RUNNING::TIMERKILL() { ::KillTimer(HANDLE(), msg::kTimerClock); }

LRESULT _SLETIME24RUNNING::DISPATCH(EVENT& e) {
    // Only the clock timer refreshes the text; every message still reaches the base.
    if (e.MESSAGE() == WM_TIMER && e.WPARAM() == msg::kTimerClock) VALUE(Value(TimeText()));
    return _SINGLELINEEDIT::DISPATCH(e);
}

DEFINE_CLASS(_SLETIME24)
DEFINE_CLASS(_SLETIME1)
DEFINE_CLASS(_SLETIME24RUNNING)

}  // namespace brinsolate
