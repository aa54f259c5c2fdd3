#include "meaningful_pictures.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace brinsolate::imagegen {
namespace {

using namespace vga;
using Drawing = void (*)(PictureCanvas&);

// --- Parts several pictures share (grid units: 16 x 16) ---------------------

// A sheet of paper with a folded corner and, unless `blank`, lines of text.
void Page(PictureCanvas& c, double left, double top, double right, double bottom, bool blank = false) {
    const double fold = (right - left) / 3;
    c.Polygon({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}}, kWhite);
    c.Line({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}, {left, top}}, 1,
           kBlack);
    c.Line({{right - fold, top}, {right - fold, top + fold}, {right, top + fold}}, 1, kBlack);
    if (blank) return;
    for (double y = top + fold + 1.5; y < bottom - 1.5; y += 2) c.Line({{left + 2, y}, {right - 2, y}}, 1, kGrey);
}

// A magnifying glass: a lens with a rim and a handle to the lower right.
void Magnifier(PictureCanvas& c, double x, double y, double radius, Rgba lens = kCyan) {
    const double reach = radius * 0.7;
    c.Line({{x + reach, y + reach}, {x + radius * 1.9, y + radius * 1.9}}, radius * 0.55, kMaroon);
    c.Disc(x, y, radius, lens);
    c.Ring(x, y, radius, 1.4, kBlack);
}

// A printer: a sheet going in at the top, the body, a printed sheet out front.
void Printer(PictureCanvas& c) {
    c.Box(4, 1, 12, 6, kWhite);
    c.Frame(4, 1, 12, 6, 1, kBlack);
    c.Box(1, 6, 15, 12, kSilver);
    c.Frame(1, 6, 15, 12, 1, kBlack);
    c.Box(12, 7.5, 13.5, 9, kLime);
    c.Box(3.5, 10, 12.5, 15, kWhite);
    c.Frame(3.5, 10, 12.5, 15, 1, kBlack);
    c.Line({{5, 12.5}, {11, 12.5}}, 1, kGrey);
}

// A diskette: the body, the label at the top, the shutter at the bottom.
void Diskette(PictureCanvas& c) {
    c.Polygon({{1, 1}, {13, 1}, {15, 3}, {15, 15}, {1, 15}}, kNavy);
    c.Box(3.5, 1, 12.5, 7, kWhite);
    c.Line({{5, 3}, {11, 3}}, 1, kGrey);
    c.Line({{5, 5}, {11, 5}}, 1, kGrey);
    c.Box(4, 10, 12, 15, kSilver);
    c.Box(9, 11, 11, 14, kNavy);
}

// An arrow from (x0, y0) to (x1, y1) with a head at the end.
void Arrow(PictureCanvas& c, double x0, double y0, double x1, double y1, double thickness, Rgba colour) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / length, uy = (y1 - y0) / length;
    const double head = thickness * 2.2;
    const double bx = x1 - ux * head, by = y1 - uy * head;  // the head's base
    c.Line({{x0, y0}, {bx, by}}, thickness, colour);
    c.Polygon({{x1, y1}, {bx - uy * head, by + ux * head}, {bx + uy * head, by - ux * head}}, colour);
}

// A triangle pointing right (or left), with a bar at its tip for the
// last (first) of a series.
void Go(PictureCanvas& c, bool forward, bool toTheEnd) {
    const double tip = forward ? 13 : 3, back = forward ? 4 : 12;
    const double shift = toTheEnd ? (forward ? -1.5 : 1.5) : 0;
    c.Polygon({{back + shift, 3}, {tip + shift, 8}, {back + shift, 13}}, kBlue);
    c.Line({{back + shift, 3}, {tip + shift, 8}, {back + shift, 13}, {back + shift, 3}}, 1, kNavy);
    if (toTheEnd) c.Box(forward ? 12.5 : 1.5, 3, forward ? 14.5 : 3.5, 13, kNavy);
}

// A cross of two strokes.
void Cross(PictureCanvas& c, double left, double top, double right, double bottom, double thickness, Rgba colour) {
    c.Line({{left, top}, {right, bottom}}, thickness, colour);
    c.Line({{left, bottom}, {right, top}}, thickness, colour);
}

// A clock face with its hands.
void Clock(PictureCanvas& c, double x, double y, double radius) {
    c.Disc(x, y, radius, kWhite);
    c.Ring(x, y, radius, 1.3, kNavy);
    c.Line({{x, y - radius * 0.65}, {x, y}, {x + radius * 0.5, y + radius * 0.3}}, 1.2, kBlack);
}

// A member card: rounded, with the magnetic stripe and the chip.
void Card(PictureCanvas& c, double left, double top, double right, double bottom) {
    const double r = (bottom - top) / 6;
    c.Box(left + r, top, right - r, bottom, kBlue);
    c.Box(left, top + r, right, bottom - r, kBlue);
    for (const auto& [x, y] :
         {std::pair{left + r, top + r}, {right - r, top + r}, {left + r, bottom - r}, {right - r, bottom - r}})
        c.Disc(x, y, r, kBlue);
    const double h = bottom - top, w = right - left;
    c.Box(left, top + h * 0.18, right, top + h * 0.36, kBlack);
    c.Box(left + w * 0.12, top + h * 0.5, left + w * 0.34, top + h * 0.78, kYellow);
    c.Line({{left + w * 0.45, top + h * 0.7}, {right - w * 0.12, top + h * 0.7}}, h * 0.08, kWhite);
}

// A gear: teeth round a wheel with a hole.
void Gear(PictureCanvas& c, double x, double y, double radius, Rgba colour) {
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double angle = tooth * std::numbers::pi / 4;
        c.Line({{x, y}, {x + std::sin(angle) * radius, y - std::cos(angle) * radius}}, radius * 0.45, colour);
    }
    c.Disc(x, y, radius * 0.72, colour);
    c.Disc(x, y, radius * 0.3, kSilver);
}

// A question mark.
void QuestionMark(PictureCanvas& c, Rgba colour) {
    c.Ring(8, 5.5, 3, 2, colour, 270, 360);
    c.Ring(8, 5.5, 3, 2, colour, 0, 135);
    c.Line({{10.1, 7.6}, {8, 9.2}, {8, 10.5}}, 2, colour);
    c.Disc(8, 13.3, 1.2, colour);
}

// A list of three lines with bullets.
void List(PictureCanvas& c) {
    for (double y : {3.0, 7.0, 11.0}) {
        c.Box(1, y, 3, y + 2, kNavy);
        c.Box(4.5, y + 0.5, 11, y + 1.5, kBlack);
    }
}

// A plus sign.
void Plus(PictureCanvas& c, double x, double y, double half, Rgba colour) {
    c.Line({{x - half, y}, {x + half, y}}, half * 0.7, colour);
    c.Line({{x, y - half}, {x, y + half}}, half * 0.7, colour);
}

// --- The pictures ----------------------------------------------------------

void Add2List(PictureCanvas& c) {
    List(c);
    Plus(c, 12, 11.5, 3.5, kGreen);
}
void Backup(PictureCanvas& c) {
    Diskette(c);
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
    Cross(c, 10, 10, 15, 15, 1.8, kRed);
}
void Close(PictureCanvas& c) {  // leaving through a door
    c.Box(2, 1, 10, 15, kMaroon);
    c.Frame(2, 1, 10, 15, 1, kBlack);
    c.Disc(8, 8.5, 0.8, kYellow);
    Arrow(c, 7, 8, 15.5, 8, 2, kGreen);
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
void Globe(PictureCanvas& c) {
    c.Disc(8, 8, 7, kBlue);
    c.Polygon({{4, 4}, {8, 3}, {9, 7}, {6, 9}, {4, 7}}, kGreen);
    c.Polygon({{10, 9}, {13, 8}, {12, 13}, {10, 12}}, kGreen);
    c.Ring(8, 8, 7, 1, kNavy);
    c.Line({{1, 8}, {15, 8}}, 0.5, kNavy);
    c.Line({{8, 1}, {8, 15}}, 0.5, kNavy);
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
void CardReader(PictureCanvas& c) {
    c.Box(1, 9, 15, 15, kGrey);
    c.Frame(1, 9, 15, 15, 0.5, kBlack);
    c.Box(3, 11, 6, 12.5, kLime);
    Card(c, 3, 1, 13, 7.5);
}
void MemberCard(PictureCanvas& c) { Card(c, 0.5, 3, 15.5, 13); }
void Error(PictureCanvas& c) {
    c.Disc(8, 8, 7.5, kRed);
    Cross(c, 5, 5, 11, 11, 2, kWhite);
}
void SortUp(PictureCanvas& c) { c.Polygon({{8, 4}, {13, 12}, {3, 12}}, kGrey); }
void SortDown(PictureCanvas& c) { c.Polygon({{3, 4}, {13, 4}, {8, 12}}, kGrey); }

const std::map<std::string, Drawing, std::less<>>& Drawings() {
    static const std::map<std::string, Drawing, std::less<>> drawings = {
        {"BMPADD2LIST", Add2List},
        {"BMPBACKUP", Backup},
        {"BMPCALCULATE", Calculator},
        {"BMPCANCEL", Cancel},
        {"BMPCLEARHISTORY", ClearHistory},
        {"BMPCLOSE", Close},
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
        {"BMPACR120", CardReader},
        {"APP_ICON", MemberCard},
        {"ICON_CANCEL", Cancel},
        {"ICON_CONFIRM", Ok},
        {"ICON_ERROR", Error},
        {"ICON_PRINT", Print},
        {"ICON_REPORT", Report},
        {"ICON_SETUP", Process},
        {"ICON_UP", SortUp},
        {"ICON_DOWN", SortDown},
    };
    return drawings;
}

// Light enough to turn white in the grey form.
bool IsLight(Rgba colour) { return colour.r * 299 + colour.g * 587 + colour.b * 114 >= 160 * 1000; }

}  // namespace

bool DrawMeaning(std::string_view name, PictureCanvas& canvas) {
    const auto drawing = Drawings().find(name);
    if (drawing == Drawings().end()) return false;
    drawing->second(canvas);
    return true;
}

void TurnGrey(PictureCanvas& canvas, Rgba background) {
    for (Rgba& pixel : canvas.Pixels())
        if (!(pixel == background)) pixel = IsLight(pixel) ? kWhite : kGrey;
}

}  // namespace brinsolate::imagegen
