// The receipt windows: a small modal window with Print and Close. Print
// writes the report's work tables and runs its report form; the window
// stays open, so the operator can print again, until Close.
#pragma once

#include <functional>
#include <memory>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class DBMEMBER;
class DBTOPUPDEDUCT;
class BASMUTATION;

class WINCETAK : public _DIALOGWINDOW {
    DECLARE_CLASS(WINCETAK, _DIALOGWINDOW)
    static constexpr int kIdFrame = 100;
    static constexpr int kIdPrint = 101;
    static constexpr int kIdClose = 102;

    // Creates the modal window, hidden, from the template "WinCetak".
    bool INIT(WINDOW* oOwner, const Value& uExtra = Value());

protected:
    // The busy pointer while the tables are written and the form `formName`
    // of the report folder runs; the form does not run when a writer failed.
    void PrintForm(const char* formName, const std::function<bool()>& writeTables);
};

// The receipt of a top-up: R_KONTRO, R_PAYTOP and "Form TopUp".
class WINCETAKTOPUP : public WINCETAK {
    DECLARE_CLASS(WINCETAKTOPUP, WINCETAK)
    void BUTTONCETAK();

    std::shared_ptr<DBMEMBER> ODBMEMBER;
    std::shared_ptr<DBTOPUPDEDUCT> ODBTOPUPDEDUCT;
};

// The receipt of a deduct: R_KONTRO, R_PAYDED and "Form Deduct".
class WINCETAKDEDUCT : public WINCETAK {
    DECLARE_CLASS(WINCETAKDEDUCT, WINCETAK)
    void BUTTONCETAK();

    std::shared_ptr<DBMEMBER> ODBMEMBER;
    std::shared_ptr<DBTOPUPDEDUCT> ODBTOPUPDEDUCT;
};

// The statement of a member's history: R_KONTRO, R_PAYMUT, R_PAYMEX and
// "Form Mutation"; the rows whose record numbers ARECORDS lists, all when empty.
class WINCETAKMUTASI : public WINCETAK {
    DECLARE_CLASS(WINCETAKMUTASI, WINCETAK)
    void BUTTONCETAK();

    std::shared_ptr<DBMEMBER> ODBMEMBER;
    std::shared_ptr<BASMUTATION> OBASMUTATION;
    Array ARECORDS;
};

}  // namespace brinsolate
