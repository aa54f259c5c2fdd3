// An index bag: the file "<table>.CDX" holding the tags of one table in this
// engine's own format. The definitions come first, so the keys can always be
// rebuilt from them; checksums and the table's record count at the last
// write reveal a damaged or stale bag, which is refused as a corrupt index.
//
// A killed program must not leave a bag that cannot be read or that is out of
// step with its table. Before the table's file changes, the bag on disk is
// marked pending (one byte, in place): a bag found pending when it is loaded
// may be behind its table, and its keys are rebuilt from the definitions,
// which are all it reads of it. So a save of a pending bag whose definitions
// stay as they are writes in place only the bytes from the first one that
// changed, and marks the bag in step last; any other save writes a new file
// and renames it over the old one.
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
    // Replaces the file with the tags and their keys, in step with the table. Throws TableError(WriteFailed).
    void Save(uint32_t recordCount);
    // Saves the bag with the tag added (or in place of the one of its name)
    // and only then puts it in, so a bag that cannot be written keeps its old tags.
    IndexTag& PutAndSave(std::unique_ptr<IndexTag> tag, uint32_t recordCount);
    // "<bag>.<process id>.tmp": two programs saving the same bag never write one temporary file.
    static std::string WriterTempPath(const std::string& bagPath);
    // Marks the bag on disk pending when it is in step, before the table changes; the next save
    // marks it in step again. Throws TableError(WriteFailed).
    void MarkPending();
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
    enum class OnDisk { Nothing, InStep, Pending };

    // The bag's bytes with these tags, in step with the table.
    static void Encode(const std::vector<const IndexTag*>& tags, uint32_t recordCount, std::string& out);
    // Puts the bytes in the file; they become the bag's bytes on disk, `bytes` takes the old ones.
    void Write(std::string& bytes);
    // Where `bytes` first differ from the file's when only keys changed in a pending bag; 0 otherwise.
    size_t InPlaceFrom(const std::string& bytes) const;
    void WriteInPlace(const std::string& bytes, size_t from);
    // Writes the state byte in place.
    void WriteState(char state);
    void Replace(const std::string& bytes);
    // The bag's file, kept open for the one-byte marks and the in-place writes of every commit.
    std::FILE* OpenFile();
    void CloseFile();
    [[noreturn]] void WriteFailed(int osError) const;

    std::string path_;
    std::vector<std::unique_ptr<IndexTag>> tags_;
    bool changed_ = false;
    bool needsRebuild_ = false;
    OnDisk onDisk_ = OnDisk::Nothing;  // what this bag last read or wrote
    std::string onDiskBytes_;          // the file's bytes as this bag last read or wrote them
    std::string encoded_;              // the bytes of the next save (a buffer kept from one save to the next)
    std::FILE* file_ = nullptr;
};

}  // namespace brinsolate::tables
