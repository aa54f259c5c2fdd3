// COLOR: a colour value, from red, green and blue or from one of the
// predefined colour codes 0 to 7 that the system's forms use.
#pragma once

#include "platform/runtime/object.h"

#include "platform/win32/windows_api.h"

namespace brinsolate {

class COLOR : public VOBJECT {
    DECLARE_CLASS(COLOR, VOBJECT)
    // Predefined codes: 0 black, 1 grey, 2 green, 3 light yellow, 4 red,
    // 5 blue, 6 yellow, 7 white. Any other code gives black.
    explicit COLOR(int code);
    COLOR(int red, int green, int blue) : value_(RGB(red, green, blue)) {}
    static COLOR FromColorRef(COLORREF value) { return COLOR(GetRValue(value), GetGValue(value), GetBValue(value)); }

    COLORREF Value() const { return value_; }
    int RED() const { return GetRValue(value_); }
    int GREEN() const { return GetGValue(value_); }
    int BLUE() const { return GetBValue(value_); }
    bool operator==(const COLOR& other) const { return value_ == other.value_; }

private:
    COLORREF value_;
};

}  // namespace brinsolate
