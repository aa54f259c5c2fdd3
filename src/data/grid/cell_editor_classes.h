// The control classes a grid can make as in-place cell editors, found by
// their class names (a column's EDITCLASS and the caller of EDITCREATE name
// them) in the class registry: every control class the program links that
// can be made in code, a program's own too, with no list to keep. A class
// belongs to the first family it derives from, in the order CHECKBOX,
// RICHEDIT, MULTILINEEDIT, SINGLELINEEDIT, COMBOBOX, VERTICALSPINNER; any
// other class is made with the caller's extra argument as its text when it
// takes one.
#pragma once

#include <memory>
#include <optional>

#include "platform/gui/control.h"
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

class CellEditorClass {
public:
    // The class of that name; nothing for a name no linked control class
    // has, or for a class that cannot be made in code.
    static std::optional<CellEditorClass> Find(Symbol name);

    EditorFamily Family() const { return family_; }
    // The editor, made by its family's rule; nullptr when Windows refused it.
    std::unique_ptr<CONTROL> Make(const EditorArgs& args) const;

private:
    CellEditorClass(const ClassInfo& info, const ControlMaker& maker);

    const ClassInfo* info_;
    const ControlMaker* maker_;
    EditorFamily family_;
};

}  // namespace brinsolate
