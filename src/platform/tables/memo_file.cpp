#include "platform/tables/memo_file.h"

#include <algorithm>

#include "platform/tables/file_seek.h"
#include "platform/tables/os_error.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

constexpr uint32_t kHeaderLength = 512;
constexpr uint32_t kBlockSize = 64;
constexpr uint32_t kTextMemo = 1;
constexpr uint32_t kMemoLead = 8;  // type and length

uint32_t GetBigEndian(const char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | uint8_t(p[i]);
    return v;
}
void PutBigEndian(char* p, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, v >>= 8) p[i] = char(v & 0xFF);
}

std::string Header(uint32_t nextFree, uint32_t blockSize) {
    std::string header(kHeaderLength, '\0');
    PutBigEndian(&header[0], nextFree, 4);
    PutBigEndian(&header[6], blockSize, 2);
    return header;
}

uint32_t BlocksFor(uint64_t bytes, uint32_t blockSize) { return uint32_t((bytes + blockSize - 1) / blockSize); }

}  // namespace

void MemoFile::Create(const std::string& path) {
    const std::string header = Header(kHeaderLength / kBlockSize, kBlockSize);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw TableError(TableErrorCode::CreateFailed, "Cannot create " + path, path, LastOsError());
    const bool written = std::fwrite(header.data(), 1, header.size(), f) == header.size();
    const int err = LastOsError();
    if (std::fclose(f) != 0 || !written) {
        std::remove(path.c_str());
        throw TableError(TableErrorCode::CreateFailed, "Cannot write " + path, path, err ? err : LastOsError());
    }
}

std::string MemoFile::PathFor(const std::string& tablePath) {
    const size_t slash = tablePath.find_last_of("\\/");
    const size_t dot = tablePath.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? tablePath.substr(0, dot) : tablePath) + ".FPT";
}

MemoFile::MemoFile(const std::string& path, bool readOnly, bool shared) : path_(path), shared_(shared) {
    file_ = std::fopen(path.c_str(), readOnly ? "rb" : "r+b");
    if (!file_) throw TableError(TableErrorCode::OpenFailed, "Cannot open memo file " + path, path, LastOsError());
    try {
        char header[8];
        if (std::fread(header, 1, sizeof header, file_) != sizeof header || Size() < kHeaderLength)
            Corrupt("short header");
        ReadHeader(header, Size());
    } catch (...) {
        std::fclose(file_);
        throw;
    }
}

void MemoFile::ReadHeader(const char* header, uint64_t size) {
    nextFree_ = GetBigEndian(header, 4);
    blockSize_ = GetBigEndian(header + 6, 2);
    if (blockSize_ == 0) Corrupt("block size");
    // The next free block lies past the header and at most one block past the file's end
    // (other programs leave the last block unpadded).
    const uint64_t freeAt = uint64_t(nextFree_) * blockSize_;
    if (freeAt < kHeaderLength || freeAt > size + blockSize_) Corrupt("next free block");
}

MemoFile::~MemoFile() { std::fclose(file_); }

void MemoFile::Corrupt(const std::string& why) const {
    throw TableError(TableErrorCode::CorruptTable, "Corrupt memo file (" + why + "): " + path_, path_);
}

void MemoFile::Fail(int osError) const {
    throw TableError(TableErrorCode::WriteFailed, "Cannot write " + path_, path_, osError);
}

uint64_t MemoFile::Size() {
    const int64_t size = Seek64(file_, 0, SEEK_END) == 0 ? Tell64(file_) : -1;
    if (size < 0) throw TableError(TableErrorCode::OpenFailed, "Cannot read " + path_, path_, LastOsError());
    return uint64_t(size);
}

std::string MemoFile::Read(uint32_t block) {
    if (block == 0) return {};
    const uint64_t at = uint64_t(block) * blockSize_;
    const uint64_t size = Size();
    if (at < kHeaderLength || at + kMemoLead > size) Corrupt("block " + std::to_string(block) + " outside the file");
    // Past the stream's buffer: it may hold what another program's memo left
    // there before a full disk cut it short and it was cut off again, where a
    // later memo stands now.
    char lead[kMemoLead];
    if (ReadAt(file_, at, lead, kMemoLead) != kMemoLead) Corrupt("block " + std::to_string(block) + " unreadable");
    const uint32_t length = GetBigEndian(lead + 4, 4);
    if (length > size - at - kMemoLead) Corrupt("memo at block " + std::to_string(block) + " cut short");
    std::string text(length, '\0');
    if (length > 0 && ReadAt(file_, at + kMemoLead, text.data(), length) != length)
        Corrupt("memo at block " + std::to_string(block) + " unreadable");
    return text;
}

uint32_t MemoFile::Write(std::string_view text) {
    if (text.empty()) return 0;
    const uint64_t size = Size();
    if (shared_) {
        // Other programs add memos too: the end is where the header says now. Read past the
        // stream's buffer, which may hold the header as it was.
        char header[8];
        if (ReadAt(file_, 0, header, sizeof header) != sizeof header) Corrupt("short header");
        ReadHeader(header, size);
    }
    const uint32_t blocks = BlocksFor(kMemoLead + uint64_t(text.size()), blockSize_);
    if (uint64_t(nextFree_) + blocks > UINT32_MAX)
        throw TableError(TableErrorCode::WriteFailed, "The memo file is full: " + path_, path_);
    const uint32_t block = nextFree_;
    std::string bytes(kMemoLead, '\0');
    PutBigEndian(&bytes[0], kTextMemo, 4);
    PutBigEndian(&bytes[4], uint32_t(text.size()), 4);
    bytes += text;
    bytes.resize(size_t(blocks) * blockSize_, '\0');
    // The memo first, then the header that gives its blocks away: a kill in
    // between loses nothing. Each write reaches the file and is checked as it
    // is made, as the table's are: a write left in the stream's buffer would
    // fail unseen in the next seek on Windows, after the header had moved.
    if (WriteAt(file_, uint64_t(block) * blockSize_, bytes.data(), bytes.size()) != 0) {
        // A full disk took part of the memo: the file is cut back to what it
        // held, as its last header left it (cutting a file takes no room).
        const int error = LastOsError();
        Truncate64(file_, size);
        Fail(error);
    }
    char next[4];
    PutBigEndian(next, block + blocks, 4);
    if (WriteAt(file_, 0, next, sizeof next) != 0) Fail(LastOsError());
    nextFree_ = block + blocks;
    return block;
}

uint32_t MemoFile::BlockOf(std::string_view fieldBytes) {
    uint64_t block = 0;
    for (char c : fieldBytes)
        if (c >= '0' && c <= '9') block = std::min<uint64_t>(block * 10 + uint64_t(c - '0'), UINT32_MAX);
    return uint32_t(block);
}

void MemoFile::PutBlock(uint32_t block, char* field) {
    std::string digits = block ? std::to_string(block) : std::string();
    std::fill(field, field + kMemoFieldLength, ' ');
    std::copy(digits.begin(), digits.end(), field + kMemoFieldLength - digits.size());
}

}  // namespace brinsolate::tables
