// Hostile texts for the reader, and write-then-read round trips of whatever
// it read (a partial tree after an error included).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/json/json_parser.h"
#include "json_tree_equal.h"

using namespace brinsolate;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JSONPARSER parser;
    const bool read = parser.LOADFROMSTRING(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read != parser.CERRMSG.empty()) std::abort();
    const auto type = parser.ROOTJSON()->JSONTYPE();
    if (type != kJsonObject && type != kJsonArray) std::abort();

    for (bool indent : {false, true}) {
        JSONPARSER copy;
        if (!copy.LOADFROMSTRING(parser.SAVETOSTRING(indent))) std::abort();
        if (!testing::SameJson(*parser.ROOTJSON(), *copy.ROOTJSON())) std::abort();
    }
    return 0;
}
