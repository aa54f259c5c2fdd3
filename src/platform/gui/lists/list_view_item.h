// LISTVIEWITEM: one row of a list view as an object: a value and a text per
// column, addressed by the column's name symbol, and the row's state. A
// column's text is the one given with SETTEXT, else its value's text form
// (nothing for NIL). Row and image positions count from 1; 0 means none.
// STATEIMAGEINDEX is the check box: 1 unticked, 2 ticked.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/runtime/object.h"

namespace brinsolate {

class LISTVIEWITEM : public VOBJECT {
    DECLARE_CLASS(LISTVIEWITEM, VOBJECT)
    LISTVIEWITEM() = default;

    Value GETVALUE(Symbol column) const;
    // A new value brings its own text: one given before with SETTEXT goes.
    void SETVALUE(const Value& value, Symbol column) { cells_[column] = Cell{value, {}, false}; }
    std::string GETTEXT(Symbol column) const;
    void SETTEXT(const std::string& text, Symbol column);

    int ITEMINDEX() const { return itemIndex_; }
    void ITEMINDEX(int item) { itemIndex_ = item; }
    int IMAGEINDEX() const { return imageIndex_; }
    void IMAGEINDEX(int image) { imageIndex_ = image; }
    int OVERLAYIMAGEINDEX() const { return overlayImageIndex_; }
    void OVERLAYIMAGEINDEX(int image) { overlayImageIndex_ = image; }
    int STATEIMAGEINDEX() const { return stateImageIndex_; }
    void STATEIMAGEINDEX(int image) { stateImageIndex_ = image; }
    bool SELECTED() const { return selected_; }
    void SELECTED(bool on) { selected_ = on; }
    bool FOCUSED() const { return focused_; }
    void FOCUSED(bool on) { focused_ = on; }
    bool DROPTARGET() const { return dropTarget_; }
    void DROPTARGET(bool on) { dropTarget_ = on; }
    // A disabled row: the owning windows refuse to select, focus or tick it.
    bool DISABLED() const { return disabled_; }
    void DISABLED(bool on) { disabled_ = on; }

    // --- What the framework asks of every row (list_view_item_colors.cpp) ------
    // The row's own text (LVITEMTEXTCOLOR) and background (LVITEMBKCOLOR)
    // colours: red -1 goes back to the list's colour; without green, red is
    // a ready colour value.
    void TEXTCOLORRGB(int red, std::optional<int> green = {}, int blue = 0);
    void BKCOLORRGB(int red, std::optional<int> green = {}, int blue = 0);

private:
    struct Cell {
        Value value;
        std::string text;
        bool hasText = false;
    };
    std::unordered_map<Symbol, Cell> cells_;
    int itemIndex_ = 0;
    int imageIndex_ = 0;
    int overlayImageIndex_ = 0;
    int stateImageIndex_ = 0;
    bool selected_ = false;
    bool focused_ = false;
    bool dropTarget_ = false;
    bool disabled_ = false;
};

}  // namespace brinsolate
