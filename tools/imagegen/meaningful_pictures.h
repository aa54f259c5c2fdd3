// The pictures drawn from what their names mean: a button glyph shows its
// button's action (find a magnifier, delete a cross, save a diskette, print
// a printer, the go-buttons arrows), and the program's icon a member card.
#pragma once

#include <string_view>

#include "picture_canvas.h"

namespace brinsolate::imagegen {

// Draws the picture `name` (a glyph's twin by its glyph's name) on the
// canvas; FALSE when the name has no drawing of its own.
bool DrawMeaning(std::string_view name, PictureCanvas& canvas);

// The greys a disabled button shows in place of the picture's colours:
// dark colours become grey, light ones white; `background` stays.
void TurnGrey(PictureCanvas& canvas, Rgba background);

}  // namespace brinsolate::imagegen
