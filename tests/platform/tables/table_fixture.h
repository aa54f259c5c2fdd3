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

#include "platform/tables/work_areas.h"

namespace brinsolate::tables::testing {

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const char* parent = std::getenv("BRI_TABLES_TEST_FOLDER");
        dir_ = (parent && *parent ? std::filesystem::path(parent) : std::filesystem::temp_directory_path()) /
               ("bri_tables_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        areas_.CloseAll();
        std::filesystem::remove_all(dir_);
    }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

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

    std::filesystem::path dir_;
    WorkAreas areas_;
};

}  // namespace brinsolate::tables::testing
