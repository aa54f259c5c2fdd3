// An index bag: the file "<table>.CDX" holding the tags of one table in this
// engine's own format. The definitions come first, so the keys can always be
// rebuilt from them; checksums and the table's record count at the last
// write reveal a damaged or stale bag, which is refused as a corrupt index.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tables/index_tag.h"

namespace brinsolate::tables {

class IndexBag {
public:
    explicit IndexBag(std::string path) : path_(std::move(path)) {}

    // Reads a bag written by Save for a table with these fields and record
    // count. Throws TableError(CorruptIndex) or (OpenFailed).
    static std::unique_ptr<IndexBag> Load(const std::string& path, const std::vector<FieldDef>& fields,
                                          const RecordView& blank, uint32_t recordCount);
    // Throws TableError(WriteFailed).
    void Save(uint32_t recordCount);

    const std::string& Path() const { return path_; }
    std::vector<std::unique_ptr<IndexTag>>& Tags() { return tags_; }
    // Adds the tag, or replaces the one of the same name in place; answers it.
    IndexTag& Put(std::unique_ptr<IndexTag> tag);

    void MarkChanged() { changed_ = true; }
    bool Changed() const { return changed_; }

private:
    std::string path_;
    std::vector<std::unique_ptr<IndexTag>> tags_;
    bool changed_ = false;
};

}  // namespace brinsolate::tables
