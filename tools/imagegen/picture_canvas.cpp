/*
 * Rasterises shapes given in grid units onto a row-major pixel buffer. The constructor fixes how
 * many pixels make one unit and where the centred square grid begins. Centre maps a pixel's centre
 * back to grid units, and Fill tests every pixel's centre with a shape's predicate and overwrites
 * it with one colour. Each public shape only builds such a predicate, so later shapes paint over
 * earlier ones and the order of calls decides what lies on top.
 */
#include "picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brinsolate::imagegen {
namespace {

constexpr double kGrid = 16;

// Projects p onto the segment's line and clamps the parameter t to [0, 1], so a point beyond
// either end is measured to that end; a zero-length segment is measured to a.
double DistanceToSegment(PictureCanvas::Point p, PictureCanvas::Point a, PictureCanvas::Point b) {
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double length = dx * dx + dy * dy;
    double t = length == 0 ? 0 : ((p.first - a.first) * dx + (p.second - a.second) * dy) / length;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

}  // namespace

// For a 24 x 16 picture the grid square is 16 pixels, so unit_ is 1, left_ is 4 and top_ is 0, and
// grid x runs from -4 to 20 across the picture.
PictureCanvas::PictureCanvas(int width, int height, Rgba background)
    : width_(width),
      height_(height),
      unit_(std::min(width, height) / kGrid),
      left_((width - std::min(width, height)) / 2.0),
      top_((height - std::min(width, height)) / 2.0),
      pixels_(size_t(width) * size_t(height), background) {}

PictureCanvas::Point PictureCanvas::Centre(int x, int y) const {
    return {(x + 0.5 - left_) / unit_, (y + 0.5 - top_) / unit_};
}

template <class Inside>
void PictureCanvas::Fill(const Inside& inside, Rgba colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (inside(Centre(x, y))) pixels_[size_t(y) * width_ + x] = colour;
}

void PictureCanvas::Box(double left, double top, double right, double bottom, Rgba colour) {
    Fill([&](Point p) { return p.first >= left && p.first < right && p.second >= top && p.second < bottom; }, colour);
}

void PictureCanvas::Frame(double left, double top, double right, double bottom, double thickness, Rgba colour) {
    // Never thinner than one pixel, so every side shows at any size; the four bands overlap at the
    // corners.
    const double t = std::max(thickness, 1 / unit_);
    Box(left, top, right, top + t, colour);
    Box(left, bottom - t, right, bottom, colour);
    Box(left, top, left + t, bottom, colour);
    Box(right - t, top, right, bottom, colour);
}

void PictureCanvas::Line(std::initializer_list<Point> points, double thickness, Rgba colour) {
    // Half a pixel's diagonal at least, so a thin stroke has no gaps.
    const double reach = std::max(thickness / 2, 0.71 / unit_);
    const std::vector<Point> path(points);
    Fill(
        [&](Point p) {
            for (size_t i = 0; i + 1 < path.size(); ++i)
                if (DistanceToSegment(p, path[i], path[i + 1]) <= reach) return true;
            // A single point draws a dot of radius reach; an empty list draws nothing.
            return path.size() == 1 && std::hypot(p.first - path[0].first, p.second - path[0].second) <= reach;
        },
        colour);
}

void PictureCanvas::Disc(double x, double y, double radius, Rgba colour) {
    Fill([&](Point p) { return std::hypot(p.first - x, p.second - y) <= radius; }, colour);
}

void PictureCanvas::Ring(double x, double y, double radius, double thickness, Rgba colour, double fromDegrees,
                         double toDegrees) {
    const double half = std::max(thickness / 2, 0.5 / unit_);
    Fill(
        [&](Point p) {
            const double dx = p.first - x, dy = p.second - y;
            if (std::abs(std::hypot(dx, dy) - radius) > half) return false;
            // Angles run clockwise from straight up because y grows downwards: a point to the
            // right gives atan2(1, 0) = 90, one below gives 180, and one to the left gives -90,
            // which becomes 270.
            double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
            if (degrees < 0) degrees += 360;
            return degrees >= fromDegrees && degrees <= toDegrees;
        },
        colour);
}

void PictureCanvas::Polygon(std::initializer_list<Point> points, Rgba colour) {
    const std::vector<Point> corners(points);
    Fill(
        [&](Point p) {
            bool inside = false;  // even-odd rule
            for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const auto [xi, yi] = corners[i];
                const auto [xj, yj] = corners[j];
                // Counts crossings of a ray going right from p. The unequal-sides test skips
                // horizontal edges, so the division never meets yj equal to yi.
                if ((yi > p.second) != (yj > p.second) && p.first < (xj - xi) * (p.second - yi) / (yj - yi) + xi)
                    inside = !inside;
            }
            return inside;
        },
        colour);
}

}  // namespace brinsolate::imagegen
