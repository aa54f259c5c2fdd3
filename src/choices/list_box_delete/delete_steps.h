// The steps the delete protocols of list boxes and list views share: the
// question in the user's language with No as the default, the wait pointer
// while rows go, and the selected entries of a list box.
#pragma once

#include <vector>

#include "platform/gui/lists/list_box.h"

namespace brinsolate {

class WINDOW;

// Rows that stand for records, or plain rows.
enum class DeleteForm { Record, Item };

// The question for one row or for several; TRUE when the user answered Yes.
bool AskDeleteQuestion(WINDOW* window, DeleteForm form, bool several);

// The wait pointer over the window while it lives, then the arrow.
class DeleteWaitPointer {
public:
    explicit DeleteWaitPointer(WINDOW* window);
    ~DeleteWaitPointer();
    DeleteWaitPointer(const DeleteWaitPointer&) = delete;
    DeleteWaitPointer& operator=(const DeleteWaitPointer&) = delete;

private:
    WINDOW* window_;
};

// The selected entries from the top, as many as SELECTEDCOUNT says.
std::vector<int> SelectedEntries(const LISTBOX& listBox);

}  // namespace brinsolate
