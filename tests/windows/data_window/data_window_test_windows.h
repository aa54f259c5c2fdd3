// Data windows the tests drive: one that records which of its hooks ran.
#pragma once

#include <string>
#include <vector>

#include "data_window_test_ids.h"
#include "windows/data_window/data_window.h"

namespace brinsolate::test {

class CUSTOMERWINDOW : public _DATAWINDOW {
    DECLARE_CLASS(CUSTOMERWINDOW, _DATAWINDOW)
    // INIT from "CustomerForm", then its buttons.
    bool Create(const WindowOwner& owner = nullptr, int controlId = 0);

    void BUTTONTAMBAH() { calls.push_back("BUTTONTAMBAH"); }
    void BROWSERTAMBAH() { calls.push_back("BROWSERTAMBAH"); }
    void BUTTONADD() { calls.push_back("BUTTONADD"); }
    void BUTTONHIDDEN() { calls.push_back("BUTTONHIDDEN"); }
    void CHECKSYSMENUEXTRA1() { calls.push_back("CHECKSYSMENUEXTRA1"); }
    void CHECKSYSMENUEXTRA3() { calls.push_back("CHECKSYSMENUEXTRA3"); }
    void EVENT_CHECKBOX(int id) override { calls.push_back("EVENT_CHECKBOX " + std::to_string(id)); }
    void EVENT_RADIOBUTTON(int id) override { calls.push_back("EVENT_RADIOBUTTON " + std::to_string(id)); }
    bool QUERYCLOSE(EVENT&) override { return allowClose; }

    std::vector<std::string> calls;
    bool allowClose = true;
};
DECLARE_METHODS(CUSTOMERWINDOW, BUTTONTAMBAH, BROWSERTAMBAH, BUTTONADD, BUTTONHIDDEN, CHECKSYSMENUEXTRA1,
                CHECKSYSMENUEXTRA3)

// A browse window: Insert adds through its grid.
class BROWSEWINDOW : public _DATAWINDOW {
    DECLARE_CLASS(BROWSEWINDOW, _DATAWINDOW)
    bool Create() { return INIT(nullptr, "CustomerForm"); }
    void BROWSERTAMBAH() { ++browserAdds; }
    int browserAdds = 0;
};
DECLARE_METHODS(BROWSEWINDOW, BROWSERTAMBAH)

}  // namespace brinsolate::test
