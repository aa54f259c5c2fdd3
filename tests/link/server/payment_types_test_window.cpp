/*
 * Builds a test dialog from the "PagedListWindow" template that shows a two-column in-memory table
 * (a numeric ID and a 40-character LUNASTIPE) through an HTTP grid. The grid fetches its pages
 * from "luntiplist.php", and the server does the sorting. Each answer reaches
 * BROWSERHTTPLOADDATAEX, which swaps the table's rows for the answer's rows. Create must run
 * first, because it sets the table and grid pointers that the loader uses.
 */
#include "payment_types_test_window.h"

#include "core/json/json_array.h"
#include "core/json/json_object.h"

namespace brinsolate {

DEFINE_CLASS(PAYMENTTYPESTESTWINDOW)

bool PAYMENTTYPESTESTWINDOW::Create() {
    PREINIT();
    if (!INIT(nullptr, "PagedListWindow", false)) return false;
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    table = std::make_shared<_BARRAYSERVER>(Array{Array{"ID", "N", 10, 0}, Array{"LUNASTIPE", "C", 40, 0}}, Value(),
                                            Value(2), Value(1));
    grid = OwnControl(
        std::make_unique<_BBROWSERHTTP>(this, 100, POINT{4, 40}, DIMENSION{client.right - 8, client.bottom - 44}));
    grid->USE(std::dynamic_pointer_cast<VOBJECT>(table), Array{Value("ID"), Value("LUNASTIPE")});
    grid->HTTPADDRESS("luntiplist.php");
    grid->SORTCOLUMN("ID");
    grid->ENABLESORTMAKER();
    OHTTPBROWSER = grid;
    grid->SHOW();
    POSTINIT();
    return true;
}

void PAYMENTTYPESTESTWINDOW::BROWSERHTTPLOADDATAEX(const JSONOBJECT& oAnswer) {
    // Notifications stay off while the rows are cleared and refilled, so the grid is not told
    // about each row. Only the single REFRESH at the end redraws it.
    table->SUSPENDNOTIFICATION();
    table->ZAP();
    // An answer without "rows" leaves the table empty, not holding the previous page.
    if (const JsonValueRef rows = oAnswer.GETJSONVALUE("rows"))
        for (const JsonValueRef& row : rows->VALASARRAY()->AVALUES()) {
            table->APPEND();
            table->FIELDPUT("ID", Value(row->VALASOBJECT()->GETLONGINT("id")));
            table->FIELDPUT("LUNASTIPE", Value(row->VALASOBJECT()->GETSTRING("lunastipe")));
        }
    table->GOTOP();
    table->RESETNOTIFICATION();
    grid->REFRESH();
}

}  // namespace brinsolate
