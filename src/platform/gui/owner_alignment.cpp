/*
 * Works out where owner-aligned controls go when their window's surface is resized, and keeps each
 * window's table of such controls. AlignControl adds, updates or drops a control's entry, and
 * records the control's present rectangle together with the surface size. AlignControls later
 * reads each entry and moves its control to where AlignedPlacement puts it for the surface size
 * now. Entries are eight-element arrays stored in the window's alignmentTable_.
 */
#include "platform/gui/owner_alignment.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

// One quantity under its two-bit field.
int Follow(int field, int quantity, int recordedExtent, int extentNow) {
    // Low bit clear: the quantity stays as recorded, whatever the high bit says.
    if (!(field & 1)) return quantity;
    // Low bit alone: the quantity shifts by the surface's change. For example, a width of 200
    // recorded on a 400 surface becomes 200 + 500 - 400 = 300 on a 500 surface.
    if (!(field & 2)) return quantity + extentNow - recordedExtent;
    if (recordedExtent <= 0) return quantity;
    // Both bits: the quantity is scaled and rounded. For example, a left of 50 on a 400 surface
    // becomes lround(50 * 500 / 400) = lround(62.5) = 63 on a 500 surface.
    return int(std::lround(double(quantity) * extentNow / recordedExtent));
}

// Shift 8 selects the height field, 10 width, 12 top and 14 left. For example, (0x0580 >> 10) & 3
// is 1, so the width follows the surface.
int FieldAt(int alignment, int shift) { return (alignment >> shift) & 3; }

}  // namespace

AlignedBox AlignedPlacement(int alignment, const AlignedBox& box, DIMENSION recorded, DIMENSION now) {
    if (!IsOwnerAlignment(alignment)) return box;
    AlignedBox placed;
    // Only the extents are clamped; top and left may go negative.
    placed.HEIGHT = std::max(0, Follow(FieldAt(alignment, 8), box.HEIGHT, recorded.HEIGHT, now.HEIGHT));
    placed.WIDTH = std::max(0, Follow(FieldAt(alignment, 10), box.WIDTH, recorded.WIDTH, now.WIDTH));
    placed.TOP = Follow(FieldAt(alignment, 12), box.TOP, recorded.HEIGHT, now.HEIGHT);
    placed.LEFT = Follow(FieldAt(alignment, 14), box.LEFT, recorded.WIDTH, now.WIDTH);
    return placed;
}

// --- The window's alignment table --------------------------------------------

namespace {

// Positions in an entry of the alignment table.
constexpr std::size_t kControl = 0, kAlignment = 1, kLeft = 2, kTop = 3, kWidth = 4, kHeight = 5, kSurfaceWidth = 6,
                      kSurfaceHeight = 7, kEntrySize = 8;

DIMENSION ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

CONTROL* ControlOf(const Array& entry) {
    // An entry of the wrong size, one without an object, or one whose object is not a CONTROL
    // gives nullptr.
    return entry.Size() == kEntrySize && entry[kControl].IsObject()
               ? dynamic_cast<CONTROL*>(entry[kControl].AsObject().get())
               : nullptr;
}

// Compares the objects only: the control may be going (its entry goes with it).
bool IsEntryOf(const Value& entry, const CONTROL& control) {
    if (!entry.IsArray()) return false;
    const Array fields = entry.AsArray();
    return fields.Size() == kEntrySize && fields[kControl].IsObject() &&
           fields[kControl].AsObject().get() == static_cast<const VOBJECT*>(&control);
}

}  // namespace

std::optional<Array> WINDOW::AlignmentEntryOf(const CONTROL& control) const {
    for (const Value& entry : alignmentTable_.Items())
        if (IsEntryOf(entry, control)) return entry.AsArray();
    return std::nullopt;
}

void WINDOW::AlignControl(CONTROL& control, int alignment) {
    if (!IsOwnerAlignment(alignment)) {
        // A value without the mark removes the control's entry, so aligning with 0 stops the
        // control following the surface.
        std::erase_if(alignmentTable_.Items(), [&](const Value& entry) { return IsEntryOf(entry, control); });
        return;
    }
    std::optional<Array> entry = AlignmentEntryOf(control);
    if (!entry) {
        entry.emplace();
        entry->Resize(kEntrySize);
        (*entry)[kControl] = Value(RefTo(&control));
        alignmentTable_.Add(Value(*entry));
    }
    (*entry)[kAlignment] = Value(alignment);
    // The rectangle is recorded afresh on each call, so the control's present place becomes the
    // new base.
    RecordAlignedBox(*entry);
}

void WINDOW::RecordAlignedBox(Array entry) const {
    const CONTROL* control = ControlOf(entry);
    // A control that has no window yet records nothing.
    if (!control || !control->HANDLE()) return;
    RECT box{};
    ::GetWindowRect(control->HANDLE(), &box);
    ::MapWindowPoints(nullptr, SurfaceHandle(), reinterpret_cast<::POINT*>(&box), 2);
    const DIMENSION surface = ClientSize(SurfaceHandle());
    entry[kLeft] = Value(box.left);
    entry[kTop] = Value(box.top);
    entry[kWidth] = Value(box.right - box.left);
    entry[kHeight] = Value(box.bottom - box.top);
    entry[kSurfaceWidth] = Value(surface.WIDTH);
    entry[kSurfaceHeight] = Value(surface.HEIGHT);
}

void WINDOW::AlignControls() {
    if (alignmentTable_.IsEmpty()) return;
    const DIMENSION now = ClientSize(SurfaceHandle());
    // By position, read afresh: a control that is moved may change the table.
    for (std::size_t i = 0; i < alignmentTable_.Size(); ++i) {
        if (!alignmentTable_[i].IsArray()) continue;
        const Array entry = alignmentTable_[i].AsArray();
        const CONTROL* control = ControlOf(entry);
        if (!control || !control->HANDLE()) continue;
        const AlignedBox recorded{entry[kLeft].AsLong(), entry[kTop].AsLong(), entry[kWidth].AsLong(),
                                  entry[kHeight].AsLong()};
        const DIMENSION recordedSurface{entry[kSurfaceWidth].AsLong(), entry[kSurfaceHeight].AsLong()};
        const AlignedBox placed = AlignedPlacement(entry[kAlignment].AsLong(), recorded, recordedSurface, now);
        ::SetWindowPos(control->HANDLE(), nullptr, placed.LEFT, placed.TOP, placed.WIDTH, placed.HEIGHT,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace brinsolate
