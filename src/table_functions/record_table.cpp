/*
 * RECORDTABLE stores the record number, BOF and EOF of one alias, and VALIDATERECORD can later
 * move that area back to the stored record. Every access goes through InArea, so the caller's
 * selected area stays selected.
 */
#include "table_functions/record_table.h"

#include "table_functions/table_driver.h"
#include "table_functions/vo_seek.h"

namespace brinsolate {

RECORDTABLE::RECORDTABLE(bool lSeekFailed, std::string alias)
    : cAlias(alias.empty() ? CurrentAlias() : std::move(alias)) {
    lSeekFailed ? SEEKFAILED() : LOADRECORD();
}

void RECORDTABLE::LOADRECORD() {
    InArea(cAlias, [this](tables::WorkArea& area) {
        nRecord = area.RecNo();
        lBof = area.Bof();
        lEof = area.Eof();
    });
}

void RECORDTABLE::SEEKFAILED() {
    InArea(cAlias, [](tables::WorkArea&) { VOSEEKFAILED(); });
    LOADRECORD();
}

void RECORDTABLE::VALIDATERECORD() {
    // With nRecord 0, as before any load, the area is left where it is.
    if (nRecord == 0) return;
    InArea(cAlias, [this](tables::WorkArea& area) {
        if (area.RecNo() != nRecord) area.GoTo(nRecord);
    });
}

DEFINE_CLASS(RECORDTABLE)

}  // namespace brinsolate
