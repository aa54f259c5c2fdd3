// Opening the receipt windows after a recorded top-up or deduct and from the
// transaction history. Each answers TRUE whether it opened a window or not;
// it returns once the window has closed.
#pragma once

#include <memory>

#include "platform/runtime/value.h"

namespace brinsolate {

class WINDOW;
class DBMEMBER;
class DBTOPUPDEDUCT;
class BASMUTATION;

// The receipt window of a top-up (a deduct) when there is a member, the
// amount is above zero and "Form TopUp" ("Form Deduct") lies in the report
// folder; otherwise nothing shows and nothing is said.
bool CETAKTOPUPFORM(WINDOW* oOwner, const std::shared_ptr<DBMEMBER>& oMember,
                    const std::shared_ptr<DBTOPUPDEDUCT>& oTopUp);
bool CETAKDEDUCTFORM(WINDOW* oOwner, const std::shared_ptr<DBMEMBER>& oMember,
                     const std::shared_ptr<DBTOPUPDEDUCT>& oDeduct);
// The statement window when there is a member and the history has rows;
// `aRecords` lists the record numbers to print (empty: all). The form file
// is not looked for here: a missing one is reported when Print runs it.
bool CETAKMUTASIFORM(WINDOW* oOwner, const std::shared_ptr<DBMEMBER>& oMember,
                     const std::shared_ptr<BASMUTATION>& oHistory, const Array& aRecords);

}  // namespace brinsolate
