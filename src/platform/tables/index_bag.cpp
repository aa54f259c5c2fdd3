#include "platform/tables/index_bag.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/runtime/process_id.h"
#include "platform/tables/crc32.h"
#include "platform/tables/file_seek.h"
#include "platform/tables/os_error.h"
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
// A bag is read, and its keys section written, a block of about this many
// bytes at a time: a million keys make 12 MB, which would otherwise be held
// whole, and a process that has not yet used that much memory pays for every
// page of it.
constexpr size_t kBlockBytes = size_t(256) << 10;

void StoreU32(char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = char((v >> (8 * i)) & 0xFF);
}
uint32_t LoadU32(const char* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(at[i]);
    return v;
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

// Reads the little-endian pieces of a bag's file through a buffer of about
// kBlockBytes; any read past the end of the file, or of the section being
// read, means damage. A section's checksum is computed over its bytes as they
// are taken, and checked at its end.
class Reader {
public:
    Reader(std::FILE* file, uint64_t size, const std::string& path) : file_(file), size_(size), path_(path) {}
    [[noreturn]] void Corrupt(const std::string& why) const {
        throw TableError(TableErrorCode::CorruptIndex, "Index file corrupt (" + why + "): " + path_, path_);
    }
    // The next `n` bytes, valid until the next call.
    std::string_view Take(size_t n) {
        if (std::min(size_, sectionEnd_) - at_ < n) Corrupt("truncated");
        if (filled_ - next_ < n) Fill(n);
        const std::string_view piece(buffer_.data() + next_, n);
        next_ += n;
        at_ += n;
        if (recording_) recording_->append(piece);
        return piece;
    }
    // Appends the bytes taken from now on to `bytes`, until called with none.
    void Record(std::string* bytes) { recording_ = bytes; }
    uint32_t U32() { return LoadU32(Take(4).data()); }
    std::string Text() { return std::string(Take(U32())); }
    // A section: its length, its bytes, then their checksum, which EndSection reads.
    void BeginSection() {
        const uint32_t length = U32();
        sectionEnd_ = at_ + length;
        checkedFrom_ = next_;
        crc_ = 0;
    }
    void EndSection(const char* name) {
        if (at_ != sectionEnd_) Corrupt(std::string("trailing bytes in ") + name);
        Check();
        sectionEnd_ = kNoSection;
        if (U32() != crc_) Corrupt(std::string(name) + " checksum");
    }
    bool AtEnd() const { return at_ == size_; }
    uint64_t At() const { return at_; }

private:
    static constexpr uint64_t kNoSection = UINT64_MAX;

    // The checksum of the section's bytes taken since the last check.
    void Check() {
        crc_ = Crc32(std::string_view(buffer_).substr(checkedFrom_, next_ - checkedFrom_), crc_);
        checkedFrom_ = next_;
    }
    // Reads the next block after the bytes not taken yet, so that at least `n` are held.
    void Fill(size_t n) {
        if (sectionEnd_ != kNoSection) Check();
        const size_t kept = filled_ - next_;
        std::memmove(buffer_.data(), buffer_.data() + next_, kept);
        const size_t wanted = std::max<size_t>(n, size_t(std::min<uint64_t>(kBlockBytes, size_)));
        if (buffer_.size() < wanted) buffer_.resize(wanted);
        const size_t count = size_t(std::min<uint64_t>(buffer_.size() - kept, size_ - at_ - kept));
        const size_t read = std::fread(buffer_.data() + kept, 1, count, file_);
        if (std::ferror(file_))
            throw TableError(TableErrorCode::OpenFailed, "Cannot read " + path_, path_, LastOsError());
        if (read != count) Corrupt("truncated");
        next_ = checkedFrom_ = 0;
        filled_ = kept + read;
    }

    std::FILE* file_;
    uint64_t size_;
    const std::string& path_;
    std::string buffer_;
    size_t next_ = 0, filled_ = 0;  // the buffer's next byte to take, and the bytes it holds
    uint64_t at_ = 0;               // the file's offset of the next byte to take
    uint64_t sectionEnd_ = kNoSection;
    size_t checkedFrom_ = 0;  // the first byte of the section in the buffer the checksum has not covered
    uint32_t crc_ = 0;
    std::string* recording_ = nullptr;
};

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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw TableError(TableErrorCode::OpenFailed, "Cannot open " + path, path, LastOsError());
    const int64_t size = Seek64(file.get(), 0, SEEK_END) == 0 ? Tell64(file.get()) : -1;
    if (size < 0 || Seek64(file.get(), 0, SEEK_SET) != 0)
        throw TableError(TableErrorCode::OpenFailed, "Cannot read " + path, path, LastOsError());
    Reader in(file.get(), uint64_t(size), path);
    if (in.Take(sizeof kMagic) != std::string_view(kMagic, sizeof kMagic)) in.Corrupt("not an index bag");
    const char state = in.Take(1)[0];
    if (state != kInStep && state != kPending) in.Corrupt("not an index bag");

    auto bag = std::make_unique<IndexBag>(path);
    bag->onDisk_ = state == kPending ? OnDisk::Pending : OnDisk::InStep;
    bag->needsRebuild_ = state == kPending;
    in.Record(&bag->definitions_);  // as the file has them, to tell whether a save changes them
    in.BeginSection();
    const uint32_t tagCount = in.U32();
    for (uint32_t t = 0; t < tagCount; ++t) {
        TagDefinition d;
        d.name = in.Text();
        d.key = in.Text();
        d.condition = in.Text();
        d.descending = in.Take(1)[0] != 0;
        try {
            bag->tags_.push_back(std::make_unique<IndexTag>(std::move(d), fields, blank));
        } catch (const TableError& e) {
            in.Corrupt(std::string("definition does not fit the table: ") + e.what());
        }
    }
    in.EndSection("definitions");
    in.Record(nullptr);
    // The keys may be behind the table, or cut by a kill while they were
    // written in place: the caller builds them anew.
    if (bag->needsRebuild_) return bag;

    const uint64_t keysAt = in.At();
    in.BeginSection();
    uint32_t count = in.U32();
    const auto inRange = [&](uint32_t recno) {
        if (recno == 0 || recno > recordCount) in.Corrupt("record number out of range");
    };
    for (const auto& tag : bag->tags_) {
        const size_t length = tag->Format().length;
        KeyList& list = tag->StoredKeys();
        // A block's worth of entries at a time, each a key and its record number.
        const uint32_t perTake = uint32_t(std::max<size_t>(1, kBlockBytes / (length + 4)));
        for (uint32_t entries = in.U32(); entries > 0;) {
            const uint32_t run = std::min(entries, perTake);
            const std::string_view bytes = in.Take(size_t(run) * (length + 4));
            for (size_t at = 0; at < bytes.size(); at += length + 4) {
                const uint32_t recno = LoadU32(bytes.data() + at + length);
                inRange(recno);
                // Entries are stored in order, so each one goes to the end of the list.
                if (!list.Append(bytes.substr(at, length), recno)) in.Corrupt("keys out of order");
            }
            entries -= run;
        }
    }
    in.EndSection("keys");
    // The key log: each commit's changes since the keys were written whole, in order.
    const uint64_t logAt = in.At();
    while (!in.AtEnd()) {
        in.BeginSection();
        count = in.U32();
        for (const auto& tag : bag->tags_) {
            const size_t length = tag->Format().length;
            const uint32_t n = in.U32();
            KeyList& list = tag->StoredKeys();
            for (uint32_t i = 0; i < n; ++i) {
                const std::string_view change = in.Take(1 + length + 4);
                const char kind = change[0];
                const std::string_view key = change.substr(1, length);
                const uint32_t recno = LoadU32(change.data() + 1 + length);
                inRange(recno);
                const bool applied = kind == kInserted ? list.Insert(key, recno)
                                     : kind == kErased ? list.Erase(key, recno)
                                                       : false;
                if (!applied) in.Corrupt("key log does not fit the keys");
            }
        }
        in.EndSection("key log");
    }
    if (count != recordCount) in.Corrupt("written for another record count");
    bag->keysAt_ = keysAt;
    bag->logAt_ = logAt;
    bag->end_ = uint64_t(size);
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

bool IndexBag::PendingOnDisk() {
    if (onDisk_ == OnDisk::Nothing) return false;
    char state = 0;
    if (file_) return ReadAt(file_, kStateOffset, &state, 1) != 1 || state != kInStep;
    // Not written by this program yet (or never: a read-only table): read through a file of its own.
    std::FILE* f = std::fopen(path_.c_str(), "rb");
    const bool read = f && ReadAt(f, kStateOffset, &state, 1) == 1;
    if (f) std::fclose(f);
    return !read || state != kInStep;
}

void IndexBag::MarkPending() {
    if (onDisk_ == OnDisk::Nothing || onDisk_ == OnDisk::Pending) return;
    WriteState(kPending);
    onDisk_ = OnDisk::Pending;
    changed_ = true;  // the save after the table's write marks it in step again
}

}  // namespace brinsolate::tables
