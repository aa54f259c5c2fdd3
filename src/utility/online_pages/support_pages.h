// The addresses of the maker's support pages. The site is one setting that
// tests replace with the test server; every query value is URL-encoded, as
// the release text has blanks.
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

inline constexpr std::string_view kSupportSite = "http://support.morvek.co.id";
// The chat service's support group and its fixed "hg" value: placeholders
// until the chat service names them.
inline constexpr std::string_view kChatGroup = "1";
inline constexpr std::string_view kChatHg = "1";
// The messenger number shown beside the support buttons: a placeholder.
inline constexpr std::string_view kMessengerNumber = "+62 000 0000 0000";

// The site in use; an empty text puts kSupportSite back.
const std::string& SupportSite();
void SetSupportSite(std::string address);

// Percent-encoding of a query value: everything but letters, digits and "-_.~".
std::string UrlQueryValue(std::string_view value);

std::string BugReportAddress();        // "aplikasi" 1, "versi" the release, "lang" the language number
std::string ChatAddress();             // "intgroup", "hg", "lang" "en" or "id"
std::string ChatEndAddress();          // "mp" 0
std::string ApplicationInfoAddress();  // "lang" the language number

}  // namespace brinsolate
