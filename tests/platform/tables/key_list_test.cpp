// The sorted entries of an order: a list read back full from a bag, then
// inserted into anywhere and taken from, holds every entry once, in key and
// record order, as a sorted set of the same entries does.
#include "platform/tables/key_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brinsolate::tables::testing {
namespace {

using Entry = std::pair<std::string, uint32_t>;

std::string KeyOf(uint32_t n) {
    char key[9];
    std::snprintf(key, sizeof key, "%08u", n);
    return key;
}

std::vector<Entry> Walk(const KeyList& list) {
    std::vector<Entry> entries;
    for (KeyList::Pos p = list.Begin(); p != list.End(); p = list.Next(p))
        entries.emplace_back(std::string(list.Key(p)), list.Recno(p));
    return entries;
}

TEST(KeyList, KeepsEveryEntryInOrderThroughInsertsAndErasures) {
    KeyList list(8, false);
    std::set<Entry> expected;
    // Read back as a bag is: full chunks, every second key.
    for (uint32_t n = 0; n < 5000; n += 2) {
        ASSERT_TRUE(list.Append(KeyOf(n), n + 1));
        expected.emplace(KeyOf(n), n + 1);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> any(0, 5100);
    for (int i = 0; i < 6000; ++i) {
        const uint32_t n = any(random);
        // Equal keys of another record, the same entry again, and keys taken out.
        const Entry entry{KeyOf(n), i % 3 == 0 ? n + 1 : n + 2};
        if (i % 5 == 4) {
            EXPECT_EQ(list.Erase(entry.first, entry.second), expected.erase(entry) == 1) << i;
        } else {
            EXPECT_EQ(list.Insert(entry.first, entry.second), expected.insert(entry).second) << i;
        }
    }
    EXPECT_EQ(list.Size(), expected.size());
    EXPECT_EQ(Walk(list), std::vector<Entry>(expected.begin(), expected.end()));
}

}  // namespace
}  // namespace brinsolate::tables::testing
