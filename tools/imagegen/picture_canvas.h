// A small raster to draw pictures on, in the 16 colours every 4-bit Windows
// bitmap has. Shapes are laid out on a grid of 16 x 16 units that fills the
// middle square of the picture, so one drawing serves every size; a pixel
// belongs to a shape when its centre lies inside it (no blending, which 16
// colours could not show anyway).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace brinsolate::imagegen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// The 16 colours of a 4-bit Windows bitmap, in their usual order.
namespace vga {
inline constexpr Rgba kBlack{0, 0, 0}, kMaroon{128, 0, 0}, kGreen{0, 128, 0}, kOlive{128, 128, 0}, kNavy{0, 0, 128},
    kPurple{128, 0, 128}, kTeal{0, 128, 128}, kSilver{192, 192, 192}, kGrey{128, 128, 128}, kRed{255, 0, 0},
    kLime{0, 255, 0}, kYellow{255, 255, 0}, kBlue{0, 0, 255}, kMagenta{255, 0, 255}, kCyan{0, 255, 255},
    kWhite{255, 255, 255};
inline constexpr std::array<Rgba, 16> kAll = {kBlack, kMaroon, kGreen, kOlive,  kNavy, kPurple,  kTeal, kSilver,
                                              kGrey,  kRed,    kLime,  kYellow, kBlue, kMagenta, kCyan, kWhite};
}  // namespace vga

class PictureCanvas {
public:
    using Point = std::pair<double, double>;  // in grid units, (0, 0) at the top left

    PictureCanvas(int width, int height, Rgba background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels top row first.
    const std::vector<Rgba>& Pixels() const { return pixels_; }
    std::vector<Rgba>& Pixels() { return pixels_; }
    // The picture's edges in grid units: a picture wider (taller) than
    // square reaches left and right (above and below) of the grid.
    double LeftEdge() const { return -left_ / unit_; }
    double RightEdge() const { return (width_ - left_) / unit_; }
    double TopEdge() const { return -top_ / unit_; }
    double BottomEdge() const { return (height_ - top_) / unit_; }

    void Box(double left, double top, double right, double bottom, Rgba colour);
    // A box's outline, `thickness` units wide inside it.
    void Frame(double left, double top, double right, double bottom, double thickness, Rgba colour);
    // A stroke along the points; at least one pixel wide.
    void Line(std::initializer_list<Point> points, double thickness, Rgba colour);
    void Disc(double x, double y, double radius, Rgba colour);
    // A ring, or the part of it from `fromDegrees` to `toDegrees` (clockwise
    // from twelve o'clock).
    void Ring(double x, double y, double radius, double thickness, Rgba colour, double fromDegrees = 0,
              double toDegrees = 360);
    void Polygon(std::initializer_list<Point> points, Rgba colour);

private:
    // Grid units of the pixel (x, y)'s centre.
    Point Centre(int x, int y) const;
    template <class Inside>
    void Fill(const Inside& inside, Rgba colour);

    int width_, height_;
    double unit_, left_, top_;  // pixels per unit; the grid's top left in pixels
    std::vector<Rgba> pixels_;
};

}  // namespace brinsolate::imagegen
