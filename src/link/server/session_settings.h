// What a login settles for the run, as plain values: who works at this
// computer and what the branch allows. The shell's logins and configuration
// write them; the windows read them; the server link signs each request with
// the operator's id and the branch (QZHTTP::DATARESET).
//
//   if (TheBranch().LVOUCHER) CAPTION("Find Voucher");   // server_session.h
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/date.h"

namespace brinsolate {

// The logged-in operator: id, level and name, and the menu rights.
struct SessionOperator {
    std::int32_t LIUSERID = 0;
    std::int32_t LIUSERLEVEL = 0;  // 1 the administrator; a branch login is 999
    std::string CUSERNAMA;
    bool LNEWMEMBER = false;
    bool LEDITMEMBER = false;
    bool LTOPUP = false;
    bool LDEDUCT = false;
    bool LRESETPIN = false;
};

// The branch the program works for and the settings its login answered.
struct SessionBranch {
    std::int32_t IKODECABANG = 0;
    std::string CNAMACABANG;
    std::string CPERUSAHAAN;
    Date DSERVERDATE;
    std::int32_t ISERVERHOUR = 0;
    bool LMEMBERPIN = false;
    bool LVOUCHER = false;
    double FVOUCHERVALUE = 0.0;
    bool LMEMBERNOKODE = false;
    bool LUSEACR120 = false;
    std::string CVALUEPICT;
    std::string CACR120CODE;  // key A of the member-card sectors
};

}  // namespace brinsolate
