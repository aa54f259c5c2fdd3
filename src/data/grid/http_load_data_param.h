// The request record of one page of a server-paged list, which the paged
// grid fills for every load and its owner window's BROWSERHTTPLOADDATA
// posts, and the two conversions of the server's "YYYY-MM-DD HH:MM:SS"
// texts. Portable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace brinsolate {

struct HTTPLOADDATAPARAM {
    std::string CADDRESS;  // the list's page under "/jsphp/", "luntiplist.php"
    uint32_t DWPAGE = 1;
    uint32_t DWLIMIT = 0;
    std::string CSORTCOLUMN;
    std::string CSORTORDER;  // "ASC" or "DESC"
    Array AFILTER;           // pairs {name, value}; a NIL value is not sent
};

// "DD-MM-YYYY HH:MM" for the grid's bar; not validated, so a short text
// gives a short result ("--" and a blank for an empty one).
std::string CONVERTTOVODATETIME(std::string_view text);
// "DD Mon YYYY HH:MM" for a cell; "###" for a day that does not exist, empty
// for an empty text.
std::string CONVERTTOVODATETIMETEXT(std::string_view text);

}  // namespace brinsolate
