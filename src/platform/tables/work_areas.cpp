/*
 * Keeps numbered work areas 1 to kCount, each with an upper-case alias, and the number of the
 * current one. Opens of the same table in this process meet through open_, which maps a normalised
 * path to a weak_ptr of the shared OpenTable. Use checks the alias, takes the lowest free slot,
 * then calls Share, which reuses a live table or opens a new one. Close empties the slot, closes
 * the area, then drops expired map entries. A share conflict sets netErr_, which stays set until
 * SetNetErr clears it.
 */
#include "platform/tables/work_areas.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "platform/tables/dbf_layout.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

// One spelling per file, so two opens of the same table meet.
std::string PathKey(const std::string& path) {
    std::error_code ec;
    // weakly_canonical also normalises a path whose file does not exist yet; when it fails, the
    // path as given is the key.
    std::string key = std::filesystem::weakly_canonical(std::filesystem::path(path), ec).string();
    if (ec) key = path;
#ifdef _WIN32
    key = UpperName(key);  // Windows file names ignore case
#endif
    return key;
}

std::string DefaultAlias(const std::string& path) { return UpperName(std::filesystem::path(path).stem().string()); }

bool ValidAlias(const std::string& alias) {
    // The casts keep bytes above 127 non-negative for cctype. "SALES_24" passes, while "24SALES"
    // and "A-B" fail.
    if (alias.empty() || std::isdigit(uint8_t(alias[0]))) return false;
    for (char c : alias)
        if (!std::isalnum(uint8_t(c)) && c != '_') return false;
    return true;
}

}  // namespace

void WorkAreas::Create(const std::string& path, const std::vector<FieldDef>& fields) {
    // An expired weak entry does not block; only a table some area still holds does.
    if (auto it = open_.find(PathKey(path)); it != open_.end() && !it->second.expired())
        throw TableError(TableErrorCode::ShareConflict, "Table is in use: " + path, path);
    DbfFile::Create(path, fields);
}

std::shared_ptr<OpenTable> WorkAreas::Share(const std::string& path, bool shared, bool readOnly) {
    const std::string key = PathKey(path);
    if (auto it = open_.find(key); it != open_.end()) {
        if (auto table = it->second.lock()) {
            // A second open conflicts when it asks for exclusive use, when the live table is
            // exclusive, or when the live table is read-only and writing is asked. A read-only
            // shared open of a table already open for writing gets that writable table.
            if (!shared || table->Exclusive() || (table->File().ReadOnly() && !readOnly)) {
                netErr_ = true;
                throw TableError(TableErrorCode::ShareConflict, "Table is in use: " + path, path);
            }
            return table;
        }
    }
    try {
        auto table = std::make_shared<OpenTable>(path, readOnly, !shared);
        // Only a weak_ptr is kept, so the entry expires once the last area lets the table go.
        open_[key] = table;
        return table;
    } catch (const TableError& e) {
        if (e.Code() == TableErrorCode::ShareConflict) netErr_ = true;  // another program holds it
        throw;
    }
}

WorkArea& WorkAreas::Use(const std::string& path, const std::string& alias, bool shared, bool readOnly) {
    const std::string name = alias.empty() ? DefaultAlias(path) : UpperName(alias);
    if (!ValidAlias(name)) throw TableError(TableErrorCode::BadAlias, "Invalid alias: " + name, path);
    if (Find(name)) throw TableError(TableErrorCode::AliasInUse, "Alias already in use: " + name, path);
    // Slot 0 is never used, so the search starts at 1.
    int number = 1;
    while (number <= kCount && areas_[size_t(number)]) ++number;
    if (number > kCount) throw TableError(TableErrorCode::OpenFailed, "No free work area for " + path, path);
    // Share runs only after the alias and slot checks, so a failure there opens nothing and leaves
    // current_ unchanged.
    auto table = Share(path, shared, readOnly);
    areas_[size_t(number)] = std::make_unique<WorkArea>(number, name, std::move(table), shared, readOnly);
    current_ = number;
    return *areas_[size_t(number)];
}

WorkAreas::~WorkAreas() {
    try {
        CloseAll();
    } catch (const TableError&) {
        // Nobody is left to tell; owners close their tables before this.
    }
}

void WorkAreas::Close(int number) {
    WorkArea* area = Area(number);
    if (!area) return;
    // The slot is emptied first, so it stays free even when Close throws.
    std::unique_ptr<WorkArea> closing = std::move(areas_[size_t(number)]);
    closing->Close();
    // An entry whose table another area still holds survives.
    std::erase_if(open_, [](const auto& entry) { return entry.second.expired(); });
}

void WorkAreas::CloseAll() {
    // Every area is closed even when one fails to write; the first failure is raised after.
    std::exception_ptr first;
    for (int n = 1; n <= kCount; ++n) {
        try {
            Close(n);
        } catch (const TableError&) {
            // Only a TableError is collected; any other exception leaves the loop and skips the
            // areas after it.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

int WorkAreas::Select(const std::string& alias) {
    WorkArea* area = Find(alias);
    if (!area) return 0;
    current_ = area->Number();
    return current_;
}

WorkArea* WorkAreas::Area(int number) const {
    // Index 0 and any number outside 1..kCount answer null.
    return number >= 1 && number <= kCount ? areas_[size_t(number)].get() : nullptr;
}

WorkArea* WorkAreas::Find(const std::string& alias) const {
    const std::string wanted = UpperName(alias);
    // Use stores aliases in upper case, so upper-casing the wanted name makes the match
    // case-blind.
    for (const auto& area : areas_)
        if (area && area->Alias() == wanted) return area.get();
    return nullptr;
}

}  // namespace brinsolate::tables
