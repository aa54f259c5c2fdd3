// Data windows: a frame holding the form surface built from the template;
// the surface's controls report to the data window, and keys and Esc
// travel surface -> frame -> data window.
#include <gtest/gtest.h>

#include "platform/gui/app.h"
#include "platform/gui/form_surface.h"
#include "platform/gui/handle_registry.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

// Stands in for the application's key routing: a key-down in a control whose
// parent is a form surface goes to the surface's CHECKKEYEVENT, Esc to its
// ESCEXIT.
struct KeyRoutingApp : APP {
    bool BEFOREDISPATCH(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        auto* surface = dynamic_cast<FORMDIALOGWINDOW_*>(GetObjectByHandle(::GetParent(window)));
        if (message != WM_KEYDOWN || !surface) return true;
        if (wParam == VK_ESCAPE) {
            surface->ESCEXIT();
            return false;
        }
        return !surface->CHECKKEYEVENT(int(message), int64_t(wParam), int64_t(lParam));
    }
};

void PostKey(HWND window, WPARAM key) { ::PostMessageA(window, WM_KEYDOWN, key, 1); }

TEST(DataWindow, FormSurfaceHoldsTheControlsInsideTheFrame) {
    TESTDATAWINDOW window;
    ASSERT_TRUE(window.Create(nullptr));
    EXPECT_EQ(window.CAPTION(), "Test Form");
    FORMDIALOGWINDOW_* surface = window.Surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->ClassName(), "__FORMDIALOGWINDOW");
    ASSERT_NE(surface->OWNER(), nullptr);
    EXPECT_EQ(surface->OWNER()->ClassName(), "__FORMFRAME");
    EXPECT_EQ(surface->OWNER()->OWNER(), &window);
    EXPECT_EQ(window.GETSURFACEHANDLE(), surface->HANDLE());
    EXPECT_EQ(::GetParent(::GetDlgItem(surface->HANDLE(), ID_FORM_NAME)), surface->HANDLE());
    EXPECT_EQ(window.GETALLCHILDREN().size(), 2u);
    EXPECT_FALSE(::GetWindowLongPtrA(surface->HANDLE(), GWL_STYLE) & WS_CAPTION) << "the surface has no frame";
}

TEST(DataWindow, ButtonOnTheSurfaceCallsTheDataWindowMethod) {
    TESTDATAWINDOW window;
    ASSERT_TRUE(window.Create(nullptr));
    ::SendMessageA(::GetDlgItem(window.SurfaceHandle(), ID_FORM_ADD), BM_CLICK, 0, 0);
    EXPECT_EQ(window.addCalls, 1);
}

// A data window under the key-routing application, and a key to the edit
// on its form passed through one queue-only pass of the loop.
class DataWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppObject_(&app);
        ASSERT_TRUE(window.Create(nullptr));
    }
    void TearDown() override { SetAppObject_(nullptr); }
    void Press(WPARAM key) {
        PostKey(::GetDlgItem(window.SurfaceHandle(), ID_FORM_NAME), key);
        ApplicationExec(1);
    }
    KeyRoutingApp app;
    TESTDATAWINDOW window;
};

TEST_F(DataWindowKeys, KeyInTheFormReachesTheDataWindow) {
    Press(VK_INSERT);
    EXPECT_EQ(window.insertCalls, 1) << "Insert calls BUTTONTAMBAH";
    Press(VK_F5);
    EXPECT_EQ(window.insertCalls, 1) << "other keys are not used";
}

TEST_F(DataWindowKeys, EscClosesTheDataWindowThroughItsCloseButton) {
    window.allowEscExit = false;
    Press(VK_ESCAPE);
    EXPECT_TRUE(window.ACTIVE()) << "Esc does nothing while the window does not allow it";
    window.allowEscExit = true;
    Press(VK_ESCAPE);
    EXPECT_FALSE(window.ACTIVE());
}

TEST(DataWindow, EmbeddedDataWindowWithoutSystemMenuClosesItsOwnerOnEsc) {
    TESTDATAWINDOW owner;
    ASSERT_TRUE(owner.Create(nullptr));
    TESTDATAWINDOW inner;
    ASSERT_TRUE(inner.Create(&owner, 500));
    EXPECT_EQ(::GetParent(inner.HANDLE()), owner.SurfaceHandle());
    EXPECT_EQ(::GetDlgCtrlID(inner.HANDLE()), 500);
    inner.Surface()->ESCEXIT();
    EXPECT_FALSE(owner.ACTIVE());
    EXPECT_FALSE(inner.ACTIVE()) << "the embedded window goes with its owner";
}

TEST(DataWindow, TrapPropertiesDefaultToConvertingTheKeys) {
    TESTDATAWINDOW window;
    ASSERT_TRUE(window.Create(nullptr));
    EXPECT_TRUE(window.Surface()->TRAPENTERKEY());
    EXPECT_TRUE(window.Surface()->TRAPCURSORKEY());
}

}  // namespace
}  // namespace brinsolate::test
