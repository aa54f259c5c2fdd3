// An index bag: the file "<table>.CDX" holding the tags of one table in this
// engine's own format. The definitions come first, so the keys can always be
// rebuilt from them; then every key as of one write, then the key log: the
// changes of each commit since, appended at the end. Checksums and the table's
// record count at the last write reveal a damaged or stale bag, which is
// refused as a corrupt index.
//
// A killed program must not leave a bag that cannot be read or that is out of
// step with its table. Before the table's file changes, the bag on disk is
// marked pending (one byte, in place): a bag found pending when it is loaded
// may be behind its table, and its keys are rebuilt from the definitions,
// which are all it reads of it. So a save whose definitions stay as they are
// writes in place into a pending bag (its changes at the end, or every key
// when the log grows long) and marks the bag in step last; a save that changes
// the definitions writes a new file and renames it over the old one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/tables/index_tag.h"

namespace brinsolate::tables {

class IndexBag {
public:
    explicit IndexBag(std::string path) : path_(std::move(path)) {}
    ~IndexBag();
    IndexBag(const IndexBag&) = delete;
    IndexBag& operator=(const IndexBag&) = delete;

    // Reads a bag written by Save for a table with these fields and record
    // count. A pending bag comes without keys (NeedsRebuild). Throws
    // TableError(CorruptIndex) or (OpenFailed).
    static std::unique_ptr<IndexBag> Load(const std::string& path, const std::vector<FieldDef>& fields,
                                          const RecordView& blank, uint32_t recordCount);
    // Writes the tags and their keys, in step with the table. Throws TableError(WriteFailed).
    void Save(uint32_t recordCount);
    // Saves the bag with the tag added (or in place of the one of its name)
    // and only then puts it in, so a bag that cannot be written keeps its old tags.
    IndexTag& PutAndSave(std::unique_ptr<IndexTag> tag, uint32_t recordCount);
    // "<bag>.<process id>.tmp": two programs saving the same bag never write one temporary file.
    static std::string WriterTempPath(const std::string& bagPath);
    // Marks the bag on disk pending, before the table changes; the next save
    // marks it in step again. Throws TableError(WriteFailed).
    void MarkPending();
    // Pending on disk (or its state byte does not read), once this program
    // has read or written the file: held in step here, another program marked
    // it before changing the table and never saved it (it stopped); held
    // pending here too (read so, or a save failed), nothing tells whether
    // another program stopped so since, for none marks it again.
    bool PendingOnDisk();
    // Loaded from a pending bag: the keys are to be built from the table.
    bool NeedsRebuild() const { return needsRebuild_; }
    void Rebuilt() { needsRebuild_ = false; }

    const std::string& Path() const { return path_; }
    std::vector<std::unique_ptr<IndexTag>>& Tags() { return tags_; }
    // Adds the tag, or replaces the one of the same name in place; answers it.
    IndexTag& Put(std::unique_ptr<IndexTag> tag);

    void MarkChanged() { changed_ = true; }
    bool Changed() const { return changed_; }

private:
    // Unknown: a write failed, so neither the state byte nor the bytes after the definitions are known.
    enum class OnDisk { Nothing, InStep, Pending, Unknown };

    void Write(const std::vector<IndexTag*>& tags, uint32_t recordCount);
    // Into the pending file, whose definitions are these tags': the changes at the end of the key log, or every key.
    void WriteInPlace(const std::vector<IndexTag*>& tags, uint32_t recordCount);
    // Appends the tags' changes to the key log; answers false, writing nothing, when the log would grow too long.
    bool AppendChanges(const std::vector<IndexTag*>& tags, uint32_t recordCount);
    // Writes the keys section after the definitions in place and cuts the file to its length.
    void WriteWhole(const std::vector<IndexTag*>& tags, uint32_t recordCount);
    // Writes the state byte in place.
    void WriteState(char state);
    // Writes the head and the keys to a new file and renames it over the bag; answers the file's length.
    uint64_t Replace(const std::vector<IndexTag*>& tags, uint32_t recordCount);
    // The bag's file, kept open for the one-byte marks and the in-place writes of every commit.
    std::FILE* OpenFile();
    void CloseFile();
    [[noreturn]] void WriteFailed(int osError) const;

    std::string path_;
    std::vector<std::unique_ptr<IndexTag>> tags_;
    bool changed_ = false;
    bool needsRebuild_ = false;
    OnDisk onDisk_ = OnDisk::Nothing;  // what this bag last read or wrote
    std::string definitions_;          // the file's definitions section (length, bytes, checksum)
    // Where the file's keys section and its key log begin, and the file's
    // length; known only while `logKnown_` (read whole, or written since).
    uint64_t keysAt_ = 0, logAt_ = 0, end_ = 0;
    bool logKnown_ = false;
    uint32_t recordCount_ = 0;  // the count the file's last write gave
    // The head (magic, state, definitions) and the key log entry of the next
    // write, and the block the keys section is written in: buffers kept for every commit.
    std::string head_, logEntry_, block_;
    std::FILE* file_ = nullptr;
};

}  // namespace brinsolate::tables
