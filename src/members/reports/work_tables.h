// The report work tables: small DBF tables written afresh just before each
// print, in the report-data folder, which the report forms read. Every
// table carries KONTRO = 1 in every row, by which the forms link them.
//
// Each writer answers TRUE when its tables were written and closed; on a
// failure one box has been shown on the owner and no table it wrote is
// left behind.
#pragma once

#include <string>

#include "platform/runtime/date.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class VOBJECT;
class DBMEMBER;
class DBTOPUPDEDUCT;
class BASMUTATION;

// R_KONTRO.DBF (alias KONTRO): language, company, branch, operator, the
// given dates, texts and number, and the computer's date and time. `cFolder`
// ends with a backslash; empty means RET_DIR_REPDB().
bool KONTROCREATE(VOBJECT* oOwner, const Date& dTanggal, const Date& dTanggal1, const Date& dTanggal2,
                  const std::string& cInfo1, const std::string& cInfo2, double nInfo, const std::string& cFolder);
// R_PAYTOP.DBF: the member and the recorded top-up.
bool PAYTOPCREATE(VOBJECT* oOwner, const DBMEMBER& oMember, const DBTOPUPDEDUCT& oTopUp);
// R_PAYDED.DBF: the member and the recorded deduct.
bool PAYDEDCREATE(VOBJECT* oOwner, const DBMEMBER& oMember, const DBTOPUPDEDUCT& oDeduct);
// R_PAYMUT.DBF (the member) and R_PAYMEX.DBF with R_PAYMEX.CDX (tag
// PELANG_ID): the history rows whose record numbers `aRecords` lists, in
// the history's order; an empty list writes every row. The history is left
// on its last record.
bool PAYMUTCREATE(VOBJECT* oOwner, const DBMEMBER& oMember, BASMUTATION& oHistory, const Array& aRecords);

}  // namespace brinsolate
