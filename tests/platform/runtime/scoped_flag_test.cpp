// The flag a scope holds up: down again on every way out, and still up when
// an inner guard of the same flag ends inside an outer one.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/scoped_flag.h"

namespace brinsolate {
namespace {

TEST(ScopedFlag, AnInnerGuardEndingLeavesTheOuterOnesFlagUp) {
    bool underWay = false;
    {
        const ScopedFlag outer(underWay);
        {
            const ScopedFlag inner(underWay);
            EXPECT_TRUE(underWay);
        }
        EXPECT_TRUE(underWay) << "the outer guard still holds it";
    }
    EXPECT_FALSE(underWay);
}

TEST(ScopedFlag, AThrowLeavesTheFlagAsItWasBefore) {
    for (const bool before : {false, true}) {
        bool flag = before;
        EXPECT_THROW(
            {
                const ScopedFlag guard(flag);
                throw std::runtime_error("out");
            },
            std::runtime_error);
        EXPECT_EQ(flag, before);
    }
}

}  // namespace
}  // namespace brinsolate
