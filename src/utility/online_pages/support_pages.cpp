/*
 * Builds the support-site addresses. SupportPage joins the current site, a page name and a query
 * whose values pass through UrlQueryValue, and each public address function names its own page and
 * parameters. The site lives in one function-local static, so SetSupportSite changes every address
 * built after it. Language and release values are read on each call, so an address follows the
 * language in use when it is built.
 */
#include "utility/online_pages/support_pages.h"

#include <initializer_list>
#include <utility>

#include "core/settings/global_settings.h"

namespace brinsolate {

namespace {

// The static is made with kSupportSite on the first call, so it exists before any reader, even one
// running during static initialisation in another file.
std::string& SupportSiteSetting() {
    static std::string site(kSupportSite);
    return site;
}

std::string SupportPage(std::string_view page, std::initializer_list<std::pair<std::string_view, std::string>> query) {
    std::string address = SupportSite() + "/" + std::string(page);
    // The first pair gets '?' and every later one '&'; an empty list leaves just site/page.
    // Example: {{"mp","0"}} gives SupportSite() + "/chat.php?mp=0". Names are appended as given;
    // only values are encoded.
    char separator = '?';
    for (const auto& [name, value] : query) {
        address += separator + std::string(name) + "=" + UrlQueryValue(value);
        separator = '&';
    }
    return address;
}

std::string LanguageNumber() { return std::to_string(LANGUAGEGET()); }

}  // namespace

const std::string& SupportSite() { return SupportSiteSetting(); }

void SetSupportSite(std::string address) {
    SupportSiteSetting() = address.empty() ? std::string(kSupportSite) : std::move(address);
}

std::string UrlQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : value) {
        // These are the unreserved characters of RFC 3986. Every other byte, including each byte
        // of a multi-byte character, becomes %XY.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += char(c);
        } else {
            encoded += '%';
            // c is unsigned, so c >> 4 and c & 15 both stay within 0..15 and index kHex safely.
            // Example: a blank (0x20) becomes "%20".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

std::string BugReportAddress() {
    return SupportPage("bugreport.php", {{"aplikasi", "1"}, {"versi", APPRELEASEGET()}, {"lang", LanguageNumber()}});
}

std::string ChatAddress() {
    // Unlike the other pages, "lang" here is a code and not a number: "en" only when LANGUAGEGET()
    // returns exactly 2, otherwise "id".
    return SupportPage("chat.php", {{"intgroup", std::string(kChatGroup)},
                                    {"hg", std::string(kChatHg)},
                                    {"lang", LANGUAGEGET() == 2 ? "en" : "id"}});
}

std::string ChatEndAddress() { return SupportPage("chat.php", {{"mp", "0"}}); }

std::string ApplicationInfoAddress() { return SupportPage("appinfo.php", {{"lang", LanguageNumber()}}); }

}  // namespace brinsolate
