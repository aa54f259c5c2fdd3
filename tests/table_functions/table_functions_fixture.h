// Scratch folder, recorded boxes and program end, captured system errors.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/helpers/system_error.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/error.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "table_functions/table_driver.h"

namespace brinsolate::testing {

// One row of a table structure: name, type, length, decimals.
inline Array Field(const char* name, const char* type, int length, int decimals) {
    return Array{name, type, length, decimals};
}

class TableFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LANGUAGESET(2);
        SetSystemErrorHandler([this](const std::string& message) { systemErrors_.push_back(message); });
        // An error block that lets every failure stand, so the functions' own answers show.
        previousBlock_ = InstallErrorBlock([this](ERROR& e) {
            errors_.push_back(e.SUBSYSTEM + " " + std::to_string(e.SUBCODE) + " " + e.DESCRIPTION);
        });
    }
    void TearDown() override {
        SetSystemErrorHandler({});
        InstallErrorBlock(previousBlock_);
        TableAreas().CloseAll();
        TableAreas().Select(1);
    }

    std::string Path(const std::string& name) const { return dir_ + name; }
    std::string Box(size_t i) const { return i < seam_.messageBoxes.size() ? seam_.messageBoxes[i].text : "(no box)"; }
    size_t Boxes() const { return seam_.messageBoxes.size(); }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    RecordingServices seam_;
    const ScratchFolder folder_{"table_functions"};
    const std::string dir_ = folder_.Folder();  // with its closing backslash
    std::vector<std::string> systemErrors_;
    std::vector<std::string> errors_;  // raised through the error block: subsystem, subcode, description
    ErrorBlock previousBlock_;
};

}  // namespace brinsolate::testing
