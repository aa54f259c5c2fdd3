/*
 * Builds a grid-line description from optional values, keeping each default where a value is not
 * of the expected kind, and answers line sizes and colour for drawing.
 */
#include "platform/grid/grid_lines.h"

namespace brinsolate {

BGRID::BGRID(const Value& style, const Value& width, const Value& height, const Value& flat, const Value& innerSpace,
             const Value& foreground) {
    if (style.IsNumeric()) STYLE = style.AsLong();
    // Negative widths and heights become 0.
    if (width.IsNumeric()) WIDTH = std::max(0, width.AsLong());
    if (height.IsNumeric()) HEIGHT = std::max(0, height.AsLong());
    if (flat.IsLogic()) FLAT = flat.AsLogic();
    // Any value that is not a BINNERSPACE object falls back to the default inner space (2, 1, 2,
    // 1), so INNERSPACE is never null after construction.
    INNERSPACE = std::dynamic_pointer_cast<BINNERSPACE>(innerSpace.AsObject());
    if (!INNERSPACE) INNERSPACE = std::make_shared<BINNERSPACE>();
    if (const auto color = std::dynamic_pointer_cast<COLOR>(foreground.AsObject())) FOREGROUND = *color;
}

// Style 0 gives 0 and every other style gives 1, so 9999 gets 1 from both methods.
int BGRID::GETWIDTHOFSTYLE(int style) const { return style == 0 ? 0 : 1; }
int BGRID::GETHEIGHTOFSTYLE(int style) const { return style == 0 ? 0 : 1; }

// Without a foreground colour, the button-shadow system colour is read anew at each call.
COLORREF BGRID::LineColor() const { return FOREGROUND ? FOREGROUND->Value() : ::GetSysColor(COLOR_BTNSHADOW); }

DEFINE_CLASS(BINNERSPACE)
DEFINE_CLASS(BGRID)
DECLARE_METHODS(BGRID, GETWIDTHOFSTYLE, GETHEIGHTOFSTYLE)

}  // namespace brinsolate
