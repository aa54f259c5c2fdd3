/*
 * Keeps the one installed table-driver link in a function-local static and forwards each call to
 * it. When the matching function is missing, the call does nothing or answers an empty work area.
 */
#include "core/errors/table_driver_link.h"

#include <utility>

namespace brinsolate {

namespace {

TableDriverLink& Link() {
    // Created on first use, so the link exists even when it is asked for before SetTableDriverLink
    // runs.
    static TableDriverLink link;
    return link;
}

}  // namespace

void SetTableDriverLink(TableDriverLink link) { Link() = std::move(link); }

void CloseAllTables() {
    if (Link().closeAllTables)
        Link().closeAllTables();
}

WorkAreaState CurrentWorkArea() { return Link().currentWorkArea ? Link().currentWorkArea() : WorkAreaState{}; }

void CommitAndCloseTables() {
    if (Link().commitAndCloseTables)
        Link().commitAndCloseTables();
}

}  // namespace brinsolate
