// The application object's loop: bound to a window, blocking, and the
// queue-only passes long operations run inside it.
#include <gtest/gtest.h>

#include "app_test_windows.h"
#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "platform/gui/testing/modal_script.h"
#include "windows/app/app_object.h"

namespace brinsolate::test {
namespace {

TEST(ApplicationObject, CreatesTheRegistryObjects) {
    OREGISTRYHKCU.reset();
    OREGISTRYHKLM.reset();
    _APP app;
    ASSERT_NE(OREGISTRYHKCU, nullptr);
    EXPECT_EQ(OREGISTRYHKCU->KEY(), HKEY_CURRENT_USER);
    ASSERT_NE(OREGISTRYHKLM, nullptr);
    EXPECT_FALSE(app.LESCTAKEN);
}

TEST(ApplicationLoop, BoundLoopEndsWhenItsDialogCloses) {
    _APP app;
    SetAppObject_(&app);
    NAVIGATIONDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    testing::ModalScript script({[&] { return dialog.ENDWINDOW(); }});
    EXPECT_EQ(app.EXEC(0, &dialog), 1);
    EXPECT_TRUE(script.Finished());
    SetAppObject_(nullptr);
}

// The main window closes while a long operation keeps the windows alive
// through queue-only passes: the quit must still end the blocking loop
// around them, or the program would run on without windows.
TEST(ApplicationLoop, QuitTakenByAQueueOnlyPassStillEndsTheBlockingLoop) {
    _APP app;
    SetAppObject_(&app);
    int passes = 0;
    testing::ModalScript script({[&] {
        ::PostQuitMessage(0);
        passes += ApplicationExec(1) == 0;
        return true;
    }});
    EXPECT_EQ(app.EXEC(), 0) << "the blocking loop ended by the quit";
    EXPECT_EQ(passes, 1);
    MSG msg{};
    EXPECT_FALSE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was used once";
    SetAppObject_(nullptr);
}

TEST(ApplicationLoop, QueueOnlyPassWithAnEmptyQueueReturnsAtOnce) {
    _APP app;
    MSG msg{};
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {}
    const DWORD start = ::GetTickCount();
    EXPECT_EQ(app.EXEC(1), 0);
    EXPECT_LT(::GetTickCount() - start, 50u);
}

}  // namespace
}  // namespace brinsolate::test
