// Placing settable columns by the layout stored for them.
#include <gtest/gtest.h>

#include "listviews/store/stored_layout.h"

namespace brinsolate {
namespace {

// Each case gives the stored 1-based positions of columns A, B and C and the expected order of
// their indices: for "3, 1, 2", B sits at 1, C at 2 and A at 3, so the order is {1, 2, 0}.
TEST(StoredLayout, PlacesEveryColumnOnce) {
    using P = std::optional<std::int32_t>;
    struct Case {
        const char* name;
        std::vector<P> positions;  // A, B, C
        std::vector<std::size_t> order;
    };
    // With three columns, 0 and 4 fall outside 1..3. In {1, 1, 3}, B takes position 1 and A moves
    // on to 2.
    const Case cases[] = {
        {"nothing stored", {P(), P(), P()}, {0, 1, 2}},
        {"3, 1, 2", {3, 1, 2}, {1, 2, 0}},
        {"only B first", {P(), 1, P()}, {1, 0, 2}},
        {"out of range counts as not stored", {0, 4, P()}, {0, 1, 2}},
        {"two at one position: the later wins, the earlier moves on", {1, 1, 3}, {1, 0, 2}},
        {"two at the last position", {3, P(), 3}, {0, 1, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredColumnOrder(c.positions), c.order) << c.name;
}

// Of the sampled widths, 5 and 9 are rejected, while 0, 10 and 250 apply.
TEST(StoredLayout, NarrowStoredWidthsAreIgnored) {
    const std::pair<std::int32_t, bool> cases[] = {{0, true}, {5, false}, {9, false}, {10, true}, {250, true}};
    for (const auto& [width, applied] : cases) EXPECT_EQ(StoredWidthApplies(width), applied) << width;
}

}  // namespace
}  // namespace brinsolate
