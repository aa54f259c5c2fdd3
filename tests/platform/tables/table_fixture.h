// A scratch folder per test and a few helpers for building tables. The
// folder lies in the temporary folder, or in BRI_TABLES_TEST_FOLDER when it
// is set (a small disk of its own, for a test that fills it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/work_areas.h"

namespace brinsolate::tables::testing {

using brinsolate::testing::ScratchFolder;

class TableTest : public ::testing::Test {
protected:
    void TearDown() override { areas_.CloseAll(); }

    std::string PathOf(const std::string& name) const { return folder_ / name; }

    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    // Creates NAME.DBF with the fields and opens it exclusively under the alias NAME.
    WorkArea& CreateAndOpen(const std::string& name, const std::vector<FieldDef>& fields) {
        areas_.Create(PathOf(name + ".DBF"), fields);
        return areas_.Use(PathOf(name + ".DBF"), name, false, false);
    }

    const ScratchFolder folder_{"tables", FolderParent()};
    WorkAreas areas_;  // closed before the folder goes

private:
    static std::filesystem::path FolderParent() {
        const char* parent = std::getenv("BRI_TABLES_TEST_FOLDER");
        return parent && *parent ? std::filesystem::path(parent) : std::filesystem::path();
    }
};

}  // namespace brinsolate::tables::testing
