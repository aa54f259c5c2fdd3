// The numbered work areas of a program, their aliases and the current one.
// Tables opened twice in this process share one OpenTable; whether a second
// open may share it is decided here, and for opens in other programs (and
// other WorkAreas) by the operating system.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tables/work_area.h"

namespace brinsolate::tables {

class WorkAreas {
public:
    static constexpr int kCount = 250;

    WorkAreas() = default;
    ~WorkAreas();  // closes every table
    WorkAreas(const WorkAreas&) = delete;
    WorkAreas& operator=(const WorkAreas&) = delete;

    // Creates an empty table, replacing the file; field names are stored in upper case. Throws
    // TableError(ShareConflict) while the table is open here, (CreateFailed), (DataType) or (Unsupported).
    void Create(const std::string& path, const std::vector<FieldDef>& fields);

    // Opens the table in the lowest free work area and makes that area current.
    // An empty alias takes the file's base name. Throws TableError(OpenFailed),
    // (ShareConflict: held exclusively here or by another program, or held
    // when an exclusive open is asked), (CorruptTable), (CorruptIndex),
    // (AliasInUse) or (BadAlias); a share conflict also sets the network-error flag.
    WorkArea& Use(const std::string& path, const std::string& alias, bool shared, bool readOnly);
    void Close(int number);  // an empty area is left as it is
    void CloseAll();         // raises the first failed write after closing them all

    void Select(int number) { current_ = number; }
    int Select(const std::string& alias);  // 0 and no change when no area has that alias
    int Current() const { return current_; }
    WorkArea* Area(int number) const;  // null when empty or out of range
    WorkArea* CurrentArea() const { return Area(current_); }
    WorkArea* Find(const std::string& alias) const;

    bool NetErr() const { return netErr_; }
    void SetNetErr(bool netErr) { netErr_ = netErr; }

private:
    std::shared_ptr<OpenTable> Share(const std::string& path, bool shared, bool readOnly);

    std::array<std::unique_ptr<WorkArea>, kCount + 1> areas_;  // [0] unused
    std::map<std::string, std::weak_ptr<OpenTable>> open_;     // by normalised path
    int current_ = 1;
    bool netErr_ = false;
};

}  // namespace brinsolate::tables
