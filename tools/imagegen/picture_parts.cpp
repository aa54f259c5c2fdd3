/*
 * Builds picture parts from the canvas's primitives on the 16 x 16 unit grid. Some parts take
 * their bounds or centre as arguments and scale with them; others draw at fixed grid positions and
 * fill most of the grid. Because each call paints over the earlier ones, every part draws its
 * large shapes first and its outlines and details last. CardReader maps a 16-unit layout of its
 * own into the given box and reuses Card, and Exit reuses Arrow.
 */
#include "picture_parts.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace brinsolate::imagegen {

using namespace vga;

void Page(PictureCanvas& c, double left, double top, double right, double bottom, bool blank) {
    // The fold is a third of the width. Page(2, 1, 14, 15) cuts a 4-unit corner and, below it,
    // draws text lines at y 6.5, 8.5, 10.5 and 12.5 from x 4 to 12.
    const double fold = (right - left) / 3;
    c.Polygon({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}, kWhite);
    // Repeating the first point closes the outline.
    c.Line({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}, {left, top}}, 1,
           kBlack);
    c.Line({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}, 1, kBlack);
    if (blank) return;
    for (double y = top + fold + 1.5; y < bottom - 1.5; y += 2) c.Line({{left + 2, y}, {right - 2, y}}, 1, kGrey);
}

void Magnifier(PictureCanvas& c, double x, double y, double radius, Rgba lens) {
    const double reach = radius * 0.7;
    // The handle starts 0.7 radius along each axis, about on the rim. It is drawn before the lens
    // so that the disc covers its inner end.
    c.Line({{x + reach, y + reach}, {x + radius * 1.9, y + radius * 1.9}}, radius * 0.55, kMaroon);
    c.Disc(x, y, radius, lens);
    c.Ring(x, y, radius, 1.4, kBlack);
}

void Printer(PictureCanvas& c) {
    c.Box(4, 1, 12, 6, kWhite);
    c.Frame(4, 1, 12, 6, 1, kBlack);
    c.Box(1, 6, 15, 12, kSilver);
    c.Frame(1, 6, 15, 12, 1, kBlack);
    c.Box(12, 7.5, 13.5, 9, kLime);
    // The printed sheet comes after the body, so it lies over the body's lower part.
    c.Box(3.5, 10, 12.5, 15, kWhite);
    c.Frame(3.5, 10, 12.5, 15, 1, kBlack);
    c.Line({{5, 12.5}, {11, 12.5}}, 1, kGrey);
}

void Diskette(PictureCanvas& c) {
    c.Polygon({{1, 1}, {13, 1}, {15, 3}, {15, 15}, {1, 15}}, kNavy);
    c.Box(3.5, 1, 12.5, 7, kWhite);
    c.Line({{5, 3}, {11, 3}}, 1, kGrey);
    c.Line({{5, 5}, {11, 5}}, 1, kGrey);
    c.Box(4, 10, 12, 15, kSilver);
    c.Box(9, 11, 11, 14, kNavy);
}

void Exit(PictureCanvas& c) {
    c.Box(2, 1, 10, 15, kMaroon);
    c.Frame(2, 1, 10, 15, 1, kBlack);
    c.Disc(8, 8.5, 0.8, kYellow);
    // Drawn last, so the arrow passes over the door's right edge at x 10.
    Arrow(c, 7, 8, 15.5, 8, 2, kGreen);
}

void Arrow(PictureCanvas& c, double x0, double y0, double x1, double y1, double thickness, Rgba colour) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    // The head is 2.2 times the stroke thickness long and as wide on each side. For (0, 0) to (10,
    // 0) at thickness 2, the base is at (5.6, 0) and the other two corners are at (5.6, 4.4) and
    // (5.6, -4.4).
    const double head = thickness * 2.2;
    const double bx = x1 - ux * head, by = y1 - uy * head;  // the head's base
    c.Line({{x0, y0}, {bx, by}}, thickness, colour);
    // (-uy, ux) is perpendicular to the shaft, so the two base corners lie across it, one on each
    // side.
    c.Polygon({{x1, y1}, {bx - uy * head, by + ux * head}, {bx + uy * head, by - ux * head}}, colour);
}

void Cross(PictureCanvas& c, double left, double top, double right, double bottom, double thickness, Rgba colour) {
    c.Line({{left, top}, {right, bottom}}, thickness, colour);
    c.Line({{left, bottom}, {right, top}}, thickness, colour);
}

void Clock(PictureCanvas& c, double x, double y, double radius) {
    c.Disc(x, y, radius, kWhite);
    c.Ring(x, y, radius, 1.3, kNavy);
    // One hand points up to 0.65 radius and the other to the lower right; they join at the centre.
    c.Line({{x, y - radius * 0.65}, {x, y}, {x + radius * 0.5, y + radius * 0.3}}, 1.2, kBlack);
}

void RoundedBox(PictureCanvas& c, double left, double top, double right, double bottom, double radius, Rgba colour) {
    // Two overlapping boxes form a cross, and the four corner discs round it off.
    c.Box(left + radius, top, right - radius, bottom, colour);
    c.Box(left, top + radius, right, bottom - radius, colour);
    for (const auto& [x, y] : {std::pair{left + radius, top + radius},
                               {right - radius, top + radius},
                               {left + radius, bottom - radius},
                               {right - radius, bottom - radius}})
        c.Disc(x, y, radius, colour);
}

void Card(PictureCanvas& c, double left, double top, double right, double bottom) {
    const double h = bottom - top, w = right - left;
    // The corners are rounded by a sixth of the height, and the stripe spans 18 to 36 percent of
    // it.
    RoundedBox(c, left, top, right, bottom, h / 6, kBlue);
    c.Box(left, top + h * 0.18, right, top + h * 0.36, kBlack);
    c.Box(left + w * 0.12, top + h * 0.5, left + w * 0.34, top + h * 0.78, kYellow);
    c.Line({{left + w * 0.45, top + h * 0.7}, {right - w * 0.12, top + h * 0.7}}, h * 0.08, kWhite);
}

void CardReader(PictureCanvas& c, double left, double top, double right, double bottom) {
    // sx and sy are a sixteenth of the box, so x(15) and y(15) land a sixteenth short of the right
    // and bottom edges.
    const double sx = (right - left) / 16, sy = (bottom - top) / 16;
    const auto x = [&](double units) { return left + units * sx; };
    const auto y = [&](double units) { return top + units * sy; };
    c.Box(x(1), y(9), x(15), y(15), kGrey);
    // The frame thickness scales with the box height, so the reader keeps its look at any box
    // size.
    c.Frame(x(1), y(9), x(15), y(15), 0.5 * sy, kBlack);
    c.Box(x(3), y(11), x(6), y(12.5), kLime);
    Card(c, x(3), y(1), x(13), y(7.5));
}

void Gear(PictureCanvas& c, double x, double y, double radius, Rgba colour) {
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double angle = tooth * std::numbers::pi / 4;
        // Eight strokes 45 degrees apart, measured clockwise from straight up, form the teeth. The
        // wheel disc drawn next covers their inner parts.
        c.Line({{x, y}, {x + std::sin(angle) * radius, y - std::cos(angle) * radius}}, radius * 0.45, colour);
    }
    c.Disc(x, y, radius * 0.72, colour);
    c.Disc(x, y, radius * 0.3, kSilver);
}

void Plus(PictureCanvas& c, double x, double y, double half, Rgba colour) {
    c.Line({{x - half, y}, {x + half, y}}, half * 0.7, colour);
    c.Line({{x, y - half}, {x, y + half}}, half * 0.7, colour);
}

void Globe(PictureCanvas& c) {
    c.Disc(8, 8, 7, kBlue);
    c.Polygon({{4, 4}, {8, 3}, {9, 7}, {6, 9}, {4, 7}}, kGreen);
    c.Polygon({{10, 9}, {13, 8}, {12, 13}, {10, 12}}, kGreen);
    c.Ring(8, 8, 7, 1, kNavy);
    // The equator and the central meridian are drawn after the continents and the rim, so they
    // cross over them.
    c.Line({{1, 8}, {15, 8}}, 0.5, kNavy);
    c.Line({{8, 1}, {8, 15}}, 0.5, kNavy);
}

void Coin(PictureCanvas& c, double x, double y, double radius) {
    c.Disc(x, y, radius, kYellow);
    // The rim ring is a fifth of the radius thick, and a thinner ring sits at 0.55 radius.
    c.Ring(x, y, radius, radius * 0.2, kOlive);
    c.Ring(x, y, radius * 0.55, radius * 0.12, kOlive);
}

}  // namespace brinsolate::imagegen
