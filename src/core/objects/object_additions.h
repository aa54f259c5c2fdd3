// Services every object of the system has: its name as a symbol, error boxes,
// the column list of the list-view configuration and a run of tabs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/object.h"

namespace brinsolate {

// The object's own name when it has one (a NamedObject: controls, list-view
// columns, framework dialogs, context menus ...), else its class name.
Symbol NAMESYM(VOBJECT& object);

// Shows `text` in an error box without owner.
void SHOWERROR(std::string_view text);
// A class that shows its own errors in place of SHOWERROR's box.
class OwnErrorDisplay {
public:
    virtual ~OwnErrorDisplay() = default;
    virtual void SHOWERROR(const std::string& text) = 0;
};
// Shows `text` through the object's own SHOWERROR when its class has one
// (an OwnErrorDisplay), else as SHOWERROR above; then ends the program
// through VOQUIT.
[[noreturn]] void SHOWERRORQUIT(VOBJECT& object, const std::string& text);

// The fill list of the column configuration: for each list-view column
// (LISTVIEWCOLUMN) in order, a pair {caption, name symbol}. A column without caption is listed only when
// it is the gender or the record-number column, under its fixed caption.
Array LVCOLUMNLIST(const Array& aColumns);

// `nCount` tab characters.
std::string REPLICATETAB(std::uint32_t nCount);

}  // namespace brinsolate
