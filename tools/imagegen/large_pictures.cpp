// The pictures larger than a glyph. The splash, the about box and the card
// index fill their whole picture, reaching past the square grid.
#include "picture_sets.h"

namespace brinsolate::imagegen {
namespace {

using namespace vga;

constexpr Rgba kGold{230, 180, 40}, kLightGold{250, 215, 90}, kNight{0, 51, 102}, kDusk{0, 102, 153},
    kLineGreen{0, 185, 0}, kChatGreen{37, 211, 102};

void Everywhere(PictureCanvas& c, Rgba colour) {
    c.Box(c.LeftEdge(), c.TopEdge(), c.RightEdge(), c.BottomEdge(), colour);
}

// The login's picture: a closed padlock on a tile of its own, so it looks
// the same on any dialog face.
void Padlock(PictureCanvas& c) {
    Everywhere(c, kDusk);
    for (const auto& [thickness, colour] : {std::pair{2.8, kBlack}, {1.6, kSilver}}) {
        c.Ring(8, 6.5, 3.7, thickness, colour, 270, 360);
        c.Ring(8, 6.5, 3.7, thickness, colour, 0, 90);
        c.Line({{4.3, 6.5}, {4.3, 8}}, thickness, colour);
        c.Line({{11.7, 6.5}, {11.7, 8}}, thickness, colour);
    }
    RoundedBox(c, 2.5, 7.5, 13.5, 15.3, 1, kBlack);
    RoundedBox(c, 3.1, 8.1, 12.9, 14.7, 0.6, kGold);
    c.Box(3.7, 8.1, 12.3, 9.1, kLightGold);
    c.Disc(8, 10.9, 1.2, kBlack);
    c.Polygon({{7.3, 11.2}, {8.7, 11.2}, {9.1, 13.4}, {6.9, 13.4}}, kBlack);
}

// A light bulb: the glass with its filament, the screw base.
void LightBulb(PictureCanvas& c) {
    c.Disc(8, 6.2, 5.3, kBlack);
    c.Polygon({{4.2, 9.2}, {11.8, 9.2}, {10.8, 12.4}, {5.2, 12.4}}, kBlack);
    c.Disc(8, 6.2, 4.6, kYellow);
    c.Polygon({{4.9, 9.4}, {11.1, 9.4}, {10.2, 12}, {5.8, 12}}, kYellow);
    c.Line({{6.6, 11.5}, {6.6, 7.5}, {7.3, 6.3}, {8, 7.5}, {8.7, 6.3}, {9.4, 7.5}, {9.4, 11.5}}, 0.5, kOlive);
    c.Disc(6, 4.3, 1, kWhite);
    c.Box(5.6, 12, 10.4, 14.4, kGrey);
    for (double y : {12.8, 13.6}) c.Line({{5.6, y}, {10.4, y}}, 0.4, kBlack);
    c.Box(7, 14.4, 9, 15.4, kBlack);
}

// A card index: cards with coloured tabs, one before the other, down the
// whole picture.
void CardIndex(PictureCanvas& c) {
    Everywhere(c, kNight);
    static constexpr Rgba kTabs[] = {kRed, kLime, kYellow, kCyan};
    for (int i = 0; c.TopEdge() + 0.8 + i * 5.3 + 6.6 < c.BottomEdge(); ++i) {
        const double top = c.TopEdge() + 0.8 + i * 5.3, tab = 2.5 + (i % 3) * 3.8;
        c.Box(tab, top, tab + 3.4, top + 1.6, kTabs[i % 4]);
        c.Frame(tab, top, tab + 3.4, top + 1.6, 0.3, kBlack);
        c.Box(1.5, top + 1.4, 14.5, top + 6.6, kWhite);
        c.Frame(1.5, top + 1.4, 14.5, top + 6.6, 0.3, kBlack);
        for (double y : {3.0, 4.5}) c.Line({{3, top + y}, {12.5, top + y}}, 0.4, kGrey);
    }
}

// The LINE messenger: its name in a speech bubble on a green square.
void LineLogo(PictureCanvas& c) {
    RoundedBox(c, 0.5, 0.5, 15.5, 15.5, 3.5, kLineGreen);
    RoundedBox(c, 2, 3, 14, 11.8, 3.5, kWhite);
    c.Polygon({{5, 11}, {8, 11.5}, {4.3, 14}}, kWhite);
    constexpr double kStroke = 0.8;
    c.Line({{3.9, 5.3}, {3.9, 9.5}, {5.5, 9.5}}, kStroke, kLineGreen);                  // L
    c.Line({{6.6, 5.3}, {6.6, 9.5}}, kStroke, kLineGreen);                              // I
    c.Line({{7.8, 9.5}, {7.8, 5.3}, {10, 9.5}, {10, 5.3}}, kStroke, kLineGreen);        // N
    c.Line({{12.6, 5.3}, {11.2, 5.3}, {11.2, 9.5}, {12.6, 9.5}}, kStroke, kLineGreen);  // E
    c.Line({{11.2, 7.4}, {12.4, 7.4}}, kStroke, kLineGreen);
}

// WhatsApp: a telephone in a round speech bubble on a green square.
void ChatLogo(PictureCanvas& c) {
    RoundedBox(c, 0.5, 0.5, 15.5, 15.5, 3.5, kChatGreen);
    c.Disc(8.3, 7.7, 5.6, kWhite);
    c.Polygon({{2.8, 14}, {4, 10}, {6.5, 12.6}}, kWhite);
    c.Disc(8.3, 7.7, 4.6, kChatGreen);
    c.Line({{6.3, 5.4}, {6.1, 7}, {7.2, 8.8}, {8.9, 9.9}, {10.5, 10}}, 1.2, kWhite);
    c.Disc(6.5, 5.3, 0.9, kWhite);
    c.Disc(10.5, 9.8, 0.9, kWhite);
}

// The start: a member card and the card reader at the counter.
void Splash(PictureCanvas& c) {
    Everywhere(c, kNight);
    c.Box(c.LeftEdge(), 12, c.RightEdge(), c.BottomEdge(), kDusk);
    Card(c, -4, 2.5, 9, 10.5);
    CardReader(c, 10.5, 0.5, 21, 15.5);
    for (double x : {-2.5, 0.5, 3.5}) Coin(c, x, 13.8, 1.4);
}

// The about box: the member card over a row of coins.
void About(PictureCanvas& c) {
    Everywhere(c, kNight);
    c.Box(c.LeftEdge(), 11, c.RightEdge(), c.BottomEdge(), kDusk);
    Card(c, 1.5, 1, 14.5, 9);
    for (double x : {3.5, 8.0, 12.5}) Coin(c, x, 13.5, 2);
}

constexpr NamedDrawing kLarge[] = {
    {"SECURITY", Padlock},      {"LIGHTBULB", LightBulb}, {"INDEXES", CardIndex}, {"BMP_LINEMSG", LineLogo},
    {"BMP_WHATSAPP", ChatLogo}, {"SPLASH_BMP", Splash},   {"ABOUT", About},
};

}  // namespace

std::span<const NamedDrawing> LargeDrawings() { return kLarge; }

}  // namespace brinsolate::imagegen
