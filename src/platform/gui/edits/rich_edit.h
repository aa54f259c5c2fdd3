// RICHEDIT: the rich-text edit (the system's RichEdit 2.0 control). Its
// text colour and paragraph alignment are set on the whole text; its VALUE
// is the plain text.
#pragma once

#include "platform/gui/edits/edit.h"

namespace brinsolate {

class RICHEDIT : public EDIT {
    DECLARE_CLASS(RICHEDIT, EDIT)
    // Bound to a template item of the class "RichEdit20A"; the library that
    // provides the class is loaded before the owner's template is created
    // by LoadRichEditLibrary.
    RICHEDIT(WINDOW* owner, int id);
    RICHEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size,
             DWORD style = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);

    // 1 left, 2 right, 3 centre; of the paragraph at the caret when read,
    // of the whole text when set.
    int ALIGNMENT() const;
    void ALIGNMENT(int alignment);

    using EDIT::TEXTCOLOR;
    void TEXTCOLOR(const class COLOR& color) override;
};

// Loads the rich edit's library once for the process; TRUE when its window
// class can be had.
bool LoadRichEditLibrary();

}  // namespace brinsolate
