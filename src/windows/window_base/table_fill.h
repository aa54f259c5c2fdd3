// Filling a window's list from a work area, record by record, with a
// running count and a progress bar: LVSHOWALLDATA of the dialog and
// data-window bases. The window's GETDATA takes each record into its list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/object.h"

namespace brinsolate {

class FIXEDTEXT;
class PROGRESSBAR;

// What the fill needs of the window it fills for.
struct TableFillWindow {
    VOBJECT& window;              // its GETDATA takes each record (TakeRecordIntoList)
    const bool& continueProcess;  // its LCONTINUEPROCESS: a cancel clears it between records
    std::function<bool()> ended;  // the window has been ended (closed or closing)
};

// Hands the work area's current record to `window`'s GETDATA: a browse
// dialog's GETDATA(FALSE), a ListRowSource's GETDATA with the arguments
// given. A window with neither fails with the missing-method runtime error.
void TakeRecordIntoList(VOBJECT& window, const Value& uArg1, const Value& uArg2 = Value(), const Value& uArg3 = Value(),
                        const Value& uArg4 = Value());

// Walks work area `uAlias` from the top in order `cOrder` ("ID" when empty
// and the table has such a field, else the order it has), or, with a
// `uScopeKey`, over the records whose key is that key, and hands every
// record to the window's GETDATA. Queued messages run before each record,
// so a cancel or a close stops the fill; the work area is then left on the
// first record not handed over. The optional `oInfoText` shows
// "Proses no. : 1 / 3", the optional `oProgressBar` the share done, and 100
// when the fill ran to its end.
void FillListFromTable(const TableFillWindow& target, const Value& uAlias, const std::string& cOrder,
                       FIXEDTEXT* oInfoText, PROGRESSBAR* oProgressBar, const Value& uScopeKey);

// "Proses no. : " + count + " / " + total, both with thousands separators.
std::string FillProgressText(uint32_t count, uint32_t total);
// The bar's position for `count` of `total` records: 0 over a total of 0.
int FillProgressPercent(uint32_t count, uint32_t total);

}  // namespace brinsolate
