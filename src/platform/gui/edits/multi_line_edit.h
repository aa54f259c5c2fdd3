// MULTILINEEDIT: the edit of several lines; its VALUE is the whole text,
// lines separated by CR LF.
#pragma once

#include "platform/gui/edits/edit.h"

namespace brinsolate {

class MULTILINEEDIT : public EDIT {
    DECLARE_CLASS(MULTILINEEDIT, EDIT)
    MULTILINEEDIT(WINDOW* owner, int id) : EDIT(owner, id) {}
    MULTILINEEDIT(WINDOW* owner, int id, POINT origin, DIMENSION size,
                  DWORD style = WS_TABSTOP | WS_VSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN)
        : EDIT(owner, id, origin, size, style | ES_MULTILINE) {}
};

}  // namespace brinsolate
