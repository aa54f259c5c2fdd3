// The search dialogs the tests drive: a name field whose changes search the
// members by name, a second counted field, the all-data box, the stop and
// clear buttons; rows show the NAME of the listed record of any table. And
// the linked tables they search: MEMBER (2,000 members), GRP and CITY.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse_test_ids.h"
#include "browsers/search/searches.h"
#include "edits/single_line/single_line_edit.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {

template <class Search>
class SearchDialogFor : public Search {
public:
    // Opens on `resource` with the name field and the other controls; a
    // pop-up opens at the control `at`.
    bool Open(const char* resource = "SearchTest", CONTROL* at = nullptr);
    bool GETDATA(bool lArg) override;
    // The derived dialog's search: the name field over MEMBER's NAME order.
    bool DATASEARCHEX(const Value& nCode, const Value& uExtra, uint16_t wProcessID) override;
    bool CHECKEDITSEARCH(const Value& oControl) override { return false; }
    std::vector<std::string> Names() const;
    // While set, runs on each listed row (a key pressed during a walk).
    std::function<void(int row)> onRow;

    _SINGLELINEEDIT* name = nullptr;
    std::vector<uint16_t> searches;  // the walk numbers DATASEARCHEX received
};

class SEARCHTEST : public SearchDialogFor<_DWBROWSERSEARCH> {
    DECLARE_CLASS(SEARCHTEST, _DWBROWSERSEARCH)
};
class DATASEARCHTEST : public SearchDialogFor<_DWDATASEARCH> {
    DECLARE_CLASS(DATASEARCHTEST, _DWDATASEARCH)
};
class POPUPSEARCHTEST : public SearchDialogFor<_DWBROWSERSEARCHPILIH> {
    DECLARE_CLASS(POPUPSEARCHTEST, _DWBROWSERSEARCHPILIH)
};

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // MEMBER: ID N 6, NAME C 10 ("AA0001".. by two letters), GRP C 3 (G00..G19),
    // TGL D 8 (a day of January 2026); orders ID, NAME, GRP, TGL. GRP: CODE,
    // NAME, CITY (two rows per group), order CODE. CITY: CODE, NAME, order CODE.
    void CreateTables(int members = 2000);
    std::string RegistryKey() const;

    RecordingServices seam;
    _APP app;

private:
    const testing::ScratchFolder folder_{"browse_search"};
    const std::string dir_ = folder_.Folder();
    std::string previousName_;
};

}  // namespace brinsolate::test
