/*
 * NextSort picks the direction, ends early on a repeated call for an unsorted column, then records
 * the column and direction. For example, a second call on a column last sorted ascending gives
 * descending.
 */
#include "listviews/store/sort_cycle.h"

namespace brinsolate {

SortStep NextSort(SortMemory& memory, Symbol column, std::optional<int> given) {
    int direction = memory.order;
    if (column == memory.lastColumn) direction = memory.lastDirection == 1 ? 2 : memory.lastDirection == 2 ? 1 : 0;
    if (column == memory.lastColumn && memory.lastDirection == direction) return {false, direction};
    memory.lastColumn = column;
    if (given) direction = *given;
    memory.lastDirection = direction;
    return {direction == 1 || direction == 2, direction};
}

}  // namespace brinsolate
