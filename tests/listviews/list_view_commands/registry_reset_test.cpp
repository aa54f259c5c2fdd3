// "Reset Registry..." of the system menu on a dialog owned by a dialog:
// the key of the pair goes, and a second reset finds nothing to delete.
#include <gtest/gtest.h>

#include "commands_window.h"
#include "core/private_messages.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"

namespace brinsolate::test {
namespace {

using RegistryReset = CommandsTest<>;

TEST_F(RegistryReset, TheSystemMenuForgetsTheWindowsKey) {
    const TestApplicationKey key;
    ASSERT_TRUE(dialog.Open());
    OWNEDDIALOG owned;
    ASSERT_TRUE(owned.Open(&dialog));
    ASSERT_EQ(WindowRegistryKey(owned), "COMMANDSDIALOG\\OWNEDDIALOG");
    QZREGWRITEINT("COMMANDSDIALOG\\OWNEDDIALOG\\ROWS", "Width", 5);
    QZREGWRITEINT("COMMANDSDIALOG\\OTHER", "Width", 7);

    ::SendMessageA(owned.HANDLE(), WM_SYSCOMMAND, msg::kCmdResetRegistry, 0);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "Registry");
    EXPECT_EQ(seam.messageBoxes[0].text, "Registry reset successfully...");
    EXPECT_EQ(QZREGGETINTEX("COMMANDSDIALOG\\OWNEDDIALOG\\ROWS", "Width", -1), -1);
    EXPECT_EQ(QZREGGETINT("COMMANDSDIALOG\\OTHER", "Width"), 7) << "the owner's other keys stay";

    const Language indonesian(1);
    ::SendMessageA(owned.HANDLE(), WM_SYSCOMMAND, msg::kCmdResetRegistry, 0);
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    EXPECT_EQ(seam.messageBoxes[1].text,
              "Registry gagal direset atau sebelumnya sudah pernah direset!\r\nKey: COMMANDSDIALOG\\OWNEDDIALOG");
}

}  // namespace
}  // namespace brinsolate::test
