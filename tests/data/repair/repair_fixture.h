// A scratch folder of tables written by the engine, the driver's view of
// them, and file operations that can be made to fail.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/repair/driver_values.h"
#include "data/repair/table_repair.h"
#include "platform/runtime/testing/scratch_folder.h"

namespace brinsolate::testing {

// Erases and copies with std::filesystem; named targets refuse (a copy, as
// often as refuseCopy says).
class ScratchFiles : public RepairFiles {
public:
    bool Erase(const std::string& path, int attempts) override {
        erased.push_back(path);
        lastEraseAttempts = attempts;
        if (refuseErase.count(std::filesystem::path(path).filename().string())) return false;
        std::filesystem::remove(path);
        return true;
    }
    bool Copy(const std::string& source, const std::string& target) override {
        const std::string name = std::filesystem::path(target).filename().string();
        ++copyAttempts[name];
        if (refuseCopy[name] > 0) {
            --refuseCopy[name];
            // A copy that fails half way leaves a cut target behind.
            std::ofstream(target, std::ios::binary | std::ios::trunc) << "cut";
            return false;
        }
        // As the program's copy: the old target goes first (copy_file's overwrite fails under Wine).
        std::error_code ec;
        std::filesystem::remove(target, ec);
        return std::filesystem::copy_file(source, target, ec);
    }

    std::set<std::string> refuseErase;      // file names
    std::map<std::string, int> refuseCopy;  // target file name -> refusals left
    std::vector<std::string> erased;
    std::map<std::string, int> copyAttempts;
    int lastEraseAttempts = 0;
};

// Goes on until record `cancelAt` (0: never).
class CountingProgress : public RepairProgress {
public:
    bool Record(uint32_t recno, uint32_t count) override {
        lastRecord = recno;
        lastCount = count;
        return cancelAt == 0 || recno < cancelAt;
    }
    uint32_t cancelAt = 0, lastRecord = 0, lastCount = 0;
};

class RepairTest : public ::testing::Test {
protected:
    void TearDown() override { areas_.CloseAll(); }

    std::string Folder() const { return folder_.Folder(); }
    std::string PathOf(const std::string& name) const { return folder_ / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Overwrites bytes of a file in place.
    void Patch(const std::string& name, size_t offset, const std::string& bytes) const {
        std::string all = ReadBytes(name);
        all.replace(offset, bytes.size(), bytes);
        WriteBytes(name, all);
    }

    // A table of records {value per field}; a row without a value for DBF_VLD gets "MTST".
    void WriteTable(const std::string& name, const std::vector<tables::FieldDef>& fields,
                    const std::vector<std::vector<tables::FieldValue>>& rows) {
        areas_.Create(PathOf(name), fields);
        tables::WorkArea& area = areas_.Use(PathOf(name), "WRITER", false, false);
        for (const auto& row : rows) {
            ASSERT_TRUE(area.Append(false));
            for (size_t i = 0; i < row.size(); ++i) area.Put(int(i + 1), row[i]);
            const int stamp = area.FieldPos("DBF_VLD");
            if (stamp > 0 && size_t(stamp) > row.size()) area.Put(stamp, std::string("MTST"));
        }
        areas_.Close(area.Number());
    }

    TableRepairResult Repair(const std::string& name, bool english = true) {
        const TableRepairRequest request{Folder(), name, ReadDriverValues(areas_, PathOf(name)), english};
        return RepairTable(request, progress_, files_);
    }

    const ScratchFolder folder_{"repair"};
    tables::WorkAreas areas_;  // closed before the folder goes
    ScratchFiles files_;
    CountingProgress progress_;
};

// The member-like table most tests use: an id, a name, a date, a flag, a stamp.
inline std::vector<tables::FieldDef> MemberFields() {
    return {{"ID", 'N', 6, 0}, {"NAMA", 'C', 10, 0}, {"TGL", 'D', 8, 0}, {"AKTIF", 'L', 1, 0}, {"DBF_VLD", 'C', 4, 0}};
}

}  // namespace brinsolate::testing
