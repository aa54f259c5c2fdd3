/*
 * Sums a JSON tree into a TreeDigest by a recursive walk, with one overload for JSONVALUE and one
 * for RapidJSON's value, so that the trees from two parsers can be compared through SameAs. Both
 * walks count every value, add the lengths of strings and keys, add numbers as doubles and count
 * true logic values; a null adds only to the count.
 */
#include "tree_digest.h"

#include <algorithm>
#include <cmath>

#include "core/json/json_array.h"
#include "core/json/json_object.h"

namespace brinsolate::bench {
namespace {

void Add(TreeDigest& digest, const JSONVALUE& value) {
    ++digest.values;
    switch (value.JSONTYPE()) {
        case kJsonString: digest.textBytes += value.StoredString().size(); break;
        case kJsonInteger:
        // Integers and floats both go through VALASFLOAT, matching the RapidJSON walk, which reads
        // every number with GetDouble.
        case kJsonFloat: digest.numberSum += value.VALASFLOAT(); break;
        case kJsonLogic: digest.logicTrue += value.VALASLOGIC(); break;
        case kJsonObject: {
            const auto object = value.VALASOBJECT();
            for (const std::string& key : object->ALLKEYS()) digest.textBytes += key.size();
            for (const JsonValueRef& item : object->AVALUES()) Add(digest, *item);
            break;
        }
        case kJsonArray:
            for (const JsonValueRef& item : value.VALASARRAY()->AVALUES()) Add(digest, *item);
            break;
        default: break;
    }
}

void Add(TreeDigest& digest, const rapidjson::Value& value) {
    ++digest.values;
    if (value.IsString()) digest.textBytes += value.GetStringLength();
    else if (value.IsNumber()) digest.numberSum += value.GetDouble();
    else if (value.IsBool()) digest.logicTrue += value.GetBool();
    else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            digest.textBytes += member.name.GetStringLength();
            Add(digest, member.value);
        }
    } else if (value.IsArray()) {
        for (const auto& item : value.GetArray()) Add(digest, item);
    }
}

}  // namespace

bool TreeDigest::SameAs(const TreeDigest& other) const {
    return values == other.values && textBytes == other.textBytes && logicTrue == other.logicTrue &&
           std::fabs(numberSum - other.numberSum) <= 1e-9 * std::max(1.0, std::fabs(numberSum));
}

TreeDigest DigestOf(const JSONVALUE& root) {
    TreeDigest digest;
    Add(digest, root);
    return digest;
}

TreeDigest DigestOf(const rapidjson::Value& root) {
    TreeDigest digest;
    Add(digest, root);
    return digest;
}

}  // namespace brinsolate::bench
