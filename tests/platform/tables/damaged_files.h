// Table and index bag files built byte by byte, the way other programs, real
// damage and hostile files make them. The damaged-file test and the table
// fuzz target's seeds both use them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/tables/field_value.h"
#include "platform/tables/index_tag.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables::testing {

// A dBASE III header with the descriptors of `fields` (names as given, in any
// case) and the counts and lengths exactly as given, wrapped or not.
std::string TableHeader(const std::vector<FieldDef>& fields, uint32_t recordCount, uint16_t headerLength,
                        uint16_t recordLength);
// A whole table: the header with the lengths the fields make (cut to 16 bits),
// the records (deletion byte first) and the end mark.
std::string TableBytes(const std::vector<FieldDef>& fields, const std::vector<std::string>& records);

struct BagTag {
    TagDefinition definition;
    std::vector<std::pair<std::string, uint32_t>> keys;  // (key, record number) in order
};
// An index bag in the engine's format with valid checksums; state 1 is in step, 2 pending.
std::string BagBytes(const std::vector<BagTag>& tags, uint32_t recordCount, char state = 1);
// One change of a bag's key log: kind 1 adds the entry, 0 takes it.
struct KeyLogChange {
    char kind;
    std::string key;
    uint32_t recno;
};
// An entry of the key log that follows a bag's keys, with a valid checksum: the record count, then per tag its changes.
std::string KeyLogBytes(uint32_t recordCount, const std::vector<std::vector<KeyLogChange>>& tags);

// A file that the engine must refuse with a clear error and leave as it is.
struct DamagedFile {
    std::string what;
    std::string table;  // the bytes of T.DBF
    std::string bag;    // the bytes of T.CDX, the table's own bag; empty: no bag
    TableErrorCode error;
};
std::vector<DamagedFile> DamagedFiles();

// The table fuzz target reads one input as a table followed, optionally, by
// its bag, which begins with the bag's magic.
std::string FuzzInput(const DamagedFile& file);
inline constexpr char kBagMagic[] = "BRIBAG\x1A";

}  // namespace brinsolate::tables::testing
