// Shapes that several pictures share, on the canvas's 16 x 16 unit grid.
#pragma once

#include <string_view>

#include "picture_canvas.h"

namespace brinsolate::imagegen {

// A drawing of a whole picture, and the resource name it draws.
using Drawing = void (*)(PictureCanvas&);
struct NamedDrawing {
    std::string_view name;
    Drawing draw;
};

// A sheet of paper with a folded corner and, unless `blank`, lines of text.
void Page(PictureCanvas& c, double left, double top, double right, double bottom, bool blank = false);
// A magnifying glass: a lens with a rim and a handle to the lower right.
void Magnifier(PictureCanvas& c, double x, double y, double radius, Rgba lens = vga::kCyan);
// A printer: a sheet going in at the top, the body, a printed sheet out front.
void Printer(PictureCanvas& c);
// A diskette: the body, the label at the top, the shutter at the bottom.
void Diskette(PictureCanvas& c);
// A door with its knob and an arrow leaving through it.
void Exit(PictureCanvas& c);
// An arrow from (x0, y0) to (x1, y1) with a head at the end.
void Arrow(PictureCanvas& c, double x0, double y0, double x1, double y1, double thickness, Rgba colour);
// A cross of two strokes.
void Cross(PictureCanvas& c, double left, double top, double right, double bottom, double thickness, Rgba colour);
// A clock face with its hands.
void Clock(PictureCanvas& c, double x, double y, double radius);
// A box with corners rounded by `radius`.
void RoundedBox(PictureCanvas& c, double left, double top, double right, double bottom, double radius, Rgba colour);
// A member card: rounded, with the magnetic stripe and the chip.
void Card(PictureCanvas& c, double left, double top, double right, double bottom);
// The card reader with a card held over it, filling the box.
void CardReader(PictureCanvas& c, double left, double top, double right, double bottom);
// A gear: teeth round a wheel with a hole.
void Gear(PictureCanvas& c, double x, double y, double radius, Rgba colour);
// A plus sign.
void Plus(PictureCanvas& c, double x, double y, double half, Rgba colour);
// The earth with its continents and a grid of meridians, filling the grid.
void Globe(PictureCanvas& c);
// A coin seen from the front.
void Coin(PictureCanvas& c, double x, double y, double radius);

}  // namespace brinsolate::imagegen
