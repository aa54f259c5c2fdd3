#include "test_windows.h"

namespace brinsolate::test {

bool TESTDIALOG::Create(const WindowOwner& owner, bool modal) {
    PREINIT();
    if (!INIT(owner, "TestDialog", modal)) return false;
    name = OwnControl(std::make_unique<CONTROL>(this, ID_NAME));
    apply = OwnControl(std::make_unique<CONTROL>(this, ID_APPLY));
    apply->NAMESYM("BUTTONAPPLY"_sym);
    OwnControl(std::make_unique<CONTROL>(this, IDOK))->NAMESYM("BUTTONOK"_sym);
    POSTINIT();
    return true;
}

void TESTDIALOG::BUTTONAPPLY() {
    ++applyCalls;
    nameWhenApplied = name->CAPTION();
}

bool TESTDATAWINDOW::Create(const WindowOwner& owner, int controlId) {
    if (!INIT(owner, "TestForm", controlId)) return false;
    OwnControl(std::make_unique<CONTROL>(this, ID_FORM_NAME))->NAMESYM("NAME"_sym);
    OwnControl(std::make_unique<CONTROL>(this, ID_FORM_ADD))->NAMESYM("BUTTONADD"_sym);
    return true;
}

DEFINE_CLASS(TESTDIALOG)
DEFINE_CLASS(TESTDATAWINDOW)
DECLARE_METHODS(TESTDIALOG, BUTTONAPPLY, BUTTONOK)
DECLARE_METHODS(TESTDATAWINDOW, BUTTONADD, BUTTONTAMBAH, BUTTONTUTUP)

}  // namespace brinsolate::test
