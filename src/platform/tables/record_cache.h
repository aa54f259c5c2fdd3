// Records of a table read one at a time (keyed seeks, go-tos), kept so that a
// record asked for again costs a copy instead of a read of the file. Each
// record number has one slot (number modulo the slot count), so a lookup is
// one comparison and a cache large enough for the table never evicts. The
// slots are allocated on first use, as many as the table has records up to
// the byte budget.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace brinsolate::tables {

class RecordCache {
public:
    static constexpr size_t kBudget = size_t(32) << 20;  // bytes of records per table

    explicit RecordCache(size_t recordLength) : length_(recordLength) {}

    // The record's bytes when held, else nullptr.
    const char* Find(uint32_t recno) const;
    // Keeps a record just read from a table of `recordCount` records.
    void Keep(uint32_t recno, const char* record, uint32_t recordCount);
    // A record written: a held copy takes the new bytes.
    void Update(uint32_t recno, const char* record);
    // Forgets every record (another program changed the table).
    void Clear();

private:
    size_t Slot(uint32_t recno) const { return recno % held_.size(); }

    size_t length_;
    std::vector<uint32_t> held_;  // the record number in each slot, 0 for none
    std::unique_ptr<char[]> bytes_;
};

}  // namespace brinsolate::tables
