// TREEVIEW: a Win32 tree-view control whose nodes are read and written as
// TREEVIEWITEM objects and found by their name symbols (or handles). The
// tree keeps each node's name and value beside the control; it watches the
// control's delete message, so it forgets a node with its children whoever
// deletes it.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/gui/control.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/lists/tree_view_item.h"

namespace brinsolate {

class TREEVIEW : public CONTROL {
    DECLARE_CLASS(TREEVIEW, CONTROL)
    TREEVIEW(WINDOW* owner, int id);
    // Created in code; `style` adds TVS_ styles.
    TREEVIEW(WINDOW* owner, int id, POINT origin, DIMENSION size,
             DWORD style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);

    // Adds the item as the last child of the node named `parent` (the null
    // symbol: at the top) and sets its ITEMHANDLE. FALSE when there is no
    // such parent, the name is taken already, or Windows refuses it.
    bool ADDITEM(Symbol parent, TREEVIEWITEM& item);
    // A new item for the node; nullptr when there is none.
    std::shared_ptr<TREEVIEWITEM> GETITEMATTRIBUTES(Symbol name) const { return GETITEMATTRIBUTES(Find(name)); }
    std::shared_ptr<TREEVIEWITEM> GETITEMATTRIBUTES(HTREEITEM node) const;
    // Writes the item's text, value, images, selection and expansion into
    // its node (its ITEMHANDLE while that node is in the tree, else the node
    // of its name).
    bool SETITEMATTRIBUTES(const TREEVIEWITEM& item);
    // Deletes the node with its children.
    bool DELETEITEM(Symbol name);
    bool DELETEALL();
    int ITEMCOUNT() const { return int(::SendMessageA(HANDLE(), TVM_GETCOUNT, 0, 0)); }

    std::shared_ptr<TREEVIEWITEM> GETSELECTEDITEM() const;
    bool SELECTITEM(Symbol name);
    bool EXPAND(Symbol name) { return Expand(name, TVE_EXPAND); }
    bool COLLAPSE(Symbol name) { return Expand(name, TVE_COLLAPSE); }

    // The images of the nodes; the tree keeps it alive while it shows it.
    void IMAGELIST(std::shared_ptr<class IMAGELIST> images);
    const std::shared_ptr<class IMAGELIST>& IMAGELIST() const { return images_; }

    LRESULT DISPATCH(EVENT& e) override;

private:
    struct Node {
        Symbol name;
        Value value;
    };
    HTREEITEM Find(Symbol name) const;
    bool Expand(Symbol name, UINT action);
    void Forget(HTREEITEM node);

    std::unordered_map<HTREEITEM, Node> nodes_;
    std::shared_ptr<class IMAGELIST> images_;
};

}  // namespace brinsolate
