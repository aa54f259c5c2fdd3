// The column layout a user saved for a list view with settable columns:
// per declared column, a display position and a width in pixels, read from
// the registry. These rules place the declared columns by it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace brinsolate {

// The display order of N declared columns (indexes into the declarations)
// from their stored positions (1-based; none when nothing usable is
// stored). A position outside 1 .. N counts as not stored. When two columns
// claim one position the later takes it and the earlier joins the unplaced
// columns, which fill the free positions in declaration order: each column
// is shown exactly once.
std::vector<std::size_t> StoredColumnOrder(const std::vector<std::optional<std::int32_t>>& positions);

// A stored width is applied when it hides the column (0) or is at least 10
// pixels; a narrower one is taken for a slip and the declared width stays.
inline bool StoredWidthApplies(std::int32_t pixels) { return pixels == 0 || pixels >= 10; }

}  // namespace brinsolate
