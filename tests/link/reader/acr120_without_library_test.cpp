// A program folder without ACR120U.DLL: nothing pretends to have read or
// written a card, and the monitor says why it cannot wait for one.
#include <gtest/gtest.h>

#include "platform/runtime/testing/recording_services.h"
#include "link/reader/acr120.h"

namespace brinsolate {
namespace {

TEST(Acr120WithoutLibrary, EveryCardOperationFails) {
    RecordingServices seam;
    ACR120 reader(nullptr);
    EXPECT_FALSE(reader.OPEN(0));
    EXPECT_FALSE(reader.GETSTATUS());
    EXPECT_TRUE(seam.messageBoxes.empty()) << "opening says nothing of the missing library";

    EXPECT_FALSE(reader.STARTMONITOR());
    EXPECT_FALSE(reader.SELECTCARD());
    EXPECT_FALSE(reader.READ(10, 1));
    EXPECT_FALSE(reader.WRITE(10, 1, "0123456789ABCDEF"));
    EXPECT_FALSE(reader.WRITEKEY(6, "", "KEY123"));
    reader.CLOSE();

    ASSERT_EQ(seam.messageBoxes.size(), 5u);
    EXPECT_EQ(seam.messageBoxes[0].text, "ACR120: Failed loading ACR120U.DLL!");
    for (size_t box = 1; box < seam.messageBoxes.size(); ++box)
        EXPECT_EQ(seam.messageBoxes[box].text, "ACR120: SelectCard failed: \r\nReader no response") << box;
}

}  // namespace
}  // namespace brinsolate
