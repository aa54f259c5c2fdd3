// One order of the array server: its key, condition and the record numbers
// in key order, rebuilt when a record it reads has changed.
#pragma once

#include <optional>

#include "platform/grid/array_server.h"
#include "platform/tables/table_error.h"

namespace brinsolate {

struct BARRAYSERVER::Order {
    std::string key;
    bool descending = false;
    tables::Expression keyExpression;
    std::optional<tables::Expression> condition;
    std::vector<uint32_t> recnos;     // in key order
    std::vector<uint32_t> positions;  // per record number - 1: its 1-based position, 0 outside the condition
    bool dirty = true;

    bool Reads(int pos) const;
};

// Hands a failure of the table engine to the error block.
void RaiseArrayServerError(const tables::TableError& failure, const char* operation);

}  // namespace brinsolate
