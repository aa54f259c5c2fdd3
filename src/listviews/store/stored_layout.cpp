/*
 * Turns the stored 1-based column positions into a display order of column indexes. Valid
 * positions claim their slots first, and a later column overwrites an earlier one in the same
 * slot. Each slot still empty then takes the lowest column not yet placed.
 */
#include "listviews/store/stored_layout.h"

namespace brinsolate {

std::vector<std::size_t> StoredColumnOrder(const std::vector<std::optional<std::int32_t>>& positions) {
    const std::size_t count = positions.size();
    std::vector<std::optional<std::size_t>> slots(count);
    for (std::size_t column = 0; column < count; ++column) {
        const auto& position = positions[column];
        if (position && *position >= 1 && std::size_t(*position) <= count) slots[std::size_t(*position) - 1] = column;
    }
    std::vector<bool> placed(count, false);
    for (const auto& slot : slots)
        if (slot) placed[*slot] = true;
    std::size_t next = 0;
    std::vector<std::size_t> order;
    order.reserve(count);
    for (const auto& slot : slots) {
        if (!slot) {
            while (placed[next]) ++next;
            placed[next] = true;
            order.push_back(next);
        } else {
            order.push_back(*slot);
        }
    }
    return order;
}

}  // namespace brinsolate
