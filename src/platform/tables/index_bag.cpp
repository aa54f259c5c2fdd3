#include "platform/tables/index_bag.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/tables/crc32.h"
#include "platform/tables/file_seek.h"
#include "platform/tables/os_error.h"
#include "platform/tables/process_id.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

// The magic, then one byte for the bag's state: 1 in step with its table
// (as every bag said before there was a pending state), 2 pending.
constexpr char kMagic[7] = {'B', 'R', 'I', 'B', 'A', 'G', 0x1A};
constexpr size_t kStateOffset = sizeof kMagic;
constexpr size_t kDefinitionsAt = kStateOffset + 1;
constexpr char kInStep = 1;
constexpr char kPending = 2;
// A change in the key log: the entry taken, or the entry added.
constexpr char kErased = 0;
constexpr char kInserted = 1;
// The key log may grow to 1/kKeyLogShare of the keys section, and at least this far.
constexpr uint64_t kShortestLogLimit = 4096;
// A bag's keys section is written a block of about this many bytes at a
// time: a million keys make 12 MB, which would otherwise be held whole, and
// memory the process has not used before costs it every page.
constexpr size_t kBlockBytes = size_t(256) << 10;

void StoreU32(char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = char((v >> (8 * i)) & 0xFF);
}
void PutU32(std::string& out, uint32_t v) {
    char bytes[4];
    StoreU32(bytes, v);
    out.append(bytes, 4);
}
void PutText(std::string& out, const std::string& text) {
    PutU32(out, uint32_t(text.size()));
    out += text;
}
// Appends a section: its length, the bytes `fill` appends, and their checksum.
template <class Fill>
void PutSection(std::string& out, Fill fill) {
    const size_t lengthAt = out.size();
    PutU32(out, 0);
    fill();
    const std::string_view body = std::string_view(out).substr(lengthAt + 4);
    StoreU32(out.data() + lengthAt, uint32_t(body.size()));
    PutU32(out, Crc32(body));
}

// Appends the magic, the in-step state and the definitions section.
void PutHead(std::string& out, const std::vector<IndexTag*>& tags) {
    out.assign(kMagic, sizeof kMagic);
    out += kInStep;
    PutSection(out, [&] {
        PutU32(out, uint32_t(tags.size()));
        for (const IndexTag* tag : tags) {
            const TagDefinition& d = tag->Definition();
            PutText(out, d.name);
            PutText(out, d.key);
            PutText(out, d.condition);
            out += char(d.descending ? 1 : 0);
        }
    });
}

// The keys section: its length, the record count, per tag its entries (each
// key, then its record number), and the checksum. Handed to `write` in blocks
// of about kBlockBytes, in order; `block` is the buffer they are made in.
template <class Write>
void WriteKeys(const std::vector<IndexTag*>& tags, uint32_t recordCount, std::string& block, Write write) {
    uint64_t length = 4;
    for (const IndexTag* tag : tags) length += 4 + uint64_t(tag->Keys().Size()) * (tag->Keys().KeyLength() + 4);
    block.clear();
    PutU32(block, uint32_t(length));
    size_t checkedFrom = block.size();  // the checksum covers what follows the length
    uint32_t crc = 0;
    const auto check = [&] {
        crc = Crc32(std::string_view(block).substr(checkedFrom), crc);
        checkedFrom = block.size();
    };
    PutU32(block, recordCount);
    for (const IndexTag* tag : tags) {
        const KeyList& list = tag->Keys();
        const size_t keyLength = list.KeyLength();
        PutU32(block, uint32_t(list.Size()));
        list.ForEachRun([&](std::string_view keys, std::span<const uint32_t> recnos) {
            const size_t at = block.size();
            block.resize(at + recnos.size() * (keyLength + 4));
            char* next = block.data() + at;
            for (size_t i = 0; i < recnos.size(); ++i, next += keyLength + 4) {
                std::memcpy(next, keys.data() + i * keyLength, keyLength);
                StoreU32(next + keyLength, recnos[i]);
            }
            if (block.size() < kBlockBytes) return;
            check();
            write(std::string_view(block));
            block.clear();
            checkedFrom = 0;
        });
    }
    check();
    PutU32(block, crc);
    write(std::string_view(block));
}

// Appends an entry of the key log: the record count, then per tag its changes
// in order, each a kind byte, the key and the record number.
void PutChanges(std::string& out, const std::vector<IndexTag*>& tags, uint32_t recordCount) {
    PutSection(out, [&] {
        PutU32(out, recordCount);
        for (const IndexTag* tag : tags) {
            PutU32(out, uint32_t(tag->Changes().Count()));
            tag->Changes().ForEach([&](bool inserted, std::string_view key, uint32_t recno) {
                out += inserted ? kInserted : kErased;
                out += key;
                PutU32(out, recno);
            });
        }
    });
}

// Reads the little-endian pieces of a bag; any read past the end means damage.
class Reader {
public:
    Reader(std::string_view bytes, const std::string& path) : bytes_(bytes), path_(path) {}
    [[noreturn]] void Corrupt(const std::string& why) const {
        throw TableError(TableErrorCode::CorruptIndex, "Index file corrupt (" + why + "): " + path_, path_);
    }
    std::string_view Take(size_t n) {
        if (bytes_.size() - at_ < n) Corrupt("truncated");
        const std::string_view piece = bytes_.substr(at_, n);
        at_ += n;
        return piece;
    }
    uint32_t U32() {
        const std::string_view b = Take(4);
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[size_t(i)]);
        return v;
    }
    std::string Text() { return std::string(Take(U32())); }
    // The next section: its length, its bytes and the checksum after them.
    std::string_view Section(const char* name) {
        const uint32_t length = U32();
        const std::string_view body = Take(length);
        if (U32() != Crc32(body)) Corrupt(std::string(name) + " checksum");
        return body;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }
    size_t At() const { return at_; }

private:
    std::string_view bytes_;
    const std::string& path_;
    size_t at_ = 0;
};

std::string ReadWholeFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) throw TableError(TableErrorCode::OpenFailed, "Cannot open " + path, path, LastOsError());
    const int64_t size = Seek64(f.get(), 0, SEEK_END) == 0 ? Tell64(f.get()) : -1;
    if (size < 0 || Seek64(f.get(), 0, SEEK_SET) != 0)
        throw TableError(TableErrorCode::OpenFailed, "Cannot read " + path, path, LastOsError());
    std::string bytes(size_t(size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f.get()));
    if (std::ferror(f.get())) throw TableError(TableErrorCode::OpenFailed, "Cannot read " + path, path, LastOsError());
    return bytes;
}

}  // namespace

IndexTag& IndexBag::Put(std::unique_ptr<IndexTag> tag) {
    changed_ = true;
    // A tag of the same name is replaced in place: work areas keep pointing at it.
    for (auto& existing : tags_)
        if (existing->Definition().name == tag->Definition().name) return *existing = std::move(*tag);
    tags_.push_back(std::move(tag));
    return *tags_.back();
}

std::unique_ptr<IndexBag> IndexBag::Load(const std::string& path, const std::vector<FieldDef>& fields,
                                         const RecordView& blank, uint32_t recordCount) {
    const std::string bytes = ReadWholeFile(path);
    Reader in(bytes, path);
    if (in.Take(sizeof kMagic) != std::string_view(kMagic, sizeof kMagic)) in.Corrupt("not an index bag");
    const char state = in.Take(1)[0];
    if (state != kInStep && state != kPending) in.Corrupt("not an index bag");

    auto bag = std::make_unique<IndexBag>(path);
    bag->onDisk_ = state == kPending ? OnDisk::Pending : OnDisk::InStep;
    bag->needsRebuild_ = state == kPending;
    Reader defs(in.Section("definitions"), path);
    const uint32_t tagCount = defs.U32();
    for (uint32_t t = 0; t < tagCount; ++t) {
        TagDefinition d;
        d.name = defs.Text();
        d.key = defs.Text();
        d.condition = defs.Text();
        d.descending = defs.Take(1)[0] != 0;
        try {
            bag->tags_.push_back(std::make_unique<IndexTag>(std::move(d), fields, blank));
        } catch (const TableError& e) {
            in.Corrupt(std::string("definition does not fit the table: ") + e.what());
        }
    }
    if (!defs.AtEnd()) in.Corrupt("definitions");
    bag->definitions_ = bytes.substr(kDefinitionsAt, in.At() - kDefinitionsAt);
    // The keys may be behind the table, or cut by a kill while they were
    // written in place: the caller builds them anew.
    if (bag->needsRebuild_) return bag;

    const size_t keysAt = in.At();
    Reader keys(in.Section("keys"), path);
    uint32_t count = keys.U32();
    const auto inRange = [&](uint32_t recno) {
        if (recno == 0 || recno > recordCount) in.Corrupt("record number out of range");
    };
    for (const auto& tag : bag->tags_) {
        const size_t length = tag->Format().length;
        const uint32_t entries = keys.U32();
        KeyList& list = tag->StoredKeys();
        for (uint32_t i = 0; i < entries; ++i) {
            const std::string_view key = keys.Take(length);
            const uint32_t recno = keys.U32();
            inRange(recno);
            // Entries are stored in order, so each one goes to the end of the list.
            if (!list.Append(key, recno)) in.Corrupt("keys out of order");
        }
    }
    if (!keys.AtEnd()) in.Corrupt("trailing bytes");
    // The key log: each commit's changes since the keys were written whole, in order.
    const size_t logAt = in.At();
    while (!in.AtEnd()) {
        Reader changes(in.Section("key log"), path);
        count = changes.U32();
        for (const auto& tag : bag->tags_) {
            const size_t length = tag->Format().length;
            const uint32_t n = changes.U32();
            KeyList& list = tag->StoredKeys();
            for (uint32_t i = 0; i < n; ++i) {
                const char kind = changes.Take(1)[0];
                const std::string_view key = changes.Take(length);
                const uint32_t recno = changes.U32();
                inRange(recno);
                const bool applied = kind == kInserted ? list.Insert(key, recno)
                                     : kind == kErased ? list.Erase(key, recno)
                                                       : false;
                if (!applied) in.Corrupt("key log does not fit the keys");
            }
        }
        if (!changes.AtEnd()) in.Corrupt("key log");
    }
    if (count != recordCount) in.Corrupt("written for another record count");
    bag->keysAt_ = keysAt;
    bag->logAt_ = logAt;
    bag->end_ = bytes.size();
    bag->logKnown_ = true;
    bag->recordCount_ = count;
    return bag;
}

std::string IndexBag::WriterTempPath(const std::string& bagPath) {
    return bagPath + "." + std::to_string(ProcessId()) + ".tmp";
}

IndexBag::~IndexBag() { CloseFile(); }

std::FILE* IndexBag::OpenFile() {
    if (file_) {
        std::clearerr(file_);  // a failed write before does not fail this one
        return file_;
    }
    file_ = std::fopen(path_.c_str(), "r+b");
    if (!file_) WriteFailed(LastOsError());
    return file_;
}

void IndexBag::CloseFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void IndexBag::WriteFailed(int osError) const {
    throw TableError(TableErrorCode::WriteFailed, "Cannot write " + path_, path_, osError);
}

void IndexBag::WriteState(char state) {
    if (WriteAt(OpenFile(), kStateOffset, &state, 1) != 0) WriteFailed(LastOsError());
}

uint64_t IndexBag::Replace(const std::vector<IndexTag*>& tags, uint32_t recordCount) {
    CloseFile();  // Windows renames nothing over an open file
    // A new file renamed over the old one: a kill leaves either bag whole, never a cut one.
    const std::string temp = WriterTempPath(path_);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw TableError(TableErrorCode::WriteFailed, "Cannot write " + temp, path_, LastOsError());
    uint64_t length = 0;
    bool written = true;
    const auto write = [&](std::string_view bytes) {
        written = written && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        length += bytes.size();
    };
    write(head_);
    WriteKeys(tags, recordCount, block_, write);
    const bool closed = std::fclose(f) == 0;
    const int err = LastOsError();
    std::error_code renamed;
    if (written && closed) std::filesystem::rename(temp, path_, renamed);
    if (!written || !closed || renamed) {
        std::remove(temp.c_str());
        throw TableError(TableErrorCode::WriteFailed, "Cannot write " + path_, path_,
                         renamed ? OsErrorOf(renamed) : err);
    }
    return length;
}

bool IndexBag::AppendChanges(const std::vector<IndexTag*>& tags, uint32_t recordCount) {
    const bool none = std::none_of(tags.begin(), tags.end(), [](const IndexTag* t) { return t->Changes().Count(); });
    if (none && recordCount == recordCount_) return true;
    std::string& entry = logEntry_;
    entry.clear();
    PutChanges(entry, tags, recordCount);
    const uint64_t limit = std::max((logAt_ - keysAt_) / kKeyLogShare, kShortestLogLimit);
    if (end_ - logAt_ + entry.size() > limit) return false;
    if (WriteAt(OpenFile(), end_, entry.data(), entry.size()) != 0) WriteFailed(LastOsError());
    end_ += entry.size();
    return true;
}

void IndexBag::WriteWhole(const std::vector<IndexTag*>& tags, uint32_t recordCount) {
    std::FILE* f = OpenFile();
    // After the definitions, which are the file's.
    const uint64_t keysAt = kDefinitionsAt + definitions_.size();
    uint64_t at = keysAt;
    WriteKeys(tags, recordCount, block_, [&](std::string_view bytes) {
        if (WriteAt(f, at, bytes.data(), bytes.size()) != 0) WriteFailed(LastOsError());
        at += bytes.size();
    });
    if (Truncate64(f, at) != 0) WriteFailed(LastOsError());
    keysAt_ = keysAt;
    logAt_ = end_ = at;
    logKnown_ = true;
}

void IndexBag::WriteInPlace(const std::vector<IndexTag*>& tags, uint32_t recordCount) {
    if (onDisk_ != OnDisk::Pending) {
        WriteState(kPending);
        onDisk_ = OnDisk::Pending;
    }
    const bool whole =
        !logKnown_ || std::any_of(tags.begin(), tags.end(), [](const IndexTag* t) { return t->Changes().Whole(); });
    if (whole || !AppendChanges(tags, recordCount)) WriteWhole(tags, recordCount);
    // The state last: until it says in step, a kill leaves a pending bag, rebuilt from its definitions.
    WriteState(kInStep);
}

void IndexBag::Write(const std::vector<IndexTag*>& tags, uint32_t recordCount) {
    std::string& head = head_;
    PutHead(head, tags);
    try {
        if (onDisk_ != OnDisk::Nothing && std::string_view(head).substr(kDefinitionsAt) == definitions_) {
            WriteInPlace(tags, recordCount);
        } else {
            const uint64_t length = Replace(tags, recordCount);
            definitions_.assign(head, kDefinitionsAt);
            keysAt_ = head.size();
            logAt_ = end_ = length;
            logKnown_ = true;
        }
    } catch (const TableError&) {
        // What the file holds after a failed write is not known: the next save marks it pending and writes it whole.
        if (onDisk_ != OnDisk::Nothing) onDisk_ = OnDisk::Unknown;
        logKnown_ = false;
        throw;
    }
    for (IndexTag* tag : tags) tag->ChangesSaved();
    onDisk_ = OnDisk::InStep;
    recordCount_ = recordCount;
    changed_ = false;
}

void IndexBag::Save(uint32_t recordCount) {
    std::vector<IndexTag*> tags;
    for (const auto& tag : tags_) tags.push_back(tag.get());
    Write(tags, recordCount);
}

IndexTag& IndexBag::PutAndSave(std::unique_ptr<IndexTag> tag, uint32_t recordCount) {
    std::vector<IndexTag*> tags;
    bool replaces = false;
    for (const auto& existing : tags_) {
        const bool same = existing->Definition().name == tag->Definition().name;
        tags.push_back(same ? tag.get() : existing.get());
        replaces = replaces || same;
    }
    if (!replaces) tags.push_back(tag.get());
    Write(tags, recordCount);
    IndexTag& placed = Put(std::move(tag));
    changed_ = false;
    return placed;
}

void IndexBag::MarkPending() {
    if (onDisk_ == OnDisk::Nothing || onDisk_ == OnDisk::Pending) return;
    WriteState(kPending);
    onDisk_ = OnDisk::Pending;
    changed_ = true;  // the save after the table's write marks it in step again
}

}  // namespace brinsolate::tables
