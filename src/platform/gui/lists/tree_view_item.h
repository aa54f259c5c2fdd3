// TREEVIEWITEM: one node of a tree view as an object: its name symbol, the
// text it shows, a value of the caller's, and its images (counted from 1,
// 0 for none). ITEMHANDLE is the node's Win32 handle once it is in a tree.
#pragma once

#include <string>

#include "platform/runtime/named_object.h"
#include "platform/runtime/object.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {

class TREEVIEWITEM : public VOBJECT, public NamedObject {
    DECLARE_CLASS(TREEVIEWITEM, VOBJECT)
    TREEVIEWITEM() = default;
    TREEVIEWITEM(Symbol name, std::string text, Value value = Value())
        : name_(name), text_(std::move(text)), value_(std::move(value)) {}

    Symbol NAMESYM() const override { return name_; }
    void NAMESYM(Symbol name) { name_ = name; }
    const std::string& TEXTVALUE() const { return text_; }
    void TEXTVALUE(std::string text) { text_ = std::move(text); }
    const Value& VALUE() const { return value_; }
    void VALUE(Value value) { value_ = std::move(value); }
    int IMAGEINDEX() const { return imageIndex_; }
    void IMAGEINDEX(int image) { imageIndex_ = image; }
    // The image shown while the node is selected.
    int SELECTEDIMAGEINDEX() const { return selectedImageIndex_; }
    void SELECTEDIMAGEINDEX(int image) { selectedImageIndex_ = image; }
    bool EXPANDED() const { return expanded_; }
    void EXPANDED(bool on) { expanded_ = on; }
    bool SELECTED() const { return selected_; }
    void SELECTED(bool on) { selected_ = on; }

    HTREEITEM ITEMHANDLE() const { return handle_; }
    void ITEMHANDLE(HTREEITEM handle) { handle_ = handle; }

private:
    Symbol name_;
    std::string text_;
    Value value_;
    int imageIndex_ = 0;
    int selectedImageIndex_ = 0;
    bool expanded_ = false;
    bool selected_ = false;
    HTREEITEM handle_ = nullptr;
};

}  // namespace brinsolate
