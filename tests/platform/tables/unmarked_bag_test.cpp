// A table whose bag cannot take its pending mark (the bag cannot be opened
// for writing, the disk is full) is not written either: the commit and the
// close report the failure, and the close leaves the table as it was, so the
// table and its bag still agree and the table opens with its bag.
#include <filesystem>

#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

using UnmarkedBag = TableTest;

TEST_F(UnmarkedBag, LeavesItsTableUnwrittenThroughTheClose) {
    const std::string path = PathOf("KAS.DBF"), bagPath = PathOf("KAS.CDX");
    for (const bool shared : {false, true}) {
        for (const bool commitFirst : {true, false}) {
            const std::string what = std::string(shared ? "shared" : "exclusive") + (commitFirst ? ", commit" : "");
            std::filesystem::remove(bagPath);
            areas_.Create(path, {{"ID", 'N', 5, 0}});
            {
                WorkArea& t = areas_.Use(path, "", false, false);
                for (double id : {2.0, 1.0}) {
                    ASSERT_TRUE(t.Append(false));
                    t.Put(1, id);
                }
                ASSERT_TRUE(t.CreateOrder(bagPath, {"ID", "ID", "", false}));
                areas_.CloseAll();
            }
            const std::string table = ReadBytes("KAS.DBF"), bag = ReadBytes("KAS.CDX");

            WorkArea& t = areas_.Use(path, "", shared, false);
            // The bag, read at the open, can no longer be written: a folder stands in its place.
            std::filesystem::remove(bagPath);
            std::filesystem::create_directory(bagPath);
            ASSERT_TRUE(t.Append(false)) << what;
            t.Put(1, 3.0);
            if (commitFirst) {
                EXPECT_THROW(t.Commit(), TableError) << what;
            }
            EXPECT_THROW(areas_.CloseAll(), TableError) << what;
            std::filesystem::remove(bagPath);
            WriteBytes("KAS.CDX", bag);
            EXPECT_EQ(ReadBytes("KAS.DBF"), table) << what << ": the table is as it was";

            WorkArea& u = areas_.Use(path, "", false, false);  // throws when the bag does not agree
            EXPECT_EQ(u.LastRec(), 2u) << what;
            ASSERT_TRUE(u.SetOrder("ID")) << what;
            EXPECT_EQ(u.KeyCount(), 2u) << what;
            areas_.CloseAll();
        }
    }
}

}  // namespace
}  // namespace brinsolate::tables::testing
