// A window like the payment types window: a server-paged grid over an
// in-memory table, which its BROWSERHTTPLOADDATAEX fills with the answer's
// rows. Shared by the live tests and the paged grid benchmark.
#pragma once

#include <memory>

#include "data/grid/framework_array_server.h"
#include "data/grid/paged_browser.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class PAYMENTTYPESTESTWINDOW : public _DIALOGWINDOW, public PagedListOwner {
    DECLARE_CLASS(PAYMENTTYPESTESTWINDOW, _DIALOGWINDOW)
    // From the template "PagedListWindow"; the grid asks "luntiplist.php",
    // sorted by "ID", sorting on the server, its page keys routed here.
    bool Create();
    // The rows of the answer replace the table's.
    void BROWSERHTTPLOADDATAEX(const JSONOBJECT& oAnswer) override;

    _BBROWSERHTTP* grid = nullptr;
    std::shared_ptr<_BARRAYSERVER> table;
};

}  // namespace brinsolate
