// The control classes a grid can make as in-place cell editors, known by
// their class names (a column's EDITCLASS and the caller of EDITCREATE name
// them). A class belongs to the first family it derives from, in the order
// CHECKBOX, RICHEDIT, MULTILINEEDIT, SINGLELINEEDIT, COMBOBOX,
// VERTICALSPINNER; any other class is made with the caller's extra argument
// as its text when it takes one. The platform's and the framework's classes
// that can be made in code are known from the start; a program makes its own
// known with Add<T>().
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/grid/grid_editors.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/controls/vertical_spinner.h"
#include "platform/gui/edits/multi_line_edit.h"
#include "platform/gui/edits/rich_edit.h"
#include "platform/gui/edits/single_line_edit.h"
#include "platform/gui/lists/combo_box.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace brinsolate {

enum class EditorFamily { CheckBox, RichEdit, MultiLineEdit, SingleLineEdit, ComboBox, Spinner, Other };

// What every editor is made with: the grid as owner, the editor id, a size,
// the style and the caller's sixth argument.
struct EditorArgs {
    WINDOW* owner;
    int id;
    DIMENSION size;
    DWORD style;
    Value extra;
};

struct CellEditorClass {
    EditorFamily family;
    std::unique_ptr<CONTROL> (*make)(const EditorArgs&);
};

class CellEditorClasses {
public:
    // The class of that name; nullptr for a class no one made known.
    static const CellEditorClass* Find(Symbol name);

    template <class T>
    static void Add() {
        Enter(Symbol(T::kClassName), CellEditorClass{FamilyOf<T>(), &Make<T>});
    }

private:
    static void Enter(Symbol name, CellEditorClass entry);

    template <class T>
    static constexpr EditorFamily FamilyOf() {
        if constexpr (std::is_base_of_v<CHECKBOX, T>) return EditorFamily::CheckBox;
        else if constexpr (std::is_base_of_v<RICHEDIT, T>) return EditorFamily::RichEdit;
        else if constexpr (std::is_base_of_v<MULTILINEEDIT, T>) return EditorFamily::MultiLineEdit;
        else if constexpr (std::is_base_of_v<SINGLELINEEDIT, T>) return EditorFamily::SingleLineEdit;
        else if constexpr (std::is_base_of_v<COMBOBOX, T>) return EditorFamily::ComboBox;
        else if constexpr (std::is_base_of_v<VERTICALSPINNER, T>) return EditorFamily::Spinner;
        else return EditorFamily::Other;
    }

    static std::string TextOf(const Value& v) { return v.IsString() ? v.AsString() : std::string(); }
    // A combo box's kind (the extra argument): 1 simple, 2 drop-down (the default), 3 drop-down list.
    static DWORD ComboKind(const Value& kind);
    // Gives the check box the button type of the style asked for.
    static void KeepButtonType(CONTROL& box, DWORD style);

    template <class T>
    static std::unique_ptr<CONTROL> Make(const EditorArgs& a) {
        constexpr EditorFamily family = FamilyOf<T>();
        if constexpr (family == EditorFamily::CheckBox) {
            if constexpr (std::is_base_of_v<BCHECKBOX, T>) {
                return std::make_unique<T>(a.owner, a.id, POINT{}, a.size, TextOf(a.extra), a.style);
            } else {
                // The platform's check box adds a button type of its own to the style.
                auto box =
                    std::make_unique<T>(a.owner, a.id, POINT{}, a.size, TextOf(a.extra), a.style & ~DWORD(BS_TYPEMASK));
                KeepButtonType(*box, a.style);
                return box;
            }
        } else if constexpr (family == EditorFamily::ComboBox) {
            return std::make_unique<T>(a.owner, a.id, POINT{}, a.size, a.style | ComboKind(a.extra));
        } else if constexpr (family == EditorFamily::Other) {
            // The caller's extra argument is the text of a class that takes one.
            if constexpr (std::is_constructible_v<T, WINDOW*, int, POINT, DIMENSION, std::string, DWORD>)
                return std::make_unique<T>(a.owner, a.id, POINT{}, a.size, TextOf(a.extra), a.style);
            else if constexpr (std::is_constructible_v<T, WINDOW*, int, POINT, DIMENSION, DWORD>)
                return std::make_unique<T>(a.owner, a.id, POINT{}, a.size, a.style);
            else return std::make_unique<T>(a.owner, a.id, POINT{}, a.size);
        } else {
            return std::make_unique<T>(a.owner, a.id, POINT{}, a.size, a.style);
        }
    }
};

}  // namespace brinsolate
