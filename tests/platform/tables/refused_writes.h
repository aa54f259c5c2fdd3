// An I/O error, natively: while a RefusedWrites lives, each positioned write
// (pwrite: every write of the engine to a table, bag or memo file natively)
// fails with EIO when `refuse(file name, offset)` says so, as writes to a
// share that was dropped do; with `landing` the refused write is made first,
// as a share that drops before it answers may have made it. Other writes go
// through.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brinsolate::tables::testing {

class RefusedWrites {
public:
    // `refuse` is asked for every write, with the name of the file without its folder.
    explicit RefusedWrites(std::function<bool(const std::string& name, uint64_t offset)> refuse, bool landing = false);
    ~RefusedWrites();
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

    // Writes refused so far.
    int Refused() const;
};

}  // namespace brinsolate::tables::testing
