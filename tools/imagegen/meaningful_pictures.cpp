/*
 * Draws a picture by its name. Three name-to-function tables (the glyphs here plus the icon and
 * large sets) are merged once into a single lookup map, and DrawMeaning runs the matching function
 * on a caller's canvas. The shapes are laid out in coordinates of about 0 to 16, built from canvas
 * primitives and shared parts such as Page, Magnifier and Diskette. TurnGrey recolours a canvas
 * that has already been drawn to make its disabled form.
 */
#include "meaningful_pictures.h"

#include <map>

#include "picture_parts.h"
#include "picture_sets.h"

namespace brinsolate::imagegen {
namespace {

using namespace vga;

// --- Parts of the glyphs alone --------------------------------------------

// A triangle pointing right (or left), with a bar at its tip for the
// last (first) of a series.
void Go(PictureCanvas& c, bool forward, bool toTheEnd) {
    // Forward points from x 4 to a tip at 13; backward mirrors this to run from 12 to 3.
    const double tip = forward ? 13 : 3, back = forward ? 4 : 12;
    // With the end bar the triangle moves 1.5 away from it: forward tip 11.5 before a bar at
    // 12.5–14.5, backward tip 4.5 after a bar at 1.5–3.5.
    const double shift = toTheEnd ? (forward ? -1.5 : 1.5) : 0;
    c.Polygon({{back + shift, 3}, {tip + shift, 8}, {back + shift, 13}}, kBlue);
    // The outline repeats the first point so the triangle's edge is closed.
    c.Line({{back + shift, 3}, {tip + shift, 8}, {back + shift, 13}, {back + shift, 3}}, 1, kNavy);
    if (toTheEnd) c.Box(forward ? 12.5 : 1.5, 3, forward ? 14.5 : 3.5, 13, kNavy);
}

// A question mark.
void QuestionMark(PictureCanvas& c, Rgba colour) {
    // The hook is drawn as two arcs meeting at angle 0, from 270 to 360 and from 0 to 135.
    c.Ring(8, 5.5, 3, 2, colour, 270, 360);
    c.Ring(8, 5.5, 3, 2, colour, 0, 135);
    // The stem starts at the hook's open end and drops toward the dot below.
    c.Line({{10.1, 7.6}, {8, 9.2}, {8, 10.5}}, 2, colour);
    c.Disc(8, 13.3, 1.2, colour);
}

// A list of three lines with bullets.
void List(PictureCanvas& c) {
    // Three rows at y 3, 7 and 11, each a 2-high bullet with a 1-high line centred beside it.
    for (double y : {3.0, 7.0, 11.0}) {
        c.Box(1, y, 3, y + 2, kNavy);
        c.Box(4.5, y + 0.5, 11, y + 1.5, kBlack);
    }
}

// --- The pictures ----------------------------------------------------------

void Add2List(PictureCanvas& c) {
    List(c);
    Plus(c, 12, 11.5, 3.5, kGreen);
}
void Backup(PictureCanvas& c) {
    Diskette(c);
    // The arrow runs from y 1 down to 9.5, into the diskette; Restore swaps the ends so it points
    // out.
    Arrow(c, 8, 1, 8, 9.5, 2, kLime);
}
void Restore(PictureCanvas& c) {
    Diskette(c);
    Arrow(c, 8, 9.5, 8, 0.5, 2, kLime);
}
void Calculator(PictureCanvas& c) {
    c.Box(3, 0.5, 13, 15.5, kGrey);
    c.Frame(3, 0.5, 13, 15.5, 1, kBlack);
    c.Box(4.5, 2, 11.5, 5, kLime);
    for (double y : {7.0, 10.0, 13.0})
        for (double x : {5.0, 8.0, 11.0}) c.Box(x - 0.9, y - 0.9, x + 0.9, y + 0.9, x == 11 ? kRed : kWhite);
}
void Cancel(PictureCanvas& c) {
    c.Ring(8, 8, 6, 2.2, kRed);
    c.Line({{4, 12}, {12, 4}}, 2.2, kRed);
}
void ClearHistory(PictureCanvas& c) {
    Clock(c, 7, 7, 6);
    // The red cross sits over the clock's lower right.
    Cross(c, 10, 10, 15, 15, 1.8, kRed);
}
void CursorDown(PictureCanvas& c) { Arrow(c, 8, 1, 8, 15, 3, kBlue); }
void Delete(PictureCanvas& c) { Cross(c, 3, 3, 13, 13, 2.6, kRed); }
void Document(PictureCanvas& c) { Page(c, 3, 1, 13, 15); }
void Edit(PictureCanvas& c) {
    Page(c, 1, 1, 11, 15);
    c.Line({{14.5, 3.5}, {7, 11}}, 2.4, kYellow);
    c.Polygon({{7.9, 12}, {6, 10.1}, {5, 13}}, kBlack);
}
void Find(PictureCanvas& c) { Magnifier(c, 6.5, 6.5, 4.8); }
void FindStop(PictureCanvas& c) {
    Magnifier(c, 6, 6, 4.5);
    c.Box(10, 10, 15.5, 15.5, kRed);
    c.Box(11.5, 12.2, 14, 13.3, kWhite);
}
void GoNext(PictureCanvas& c) { Go(c, true, false); }
void GoLast(PictureCanvas& c) { Go(c, true, true); }
void GoPrevious(PictureCanvas& c) { Go(c, false, false); }
void GoFirst(PictureCanvas& c) { Go(c, false, true); }
void ClearField(PictureCanvas& c) {  // an entry field with a cross
    c.Box(0.5, 4, 15.5, 12, kWhite);
    c.Frame(0.5, 4, 15.5, 12, 1, kBlack);
    c.Line({{2.5, 6}, {2.5, 10}}, 1, kBlack);
    Cross(c, 6, 5.5, 11, 10.5, 1.8, kRed);
}
void Help(PictureCanvas& c) {
    c.Disc(8, 8, 7.5, kBlue);
    QuestionMark(c, kWhite);
}
void History(PictureCanvas& c) {
    Clock(c, 8, 8, 7);
    Arrow(c, 2.5, 12.5, 1, 9, 1.2, kGreen);
}
void Link(PictureCanvas& c) {
    c.Ring(5.5, 10.5, 3.6, 1.8, kNavy);
    c.Ring(10.5, 5.5, 3.6, 1.8, kTeal);
    c.Line({{6, 10}, {10, 6}}, 1.8, kBlack);
}
void New(PictureCanvas& c) {
    Page(c, 2, 2, 13, 15.5, true);
    // An eight-pointed star at the page's top right corner.
    c.Polygon({{12.5, 0}, {13.5, 2.5}, {16, 3.5}, {13.5, 4.5}, {12.5, 7}, {11.5, 4.5}, {9, 3.5}, {11.5, 2.5}}, kYellow);
}
void Ok(PictureCanvas& c) { c.Line({{2, 8.5}, {6, 12.5}, {14, 3.5}}, 2.8, kGreen); }
void Other(PictureCanvas& c) {
    for (double x : {3.0, 8.0, 13.0}) c.Disc(x, 8, 1.7, kBlack);
}
void Preview(PictureCanvas& c) {
    Page(c, 1, 1, 11, 15);
    Magnifier(c, 10, 9, 3.2);
}
void Print(PictureCanvas& c) { Printer(c); }
void PrintSetup(PictureCanvas& c) {
    Printer(c);
    Gear(c, 12.5, 12.5, 3.4, kNavy);
}
void Process(PictureCanvas& c) { Gear(c, 8, 8, 7, kTeal); }
void Refresh(PictureCanvas& c) {
    // The ring leaves a 60-degree gap between 330 and 30, and the arrowhead drawn next sits at the
    // top.
    c.Ring(8, 8, 5.5, 2, kGreen, 30, 330);
    c.Polygon({{7.5, 0}, {7.5, 5.5}, {11.5, 2.75}}, kGreen);
}
void Report(PictureCanvas& c) {
    Page(c, 2, 1, 14, 15, true);
    c.Box(4, 9, 6, 13, kRed);
    c.Box(7, 6, 9, 13, kBlue);
    c.Box(10, 8, 12, 13, kGreen);
}
void Return(PictureCanvas& c) {
    c.Line({{13, 2}, {13, 10}, {5, 10}}, 2.2, kGreen);
    c.Polygon({{1, 10}, {6, 5.5}, {6, 14.5}}, kGreen);
}
void Save(PictureCanvas& c) { Diskette(c); }
void Scan(PictureCanvas& c) {  // a card held to the reader
    Card(c, 0.5, 6, 11, 13.5);
    // Two quarter arcs of radius 2.5 and 4.5 about (11, 5).
    for (double r : {2.5, 4.5}) c.Ring(11, 5, r, 1, kNavy, 0, 90);
}
void Select(PictureCanvas& c) {  // the pointer
    c.Polygon({{4, 1}, {4, 14}, {7, 11}, {9.5, 15.5}, {11.5, 14.5}, {9, 10}, {13, 10}}, kWhite);
    c.Line({{4, 1}, {4, 14}, {7, 11}, {9.5, 15.5}, {11.5, 14.5}, {9, 10}, {13, 10}, {4, 1}}, 1, kBlack);
}
void SendMail(PictureCanvas& c) {
    c.Box(1, 3, 15, 13, kWhite);
    c.Frame(1, 3, 15, 13, 1, kBlack);
    c.Line({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}, 1, kBlack);
}
void Start(PictureCanvas& c) { Arrow(c, 1, 8, 15, 8, 3.2, kGreen); }
void User(PictureCanvas& c) {
    c.Disc(8, 4.5, 3.5, kOlive);
    // The body is a disc centred at y 16, so it reaches past the bottom edge.
    c.Disc(8, 16, 7, kNavy);
}
void Zoom(PictureCanvas& c) {
    Magnifier(c, 6.5, 6.5, 5);
    c.Box(4.5, 4.5, 8.5, 8.5, kWhite);
    c.Frame(4.5, 4.5, 8.5, 8.5, 1, kBlack);
}
void ZoomIn(PictureCanvas& c) {
    Magnifier(c, 6.5, 6.5, 5);
    Plus(c, 6.5, 6.5, 2.8, kBlack);
}
void ZoomOut(PictureCanvas& c) {
    Magnifier(c, 6.5, 6.5, 5);
    c.Line({{3.7, 6.5}, {9.3, 6.5}}, 2, kBlack);
}
void Checked(PictureCanvas& c) { c.Line({{3, 8.5}, {6.5, 12}, {13, 4}}, 2.2, kBlack); }
void Reader(PictureCanvas& c) { CardReader(c, 0, 0, 16, 16); }
void MemberCard(PictureCanvas& c) { Card(c, 0.5, 3, 15.5, 13); }
void Error(PictureCanvas& c) {
    c.Disc(8, 8, 7.5, kRed);
    Cross(c, 5, 5, 11, 11, 2, kWhite);
}
void SortUp(PictureCanvas& c) { c.Polygon({{8, 4}, {13, 12}, {3, 12}}, kGrey); }
void SortDown(PictureCanvas& c) { c.Polygon({{3, 4}, {13, 4}, {8, 12}}, kGrey); }

// Several names share one function, for example BMPSAVE and DISKETTE both draw Save, and BMPCANCEL
// and ICON_CANCEL both draw Cancel. Exit and Globe come from the shared parts.
constexpr NamedDrawing kGlyphs[] = {
    {"BMPADD2LIST", Add2List},
    {"BMPBACKUP", Backup},
    {"BMPCALCULATE", Calculator},
    {"BMPCANCEL", Cancel},
    {"BMPCLEARHISTORY", ClearHistory},
    {"BMPCLOSE", Exit},
    {"BMPCURSORDOWN", CursorDown},
    {"BMPDELETE", Delete},
    {"BMPDOCUMENT", Document},
    {"BMPEDIT", Edit},
    {"BMPFIND", Find},
    {"BMPFINDSTOP", FindStop},
    {"BMPGLOBALENTRY", Globe},
    {"BMPGONEXT", GoNext},
    {"BMPGONEXT2", GoLast},
    {"BMPGOPREVIOUS", GoPrevious},
    {"BMPGOPREVIOUS2", GoFirst},
    {"BMPHAPUSSLE", ClearField},
    {"BMPHELP", Help},
    {"BMPHISTORY", History},
    {"BMPLINK", Link},
    {"BMPNEW", New},
    {"BMPOK", Ok},
    {"BMPOTHER", Other},
    {"BMPPREVIEW", Preview},
    {"BMPPRINT", Print},
    {"BMPPRINTSETUP", PrintSetup},
    {"BMPPROCESS", Process},
    {"BMPREFRESH", Refresh},
    {"BMPREPORT", Report},
    {"BMPRESTORE", Restore},
    {"BMPRETURN", Return},
    {"BMPSAVE", Save},
    {"BMPSCAN", Scan},
    {"BMPSELECT", Select},
    {"BMPSENDMAIL", SendMail},
    {"BMPSTART", Start},
    {"BMPUSER", User},
    {"BMPZOOM", Zoom},
    {"BMPZOOMIN", ZoomIn},
    {"BMPZOOMOUT", ZoomOut},
    // Pictures beside the glyphs that say what they are.
    {"CHECKED", Checked},
    {"DISKETTE", Save},
    {"BMPACR120", Reader},
    {"APP_ICON", MemberCard},
    {"ICON_CANCEL", Cancel},
    {"ICON_CONFIRM", Ok},
    {"ICON_ERROR", Error},
    {"ICON_PRINT", Print},
    {"ICON_REPORT", Report},
    {"ICON_SETUP", Process},
    {"ICON_UP", SortUp},
    {"ICON_DOWN", SortDown},
    // The receipt window's image buttons, which show no caption.
    {"CLOSEBUTTON", Exit},
    {"PRINTBUTTON", Print},
    {"PRINTSETUPBUTTON", PrintSetup},
};

// The map is built on first call and kept; its keys view the names in the constexpr tables.
// emplace keeps the first entry for a repeated name, so a glyph wins over an icon and an icon over
// a large picture.
const std::map<std::string_view, Drawing, std::less<>>& Drawings() {
    static const auto drawings = [] {
        std::map<std::string_view, Drawing, std::less<>> all;
        for (const std::span<const NamedDrawing> set :
             {std::span<const NamedDrawing>(kGlyphs), IconDrawings(), LargeDrawings()})
            for (const NamedDrawing& drawing : set) all.emplace(drawing.name, drawing.draw);
        return all;
    }();
    return drawings;
}

// Light enough to turn white in the grey form.
bool IsLight(Rgba colour) { return colour.r * 299 + colour.g * 587 + colour.b * 114 >= 160 * 1000; }

}  // namespace

// An unknown name returns false and leaves the canvas untouched.
bool DrawMeaning(std::string_view name, PictureCanvas& canvas) {
    const auto drawing = Drawings().find(name);
    if (drawing == Drawings().end()) return false;
    drawing->second(canvas);
    return true;
}

// A pixel counts as light when 299r+587g+114b reaches 160000, a luma of at least 160. For example,
// (255, 153, 0) gives 76245+89811 = 166056, so it turns white; (255, 0, 0) gives 76245, so it
// turns grey.
void TurnGrey(PictureCanvas& canvas, Rgba background) {
    // Only pixels exactly equal to the background are kept, so the background colour must not
    // appear inside the picture.
    for (Rgba& pixel : canvas.Pixels())
        if (!(pixel == background)) pixel = IsLight(pixel) ? kWhite : kGrey;
}

}  // namespace brinsolate::imagegen
