/*
 * Builds a COLOR from one to three runtime values. A lone numeric code is first looked up in a
 * fixed table or among the system colours. FromArguments picks the case, and _COLOR's constructor
 * hands its result to COLOR.
 */
#include "graphics/colors/named_color.h"

namespace brinsolate {
namespace {

struct NamedEntry {
    int code;
    COLORREF color;
};

// Holds codes 21 to 28 and 41 to 48; any code missing here falls back to COLOR's own meaning.
constexpr NamedEntry kNamedColors[] = {
    {21, RGB(0, 128, 255)},   {22, RGB(128, 255, 255)}, {23, RGB(183, 255, 183)}, {24, RGB(255, 193, 255)},
    {25, RGB(255, 170, 170)}, {26, RGB(255, 255, 179)}, {27, RGB(255, 156, 108)}, {28, RGB(128, 128, 255)},
    {41, RGB(0, 0, 160)},     {42, RGB(0, 64, 128)},    {43, RGB(0, 128, 128)},   {44, RGB(255, 0, 128)},
    {45, RGB(128, 0, 0)},     {46, RGB(128, 128, 64)},  {47, RGB(128, 64, 0)},    {48, RGB(128, 0, 128)},
};
constexpr int kSystemButtonFace = 61, kSystemWindow = 62;

int Component(const Value& value) { return value.IsNumeric() ? int(value.AsLong()) : 0; }

// For example, (21) takes the table's entry and (5) becomes COLOR(5). (255, nil, 10) becomes
// COLOR(255, 0, 10), because only two nils lead to the single-code case.
COLOR FromArguments(const Value& red, const Value& green, const Value& blue) {
    if (red.IsNumeric() && green.IsNil() && blue.IsNil()) {
        const int code = int(red.AsLong());
        if (const auto named = NamedColor(code)) return COLOR::FromColorRef(*named);
        return COLOR(code);
    }
    if (green.IsNil() && blue.IsNil()) return COLOR(0);  // not a number: COLOR's default, black
    return COLOR(Component(red), Component(green), Component(blue));
}

}  // namespace

std::optional<COLORREF> NamedColor(int code) {
    // System colours are read at each call, so these codes follow the current setting.
    if (code == kSystemButtonFace) return ::GetSysColor(COLOR_BTNFACE);
    if (code == kSystemWindow) return ::GetSysColor(COLOR_WINDOW);
    for (const NamedEntry& entry : kNamedColors)
        if (entry.code == code) return entry.color;
    return std::nullopt;
}

_COLOR::_COLOR(const brinsolate::Value& nRed, const brinsolate::Value& nGreen, const brinsolate::Value& nBlue)
    : COLOR(FromArguments(nRed, nGreen, nBlue)) {}

DEFINE_CLASS(_COLOR)
DEFINE_CLASS(MYCLR)

}  // namespace brinsolate
