#pragma once
// What a tree read from a text holds, summed up the same way for our tree
// and for RapidJSON's document, so that the benchmark can check that both
// libraries read (and, read back, wrote) the same document.
#include <rapidjson/document.h>

#include <cstdint>

#include "core/json/json_value.h"

namespace brinsolate::bench {

struct TreeDigest {
    std::uint64_t values = 0;     // every value, containers included
    std::uint64_t textBytes = 0;  // the bytes of the strings and the keys
    double numberSum = 0;         // the numbers added up in document order
    std::uint64_t logicTrue = 0;

    // Equal counts, and sums equal to the last bits a double sum may differ by.
    bool SameAs(const TreeDigest& other) const;
};

TreeDigest DigestOf(const JSONVALUE& root);
TreeDigest DigestOf(const rapidjson::Value& root);

}  // namespace brinsolate::bench
