// The pages the operator login asks before it logs in.
//
// "/jsphp/getserverdatetime.php": no fields; answer YYYYMMDDhhmmss or a text.
// "/database/createdb.php" and "/database/updatedb.php": no fields; answer
// "Ok:1" when the database is ready, or a text.
#pragma once

#include <string>

#include "link/server/answer.h"

namespace brinsolate {

class QZHTTP;

// Ok, with the answer's text, when it begins with a date of eight digits.
Answer<std::string> ServerDateTime(QZHTTP& link);
// A new database made (`create`) or the existing one brought up to date.
Answer<Done> PrepareDatabase(QZHTTP& link, bool create);

}  // namespace brinsolate
