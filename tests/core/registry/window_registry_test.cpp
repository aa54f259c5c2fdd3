// Window keys over real window objects and their owners.
#include <gtest/gtest.h>

#include <string>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/settings/global_settings.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

// A window object bound to a plain system window, opened by `owner`.
class OpenedWindow : public WINDOW {
public:
    // Hands Bind the owner, which may be null, and a new 10 by 10 STATIC popup; without WS_VISIBLE
    // it stays hidden.
    void Open(WINDOW* owner) {
        Bind(owner, ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    }
};

// Stand-ins for the framework dialog base, dialogs on it, a main window and
// a platform dialog.
class _DIALOGWINDOW : public OpenedWindow, public RegistryKeyChain {
    // Only classes derived from _DIALOGWINDOW carry RegistryKeyChain, and in the chaining test
    // only such owners join a window's key.
    DECLARE_CLASS(_DIALOGWINDOW, WINDOW)
};
DEFINE_CLASS(_DIALOGWINDOW)
class WINMEMBERFIND : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMEMBERFIND, _DIALOGWINDOW)
};
DEFINE_CLASS(WINMEMBERFIND)
class WINPINPAD : public _DIALOGWINDOW {
    DECLARE_CLASS(WINPINPAD, _DIALOGWINDOW)
};
DEFINE_CLASS(WINPINPAD)
class WINSTARTING : public OpenedWindow {
    DECLARE_CLASS(WINSTARTING, WINDOW)
};
DEFINE_CLASS(WINSTARTING)
class DIALOGWINDOW : public OpenedWindow {
    // It lacks RegistryKeyChain, so a chain of owners stops at it.
    DECLARE_CLASS(DIALOGWINDOW, WINDOW)
};
DEFINE_CLASS(DIALOGWINDOW)
class WINOWNPLACE : public _DIALOGWINDOW, public OwnRegistryKey {
    DECLARE_CLASS(WINOWNPLACE, _DIALOGWINDOW)
    std::string REGISTRYKEY() const override { return "Own\\Place"; }
};
DEFINE_CLASS(WINOWNPLACE)

TEST(WindowRegistryKey, ChainsOwnerDialogsUpToTheFirstOtherOwner) {
    WINSTARTING main;
    main.Open(nullptr);
    WINMEMBERFIND find;
    find.Open(&main);
    WINPINPAD pad;
    pad.Open(&find);
    WINSTARTING besidePad;  // the window itself always counts, whatever its class
    besidePad.Open(&pad);
    WINPINPAD alone;
    alone.Open(nullptr);
    DIALOGWINDOW platformDialog;
    platformDialog.Open(&find);
    WINPINPAD abovePlatform;
    abovePlatform.Open(&platformDialog);

    // Traced: pad's owner find is a dialog and find's owner main is not, giving
    // "WINMEMBERFIND\WINPINPAD". abovePlatform's owner is the DIALOGWINDOW, so its key is its own
    // name alone.
    EXPECT_EQ(WindowRegistryKey(alone), "WINPINPAD");
    EXPECT_EQ(WindowRegistryKey(find), "WINMEMBERFIND");
    EXPECT_EQ(WindowRegistryKey(pad), "WINMEMBERFIND\\WINPINPAD");
    EXPECT_EQ(WindowRegistryKey(besidePad), "WINMEMBERFIND\\WINPINPAD\\WINSTARTING");
    EXPECT_EQ(WindowRegistryKey(abovePlatform), "WINPINPAD");
}

class WindowValues : public ::testing::Test {
protected:
    // Sets the application name first and then makes a fresh CLASS_HKCU the global OREGISTRYHKCU.
    // The destructor deletes through QZREGDELETEKEY before it drops that object.
    WindowValues() {
        APPLICATIONNAMESET("BrinsolateWindowRegistryTest");
        OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    }
    ~WindowValues() override {
        QZREGDELETEKEY("");
        OREGISTRYHKCU.reset();
    }
};

TEST_F(WindowValues, GoIntoTheKeyTheWindowAnswers) {
    WINMEMBERFIND find;
    find.Open(nullptr);
    WINPINPAD pad;
    pad.Open(&find);
    WINOWNPLACE own;
    own.Open(&find);

    // Values written for a window land under the key WindowRegistryKey gives it and are read back
    // here through the QZREG functions.
    REGISTRYWRITEWORD(pad, "Width", 640);
    REGISTRYWRITESTRING(pad, "Search", "Budi");
    REGISTRYWRITESTRING(own, "Search", "elsewhere");

    EXPECT_EQ(QZREGGETWORD("WINMEMBERFIND\\WINPINPAD", "Width"), 640);
    EXPECT_EQ(QZREGGETSTRING("WINMEMBERFIND\\WINPINPAD", "Search"), "Budi");
    EXPECT_EQ(QZREGGETSTRING("Own\\Place", "Search"), "elsewhere");
}

}  // namespace
}  // namespace brinsolate
