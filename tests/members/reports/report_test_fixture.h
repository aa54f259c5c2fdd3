// What the report tests share: a workstation folder of their own on Wine's
// drive Z: (so the Unix tools read its tables), the shipped report forms
// beside the test, a logged-in session, and the member and top-up printed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/test_scopes.h"
#include "link/records/member_record.h"
#include "link/records/topup_deduct_record.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/field_value.h"

namespace brinsolate::testing {

// A table as a reader sees it.
struct TableContents {
    std::vector<tables::FieldDef> fields;
    std::vector<std::vector<tables::FieldValue>> rows;
    std::vector<std::string> orders;  // tag names of its own index file

    const tables::FieldValue& At(size_t row, const std::string& field) const;
    std::string Text(size_t row, const std::string& field) const;  // without trailing blanks
    double Number(size_t row, const std::string& field) const;
    std::string DateText(size_t row, const std::string& field) const;  // YYYYMMDD, blanks when empty
};

// Reads the table with its own index file, shared and read-only, apart from the program's work areas.
TableContents ReadTable(const std::string& path);
// What dbfdump (shapelib) prints for the table, "-m -r": every record, field by field.
std::string Dbfdump(const std::string& windowsPath);
// Waits up to 10 s for `path` and answers its content ("" when it never came).
std::string WaitForFile(const std::string& path);

// The viewer's or designer's stand-in under `name` in the program folder
// while it lives; `CommandLine` waits for the line it was started with.
class ExternalProgramStandIn {
public:
    explicit ExternalProgramStandIn(const char* name);
    ~ExternalProgramStandIn();
    ExternalProgramStandIn(const ExternalProgramStandIn&) = delete;
    ExternalProgramStandIn& operator=(const ExternalProgramStandIn&) = delete;

    const std::string& Path() const { return path_; }
    std::string CommandLine() const;  // "" when it was not started within 10 s

private:
    std::string path_;
};

class ReportTest : public ::testing::Test {
protected:
    ReportTest();

    std::string RepDb() const;                 // the work tables' folder, with its backslash
    std::string Form(const char* name) const;  // the report folder's form of that name

    RecordingServices seam;
    TestApplicationKey key;
    Language english{2};
    const ScratchFolder workstationFolder{"reports", "Z:\\tmp"};
    const std::string workstation = workstationFolder.Path();  // without a closing backslash
    DBMEMBER member;
    DBTOPUPDEDUCT topUp;
};

}  // namespace brinsolate::testing
