// Proves the native build of the portable core really runs under the sanitizers.
#include <gtest/gtest.h>

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(NativeHarness, RunsUnderAddressSanitizer) {
    EXPECT_TRUE(kAddressSanitizer) << "the native configuration must build with -fsanitize=address,undefined";
}

TEST(NativeHarness, OutOfBoundsReadIsCaught) {
    EXPECT_DEATH(
        {
            std::vector<int> v(4);
            volatile int* p = v.data();
            [[maybe_unused]] volatile int x = p[v.size()];  // NOLINT: the point of the test
        },
        "heap-buffer-overflow");
}
