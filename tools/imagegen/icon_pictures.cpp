// The icons of the ICON_* set: bags, books, a blank page, a dot, money, a
// skip, a window, an archive, and the online pages' icon.
#include "picture_sets.h"

namespace brinsolate::imagegen {
namespace {

using namespace vga;

// Colours of the 256-colour icons that the 16 colours lack.
constexpr Rgba kOrange{255, 153, 0}, kBanknote{0, 153, 51}, kPaleGreen{153, 255, 153}, kManila{255, 204, 51};

// A sack tied at the neck, its top flared above the cord.
void Bag(PictureCanvas& c, Rgba colour) {
    c.Disc(8, 10.6, 5.4, kBlack);
    c.Polygon({{5.8, 4.8}, {10.2, 4.8}, {12.4, 8.7}, {3.6, 8.7}}, kBlack);
    c.Polygon({{4.4, 1}, {8, 2.6}, {11.6, 1}, {10.5, 5.4}, {5.5, 5.4}}, kBlack);
    c.Disc(8, 10.6, 4.8, colour);
    c.Polygon({{6.4, 5.6}, {9.6, 5.6}, {11.6, 8.6}, {4.4, 8.6}}, colour);
    c.Polygon({{5.3, 2}, {8, 3.4}, {10.7, 2}, {9.8, 4.6}, {6.2, 4.6}}, colour);
    c.Box(6, 4.5, 10, 5.7, kBlack);  // the cord
    c.Disc(6, 9.8, 1.1, kWhite);     // the light on the cloth
}
void BagGreen(PictureCanvas& c) { Bag(c, kLime); }
void BagMagenta(PictureCanvas& c) { Bag(c, kMagenta); }
void BagOrange(PictureCanvas& c) { Bag(c, kOrange); }
void BagPurple(PictureCanvas& c) { Bag(c, kPurple); }
void BagRed(PictureCanvas& c) { Bag(c, kRed); }

// A closed book seen from the front: the cover with a label and the spine
// at the left, the pages' edge at the bottom.
void Book(PictureCanvas& c, Rgba cover, Rgba outline) {
    c.Box(3, 1, 13, 15, outline);
    c.Box(4, 2, 12, 12.5, cover);
    c.Box(5, 13, 12, 14, kWhite);
    c.Line({{5, 2}, {5, 12.5}}, 1, outline);
    c.Box(7, 4, 11, 6, kWhite);
}
void BlueBook(PictureCanvas& c) { Book(c, kBlue, kBlack); }
void RedBook(PictureCanvas& c) { Book(c, kRed, kBlack); }
void GreyBook(PictureCanvas& c) { Book(c, kSilver, kGrey); }

// A book lying open: two pages of text on the cover.
void OpenBook(PictureCanvas& c) {
    c.Polygon({{0, 3.5}, {8, 5}, {16, 3.5}, {16, 14}, {8, 15.5}, {0, 14}}, kBlue);
    c.Polygon({{1, 2}, {7.5, 3.5}, {7.5, 14}, {1, 12.5}}, kWhite);
    c.Polygon({{8.5, 3.5}, {15, 2}, {15, 12.5}, {8.5, 14}}, kWhite);
    c.Line({{8, 3.5}, {8, 14.5}}, 1, kBlack);
    for (double y : {6.5, 9.5}) {
        c.Line({{2.5, y}, {6.5, y}}, 1, kGrey);
        c.Line({{9.5, y}, {13.5, y}}, 1, kGrey);
    }
}

void BlankPage(PictureCanvas& c) { Page(c, 3, 1, 13, 15, true); }

// A round bullet with a gleam.
void Dot(PictureCanvas& c) {
    c.Disc(8, 8, 4.5, kNavy);
    c.Disc(8, 8, 3.5, kBlue);
    c.Disc(6.8, 6.8, 1.1, kWhite);
}

// A banknote with a coin in front of it.
void Money(PictureCanvas& c) {
    c.Box(0.5, 2.5, 15.5, 11, kBlack);
    c.Box(1.2, 3.2, 14.8, 10.3, kBanknote);
    c.Disc(8, 6.75, 2.4, kPaleGreen);
    c.Ring(8, 6.75, 2.4, 0.6, kGreen);
    c.Box(2.5, 4.5, 4, 9, kPaleGreen);
    Coin(c, 11.5, 12, 3.5);
}

// An arrow jumping over a dot: the dot is left out.
void Skip(PictureCanvas& c) {
    c.Box(6.5, 12, 9.5, 15, kBlack);
    c.Ring(8, 10, 5, 1.6, kBlue, 270, 360);
    c.Ring(8, 10, 5, 1.6, kBlue, 0, 80);
    c.Polygon({{10.6, 9.2}, {15.4, 9.2}, {13, 13.2}}, kBlue);
}

// A window: the frame, the title bar with its close box and the white inside.
void Window(PictureCanvas& c) {
    c.Box(0.5, 1.5, 15.5, 14.5, kBlack);
    c.Box(1.5, 2.5, 14.5, 5.5, kNavy);
    c.Box(11.5, 3.2, 13.8, 4.8, kSilver);
    c.Box(1.5, 5.5, 14.5, 13.5, kWhite);
}

// A folder of files closed by a zip fastener down its middle.
void Zip(PictureCanvas& c) {
    c.Box(1.5, 2, 14.5, 15, kBlack);
    c.Box(2.3, 2.8, 13.7, 14.2, kManila);
    c.Box(7, 2.8, 9, 14.2, kGrey);
    for (double y = 3.2; y < 10; y += 1.4) {
        c.Box(7, y, 8, y + 0.7, kSilver);
        c.Box(8, y + 0.7, 9, y + 1.4, kSilver);
    }
    c.Box(6.4, 10, 9.6, 13.5, kSilver);
    c.Frame(6.4, 10, 9.6, 13.5, 0.5, kBlack);
}

// The program's online pages: the globe with the member card before it.
void Master(PictureCanvas& c) {
    Globe(c);
    Card(c, 6, 9, 15.8, 15.5);
}

constexpr NamedDrawing kIcons[] = {
    {"ICON_BAGGREEN", BagGreen},
    {"ICON_BAGMAGENTA", BagMagenta},
    {"ICON_BAGORANGE", BagOrange},
    {"ICON_BAGPURPLE", BagPurple},
    {"ICON_BAGRED", BagRed},
    {"ICON_BLANK", BlankPage},
    {"ICON_BOOK", BlueBook},
    {"ICON_BOOKDISABLED", GreyBook},
    {"ICON_BOOKOPEN", OpenBook},
    {"ICON_BOOKRED", RedBook},
    {"ICON_DOT", Dot},
    {"ICON_MONEY", Money},
    {"ICON_SKIP", Skip},
    {"ICON_WINDOWS", Window},
    {"ICON_ZIP", Zip},
    {"MASTER_ICON", Master},
};

}  // namespace

std::span<const NamedDrawing> IconDrawings() { return kIcons; }

}  // namespace brinsolate::imagegen
