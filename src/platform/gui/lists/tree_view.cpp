/*
 * Wraps a Win32 tree-view control and keeps a map from node handle to name and value beside it.
 * ADDITEM and SETITEMATTRIBUTES write that map. Find searches it to turn a name into a handle.
 * DISPATCH prunes entries when the control is told to delete nodes. GETITEMATTRIBUTES rebuilds a
 * TREEVIEWITEM from the control's text, images and state plus the stored name and value.
 */
#include "platform/gui/lists/tree_view.h"

namespace brinsolate {
namespace {

HTREEITEM Next(HWND tree, UINT relation, HTREEITEM node) {
    // Returns a null handle when no node stands in that relation.
    return HTREEITEM(::SendMessageA(tree, TVM_GETNEXTITEM, relation, LPARAM(node)));
}

}  // namespace

TREEVIEW::TREEVIEW(WINDOW* owner, int id) : CONTROL(owner, id) {}

TREEVIEW::TREEVIEW(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style)
    : CONTROL(owner, id, origin, size, WC_TREEVIEWA, style | WS_VISIBLE | WS_BORDER | WS_TABSTOP) {}

bool TREEVIEW::ADDITEM(Symbol parent, TREEVIEWITEM& item) {
    HTREEITEM parentNode = TVI_ROOT;
    // The null symbol means the root. Any other parent must already be recorded.
    if (parent != Symbol() && !(parentNode = Find(parent))) return false;
    // Unnamed items never clash. A name already in use is refused.
    if (item.NAMESYM() != Symbol() && Find(item.NAMESYM())) return false;
    TVINSERTSTRUCTA insert{};
    insert.hParent = parentNode;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The pointer only has to live through the synchronous send below.
    insert.item.pszText = const_cast<char*>(item.TEXTVALUE().c_str());
    insert.item.iImage = Win32ImageIndex(item.IMAGEINDEX());
    insert.item.iSelectedImage = Win32ImageIndex(item.SELECTEDIMAGEINDEX());
    HTREEITEM node = HTREEITEM(::SendMessageA(HANDLE(), TVM_INSERTITEMA, 0, LPARAM(&insert)));
    if (!node) return false;
    // The record is keyed by the handle Windows just returned.
    nodes_[node] = {item.NAMESYM(), item.VALUE()};
    // The new handle is written back into the caller's item.
    item.ITEMHANDLE(node);
    // Expansion and selection need the node handle, so they are applied after the insert.
    if (item.EXPANDED()) ::SendMessageA(HANDLE(), TVM_EXPAND, TVE_EXPAND, LPARAM(node));
    if (item.SELECTED()) ::SendMessageA(HANDLE(), TVM_SELECTITEM, TVGN_CARET, LPARAM(node));
    return true;
}

std::shared_ptr<TREEVIEWITEM> TREEVIEW::GETITEMATTRIBUTES(HTREEITEM node) const {
    // A null handle, such as when Find finds no name, gives nullptr.
    if (!node) return nullptr;
    TVITEMA read{};
    std::string text;
    // The control cuts the text to the buffer, with or without an ending
    // zero: a full buffer is tried again larger.
    const auto full = [&text] { return text.empty() || text.find('\0') >= text.size() - 1; };
    // Starts at 256 characters and doubles each pass. For example, a 300-character text fills 256
    // with its zero at index 255, since 255 ≥ 255; it is read again at 512.
    for (std::size_t size = 256; full(); size *= 2) {
        text.assign(size, '\0');
        read = {};
        read.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
        read.hItem = node;
        read.stateMask = TVIS_EXPANDED | TVIS_SELECTED;
        read.pszText = text.data();
        read.cchTextMax = int(size);
        // If the control refuses the read, the result is nullptr.
        if (!::SendMessageA(HANDLE(), TVM_GETITEMA, 0, LPARAM(&read))) return nullptr;
    }
    // Trims the buffer to the text before its ending zero.
    text.resize(text.find('\0'));
    auto item = std::make_shared<TREEVIEWITEM>();
    // A node not in the map, for example one inserted straight into the control, gets no name or
    // value.
    if (const auto known = nodes_.find(node); known != nodes_.end()) {
        item->NAMESYM(known->second.name);
        item->VALUE(known->second.value);
    }
    item->TEXTVALUE(std::move(text));
    item->IMAGEINDEX(ImageNumber(read.iImage));
    item->SELECTEDIMAGEINDEX(ImageNumber(read.iSelectedImage));
    item->EXPANDED((read.state & TVIS_EXPANDED) != 0);
    item->SELECTED((read.state & TVIS_SELECTED) != 0);
    item->ITEMHANDLE(node);
    return item;
}

bool TREEVIEW::SETITEMATTRIBUTES(const TREEVIEWITEM& item) {
    // A handle of a node deleted since is not trusted: the name decides then.
    HTREEITEM node = nodes_.count(item.ITEMHANDLE()) ? item.ITEMHANDLE() : Find(item.NAMESYM());
    // Fails when neither the handle nor the name leads to a node.
    if (!node) return false;
    TVITEMA write{};
    write.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    write.hItem = node;
    write.pszText = const_cast<char*>(item.TEXTVALUE().c_str());
    write.iImage = Win32ImageIndex(item.IMAGEINDEX());
    write.iSelectedImage = Win32ImageIndex(item.SELECTEDIMAGEINDEX());
    // The stored name and value change only when Windows accepts the write.
    if (!::SendMessageA(HANDLE(), TVM_SETITEMA, 0, LPARAM(&write))) return false;
    nodes_[node] = {item.NAMESYM(), item.VALUE()};
    ::SendMessageA(HANDLE(), TVM_EXPAND, item.EXPANDED() ? TVE_EXPAND : TVE_COLLAPSE, LPARAM(node));
    // Selection is only ever set here, never cleared.
    if (item.SELECTED()) ::SendMessageA(HANDLE(), TVM_SELECTITEM, TVGN_CARET, LPARAM(node));
    return true;
}

bool TREEVIEW::DELETEITEM(Symbol name) {
    HTREEITEM node = Find(name);
    // Removing the node's entries from the map is left to DISPATCH, which sees the delete message.
    return node && ::SendMessageA(HANDLE(), TVM_DELETEITEM, 0, LPARAM(node)) != 0;
}

// Deleting TVI_ROOT removes every node, and DISPATCH then clears the whole map.
bool TREEVIEW::DELETEALL() { return ::SendMessageA(HANDLE(), TVM_DELETEITEM, 0, LPARAM(TVI_ROOT)) != 0; }

std::shared_ptr<TREEVIEWITEM> TREEVIEW::GETSELECTEDITEM() const {
    // The caret node is the selected one. When there is none, the null handle gives nullptr.
    return GETITEMATTRIBUTES(Next(HANDLE(), TVGN_CARET, nullptr));
}

bool TREEVIEW::SELECTITEM(Symbol name) {
    HTREEITEM node = Find(name);
    return node && ::SendMessageA(HANDLE(), TVM_SELECTITEM, TVGN_CARET, LPARAM(node)) != 0;
}

void TREEVIEW::IMAGELIST(std::shared_ptr<class IMAGELIST> images) {
    ::SendMessageA(HANDLE(), TVM_SETIMAGELIST, TVSIL_NORMAL, LPARAM(images ? images->HANDLE() : nullptr));
    images_ = std::move(images);
}

LRESULT TREEVIEW::DISPATCH(EVENT& e) {
    // The map is pruned before the message is passed on, because Forget walks the children through
    // the control while they still exist.
    if (e.MESSAGE() == TVM_DELETEITEM) {
        HTREEITEM node = HTREEITEM(e.LPARAM());
        // A null handle or the root means every node goes.
        if (!node || node == TVI_ROOT) nodes_.clear();
        else Forget(node);
    }
    return CONTROL::DISPATCH(e);
}

void TREEVIEW::Forget(HTREEITEM node) {
    // Depth-first: each child's own subtree is forgotten before the child itself.
    for (HTREEITEM child = Next(HANDLE(), TVGN_CHILD, node); child; child = Next(HANDLE(), TVGN_NEXT, child))
        Forget(child);
    nodes_.erase(node);
}

HTREEITEM TREEVIEW::Find(Symbol name) const {
    // The null symbol never matches, so unnamed nodes cannot be found by name.
    if (name == Symbol()) return nullptr;
    // A linear search over every recorded node, returning the first name that matches.
    for (const auto& [node, known] : nodes_)
        if (known.name == name) return node;
    return nullptr;
}

bool TREEVIEW::Expand(Symbol name, UINT action) {
    HTREEITEM node = Find(name);
    // Fails for an unknown name or when the control reports no change.
    return node && ::SendMessageA(HANDLE(), TVM_EXPAND, action, LPARAM(node)) != 0;
}

DEFINE_CLASS(TREEVIEW)
DECLARE_ACCESSES(TREEVIEW, ITEMCOUNT)

}  // namespace brinsolate
