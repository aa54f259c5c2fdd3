/*
 * A 0-100 percentage edit with the picture "999.99%". DISPATCH refuses any character except
 * digits, '.', the signs and backspace. Step then turns '+'/'-' into steps of 1 and Page Down/Up
 * into steps of 10 within the range. The base still handles each message after that.
 */
#include "edits/typed/percentage_edit.h"

#include "edits/typed/character_filter.h"

namespace brinsolate {
namespace {

Value PercentPlus(const Value& value, int step) {
    // A whole number stays whole; a float keeps its count of decimals.
    if (value.IsLong()) return Value(int64_t(value.AsLong()) + step);
    return Value::Float(value.AsFloat() + step, value.Decimals());
}

}  // namespace

_SLEPERCENTAGE::_SLEPERCENTAGE(WINDOW* owner, int id) : _SINGLELINEEDIT(owner, id) { Settings(); }

_SLEPERCENTAGE::_SLEPERCENTAGE(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : _SINGLELINEEDIT(owner, id, origin, size, style) {
    Settings();
}

void _SLEPERCENTAGE::Settings() {
    SLERANGE(std::make_shared<_RANGE>(Value(0), Value(100)));
    SETSTYLE(ES_RIGHT);
    PICTURE("999.99%");
    VALUE(Value(0));
}

LRESULT _SLEPERCENTAGE::DISPATCH(EVENT& e) {
    if (!READONLY()) {
        // Returning 1 keeps the refused character from the base.
        if (RefusedCharacter(e, "0123456789.+-\b")) return 1;
        Step(e);
    }
    return _SINGLELINEEDIT::DISPATCH(e);
}

// The value is read only for a stepping key: DISPATCH sees WM_GETTEXT too.
void _SLEPERCENTAGE::Step(const EVENT& e) {
    const WPARAM key = e.WPARAM();
    const bool sign = e.MESSAGE() == WM_CHAR && (key == '+' || key == '-');
    const bool page = e.MESSAGE() == WM_KEYDOWN && (key == VK_NEXT || key == VK_PRIOR);
    // Without a range, or for any other message, the value is not read at all.
    if (!SLERANGE() || !(sign || page)) return;
    const Value value = VALUE();
    const Value& low = SLERANGE()->MIN();
    const Value& high = SLERANGE()->MAX();
    const auto take = [this](const Value& next) {
        VALUE(next);
        SELECTFULL();
    };
    if (sign && key == '+' && value < high) take(PercentPlus(value, 1));
    else if (sign && key == '-' && value > low) take(PercentPlus(value, -1));
    else if (page && key == VK_NEXT) take(PercentPlus(value, 10) < high ? PercentPlus(value, 10) : high);
    else if (page && key == VK_PRIOR) take(PercentPlus(value, -10) > low ? PercentPlus(value, -10) : low);
}

DEFINE_CLASS(_SLEPERCENTAGE)

}  // namespace brinsolate
