// LISTVIEWCOLUMN: one column of a list view, known by its name symbol. Its
// WIDTH counts characters: a width w is shown as wide as w capital letters
// "M" in the list view's font (0 takes no room). ALIGNMENT is the Win32
// column format LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER. Changes to a
// column that is in a list view show at once.
#pragma once

#include <string>

#include "platform/runtime/named_object.h"
#include "platform/runtime/object.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class LISTVIEW;
class Value;

// The Win32 column format of an alignment code of the column-making
// methods: 1 left, 2 centred, anything else (NIL too) right.
int ColumnFormat(const Value& alignmentCode);

class LISTVIEWCOLUMN : public VOBJECT, public NamedObject {
    DECLARE_CLASS(LISTVIEWCOLUMN, VOBJECT)
    explicit LISTVIEWCOLUMN(int width = 10, std::string caption = {}, Symbol name = {}, int alignment = LVCFMT_LEFT)
        : name_(name), caption_(std::move(caption)), width_(width), alignment_(alignment) {}

    Symbol NAMESYM() const override { return name_; }
    void NAMESYM(Symbol name) { name_ = name; }
    const std::string& CAPTION() const { return caption_; }
    void CAPTION(std::string caption);
    // In a list view: its current width, which the user may have dragged.
    int WIDTH() const;
    void WIDTH(int characters);
    int ALIGNMENT() const { return alignment_; }
    void ALIGNMENT(int format);
    // The list view the column is in; nullptr before it is added and after
    // it was deleted.
    LISTVIEW* OWNER() const { return owner_; }

    // --- What the framework asks of every column (list_view_additions.cpp) ---
    // The width in pixels; an assignment is kept by the column, and shown
    // when it is in a list view in report view. 0 without a list view.
    int WIDTHPIXEL() const;
    int WIDTHPIXEL(int pixels);
    // Wide enough for both its contents and its header text.
    void AUTOSIZE();

private:
    friend class LISTVIEW;
    class Value;

    // The Win32 column format of an alignment code of the column-making
    // methods: 1 left, 2 centred, anything else (NIL too) right.
    int ColumnFormat(const Value& alignmentCode);
    // The column as Win32 describes it, the width in pixels of the owner's font.
    LVCOLUMNA Description(int pixelWidth) const;
    void Update(UINT mask) const;

    Symbol name_;
    std::string caption_;
    int width_;
    int alignment_;
    LISTVIEW* owner_ = nullptr;
};

// Sets a column's width in pixels as ListView_SetColumnWidth does.
bool TCLISTVIEW_SETCOLUMNWIDTH(HWND hListView, int column, int width);

}  // namespace brinsolate
