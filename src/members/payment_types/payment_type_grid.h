// The payment-type list's grid: one page of the server's payment types in
// an in-memory table (BASLISTTIPEPEMBAYARAN), shown by a server-paged grid
// (BLISTTIPEPEMBAYARAN) whose plain keys edit, delete and step through the
// page. Paging is the server's: Up and Down stay within the page.
#pragma once

#include <cstdint>
#include <memory>

#include "data/grid/framework_array_server.h"
#include "data/grid/paged_browser.h"

namespace brinsolate {

class JSONOBJECT;

// One page of payment types, fields as the grid shows them.
class BASLISTTIPEPEMBAYARAN : public _BARRAYSERVER {
    DECLARE_CLASS(BASLISTTIPEPEMBAYARAN, _BARRAYSERVER)
    // Empty, on its first record.
    BASLISTTIPEPEMBAYARAN();

    // Writes the current record from a server row; a missing key, or no
    // object at all, gives the field's empty value.
    void TakeRow(const JSONOBJECT* row);
};

class BLISTTIPEPEMBAYARAN : public _BBROWSERHTTP {
    DECLARE_CLASS(BLISTTIPEPEMBAYARAN, _BBROWSERHTTP)
    // Bound to the item `id` of the owner's template.
    BLISTTIPEPEMBAYARAN(WINDOW* owner, int id);

    // The current type's id; 0 when the page is empty.
    uint32_t ID() const;
    // Backspace and Delete: the owner's edit or delete, for a current type only.
    void BROWSERKOREKSI();
    void BROWSERHAPUS();
    void CELLDOUBLECLICK() override;
    // Down and Up: one record, never past the page's ends.
    void BROWSERCEKNEXTRECORD();
    void BROWSERCEKPREVRECORD();
    void BROWSERGONEXTCELL() override;

    std::shared_ptr<BASLISTTIPEPEMBAYARAN> OBDATASERVER;
};

}  // namespace brinsolate
