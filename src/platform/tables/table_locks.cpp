/*
 * Takes and records the byte locks one program holds on a shared table: the update byte, the
 * append byte, one byte per record, and the file lock. Record bytes are counted, so a byte is
 * unlocked only when the last of this program's records on it is released. While the file lock is
 * held, record and append requests are granted without touching the file and are noted in
 * coveredRecords_ and appendCovered_. A byte released meanwhile stays locked as a piece of the
 * file lock until UnlockFile. The destructor unlocks everything still noted.
 */
#include "platform/tables/table_locks.h"

#include <chrono>
#include <thread>

#include "platform/tables/os_error.h"
#include "platform/tables/shared_file.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

constexpr uint32_t kUpdateByte = 0x7FFFFFFE;
constexpr uint32_t kAppendByte = 0x7FFFFFFD;
constexpr uint32_t kTopRecordByte = 0x7FFFFFFC;
constexpr uint32_t kRecordBytes = 1u << 24;
// This is the lowest record byte: record number 2^24 gives 0x7FFFFFFC minus (2^24 - 1), which
// equals this value.
constexpr uint32_t kFileLockStart = kTopRecordByte - kRecordBytes + 1;  // the file lock runs to the append byte

// Other programs hold the update lock for one write and the append lock from
// an append to its record's write: a wait longer than these means one stopped.
constexpr auto kUpdatePatience = std::chrono::seconds(10);
constexpr auto kAppendPatience = std::chrono::seconds(2);
// Short, so a waiting program finds the lock free between another's appends.
constexpr auto kRetryPause = std::chrono::microseconds(100);

// Record 1 maps to kTopRecordByte, record 2 to the byte below it, and record 2^24 + 1 maps back to
// kTopRecordByte.
uint32_t RecordByte(uint32_t recno) { return kTopRecordByte - (recno - 1) % kRecordBytes; }

}  // namespace

TableLocks::~TableLocks() {
    for (const auto& [offset, count] : recordBytes_) Unlock(offset, 1);
    for (const auto& [offset, length] : filePieces_) Unlock(offset, length);
    if (append_) Unlock(kAppendByte, 1);
    if (update_) Unlock(kUpdateByte, 1);
}

bool TableLocks::TryLock(uint32_t offset, uint32_t length) { return TryLockBytes(file_, offset, length, readOnly_); }

void TableLocks::Unlock(uint32_t offset, uint32_t length) { UnlockBytes(file_, offset, length); }

void TableLocks::Release(uint32_t offset) {
    if (fileHeld_) {
        filePieces_.emplace_back(offset, 1);
    } else {
        Unlock(offset, 1);
    }
}

bool TableLocks::LockRecord(uint32_t recno) {
    if (fileHeld_) {
        coveredRecords_.insert(recno);
        return true;
    }
    const uint32_t offset = RecordByte(recno);
    // operator[] creates a zero count for a new byte. The lock is tried only then, and the entry
    // is erased below if the try fails.
    if (int& count = recordBytes_[offset]; count > 0 || TryLock(offset, 1)) {
        ++count;
        return true;
    }
    recordBytes_.erase(offset);
    return false;
}

void TableLocks::UnlockRecord(uint32_t recno) {
    // A record granted under the file lock has no byte of its own, so there is nothing to unlock.
    if (coveredRecords_.erase(recno)) return;
    const auto it = recordBytes_.find(RecordByte(recno));
    if (it == recordBytes_.end() || --it->second > 0) return;
    const uint32_t offset = it->first;
    recordBytes_.erase(it);
    Release(offset);
}

bool TableLocks::LockFile() {
    if (fileHeld_) return true;
    // The range around the bytes this program holds already: the system grants no lock over one held.
    std::vector<uint32_t> held;
    for (const auto& [offset, count] : recordBytes_) held.push_back(offset);  // ascending
    if (append_) held.push_back(kAppendByte);
    uint32_t from = kFileLockStart;
    std::vector<std::pair<uint32_t, uint32_t>> pieces;
    for (uint32_t offset : held) {
        // For example, with only record 1's byte held, the pieces are from kFileLockStart up to
        // it, then the append byte alone.
        if (offset > from) pieces.emplace_back(from, offset - from);
        from = offset + 1;
    }
    if (from <= kAppendByte) pieces.emplace_back(from, kAppendByte + 1 - from);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (TryLock(pieces[i].first, pieces[i].second)) continue;
        while (i-- > 0) Unlock(pieces[i].first, pieces[i].second);
        return false;
    }
    filePieces_ = std::move(pieces);
    fileHeld_ = true;
    return true;
}

void TableLocks::UnlockFile() {
    for (const auto& [offset, length] : filePieces_) Unlock(offset, length);
    filePieces_.clear();
    coveredRecords_.clear();
    appendCovered_ = false;
    fileHeld_ = false;
}

bool TableLocks::LockAppend() {
    if (append_ || appendCovered_) return true;
    if (fileHeld_) {
        appendCovered_ = true;
        return true;
    }
    const auto until = std::chrono::steady_clock::now() + kAppendPatience;
    // Polls every kRetryPause for up to kAppendPatience.
    while (!TryLock(kAppendByte, 1)) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(kRetryPause);
    }
    append_ = true;
    return true;
}

void TableLocks::UnlockAppend() {
    appendCovered_ = false;
    if (!append_) return;
    append_ = false;
    Release(kAppendByte);
}

void TableLocks::LockUpdate() {
    const auto until = std::chrono::steady_clock::now() + kUpdatePatience;
    // Unlike LockAppend, this wait does not check fileHeld_ or update_.
    while (!TryLock(kUpdateByte, 1)) {
        if (std::chrono::steady_clock::now() >= until)
            throw TableError(TableErrorCode::ShareConflict, "Table is being written by another program: " + path_,
                             path_, kSharingViolation);
        std::this_thread::sleep_for(kRetryPause);
    }
    update_ = true;
}

void TableLocks::UnlockUpdate() {
    if (!update_) return;
    update_ = false;
    Unlock(kUpdateByte, 1);
}

}  // namespace brinsolate::tables
