// The memo file "<table>.FPT" beside a table with memo fields: a 512-byte
// header (the next free block and the block size, big-endian) and memos in
// whole blocks, each led by its type (1, text) and its length, big-endian.
// The table's memo field holds the memo's first block number as digits,
// right-aligned in 10 bytes, blank for an empty memo.
//
// A memo once written is never written over: the record that points at it
// may be the one on disk until its change commits (a killed program or a
// failed record write must leave the old record with its old memo), and
// another work area may read it meanwhile. Every text goes to new blocks at
// the end; the old ones are not used again.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace brinsolate::tables {

inline constexpr int kMemoFieldLength = 10;

class MemoFile {
public:
    // Creates (replacing) an empty memo file. Throws TableError(CreateFailed).
    static void Create(const std::string& path);
    // "<table base name>.FPT".
    static std::string PathFor(const std::string& tablePath);

    // Throws TableError(OpenFailed), or (CorruptTable) for a damaged or truncated header.
    // A file shared with other programs reads its next free block again before each write.
    MemoFile(const std::string& path, bool readOnly, bool shared);
    ~MemoFile();
    MemoFile(const MemoFile&) = delete;
    MemoFile& operator=(const MemoFile&) = delete;

    // The memo starting at `block`, "" for block 0. Throws TableError(CorruptTable)
    // for a block or a length outside the file.
    std::string Read(uint32_t block);
    // Writes `text` in new blocks at the end and answers the first; 0 for an
    // empty text. In a shared file the caller keeps other programs from
    // writing meanwhile. Throws TableError(WriteFailed), or (CorruptTable)
    // when the header another program left is damaged.
    uint32_t Write(std::string_view text);

    // The block number a memo field holds, and back.
    static uint32_t BlockOf(std::string_view fieldBytes);
    static void PutBlock(uint32_t block, char* field);

private:
    uint64_t Size();
    [[noreturn]] void Corrupt(const std::string& why) const;
    [[noreturn]] void Fail(int osError) const;
    // Takes the next free block and the block size from the header; `size` is the file's.
    void ReadHeader(const char* header, uint64_t size);

    std::string path_;
    bool shared_;
    std::FILE* file_ = nullptr;
    uint32_t nextFree_ = 0;
    uint32_t blockSize_ = 0;
};

}  // namespace brinsolate::tables
