/*
 * Turns a class name into a CellEditorClass that builds grid cell editors. Find accepts only
 * classes whose maker is a ControlMaker. The editor family is worked out once from the class
 * hierarchy. Make fills a ControlPlace from the editor arguments, adjusts its text or style per
 * family, and then calls the maker.
 */
#include "data/grid/cell_editor_classes.h"

#include <string>

#include "platform/grid/grid_editors.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/edits/rich_edit.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/lists/combo_box.h"

namespace brinsolate {
namespace {

template <class Root>
bool Derives(const ClassInfo& info) {
    return info.IsA(ClassInfoOf<Root>().NameSymbol());
}

EditorFamily FamilyOf(const ClassInfo& info) {
    // The first match wins, so the order of these tests decides the family of a class that derives
    // from more than one of these roots.
    if (Derives<CHECKBOX>(info)) return EditorFamily::CheckBox;
    if (Derives<RICHEDIT>(info)) return EditorFamily::RichEdit;
    if (Derives<MULTILINEEDIT>(info)) return EditorFamily::MultiLineEdit;
    if (Derives<SINGLELINEEDIT>(info)) return EditorFamily::SingleLineEdit;
    if (Derives<COMBOBOX>(info)) return EditorFamily::ComboBox;
    if (Derives<VERTICALSPINNER>(info)) return EditorFamily::Spinner;
    return EditorFamily::Other;
}

std::string TextOf(const Value& v) { return v.IsString() ? v.AsString() : std::string(); }

// A combo box's kind (the extra argument): 1 simple, 2 drop-down (the default), 3 drop-down list.
DWORD ComboKind(const Value& kind) {
    // A nil extra counts as 2, and any number other than 1 or 3 also gives a drop-down.
    switch (kind.IsNil() ? 2 : kind.AsLong()) {
        case 1: return CBS_SIMPLE;
        case 3: return CBS_DROPDOWNLIST;
        default: return CBS_DROPDOWN;
    }
}

}  // namespace

std::optional<CellEditorClass> CellEditorClass::Find(Symbol name) {
    const ClassInfo* info = FindClass(name);
    const auto* maker = info ? dynamic_cast<const ControlMaker*>(info->Maker()) : nullptr;
    if (!maker) return std::nullopt;
    return CellEditorClass(*info, *maker);
}

CellEditorClass::CellEditorClass(const ClassInfo& info, const ControlMaker& maker)
    : info_(&info), maker_(&maker), family_(FamilyOf(info)) {}

std::unique_ptr<CONTROL> CellEditorClass::Make(const EditorArgs& a) const {
    // The position starts at the origin with no text; the families below fill the text from the
    // extra argument.
    ControlPlace place{a.owner, a.id, POINT{}, a.size, a.style, std::nullopt};
    switch (family_) {
        case EditorFamily::CheckBox: {
            place.text = TextOf(a.extra);
            // The platform's check box adds a button type of its own to the
            // style; the component's takes it from the style.
            if (Derives<BCHECKBOX>(*info_)) return maker_->Make(place);
            // The button-type bits are removed before the box is made, and the full style, without
            // WS_CHILD, is applied afterwards through BM_SETSTYLE.
            place.style &= ~DWORD(BS_TYPEMASK);
            std::unique_ptr<CONTROL> box = maker_->Make(place);
            if (box) ::SendMessageA(box->HANDLE(), BM_SETSTYLE, a.style & ~DWORD(WS_CHILD), TRUE);
            return box;
        }
        // The extra argument picks the combo style; for example, 3 adds CBS_DROPDOWNLIST.
        case EditorFamily::ComboBox: place.style |= ComboKind(a.extra); break;
        case EditorFamily::Other: place.text = TextOf(a.extra); break;
        default: break;
    }
    return maker_->Make(place);
}

}  // namespace brinsolate
