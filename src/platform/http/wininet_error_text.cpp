/*
 * Maps a WinINet error number to a fixed English text by scanning a constant table of number and
 * text pairs; a number missing from the table gives an empty view. Each text is a string literal,
 * so the view returned stays valid for the whole run and needs no copy.
 */
#include "platform/http/wininet_error_text.h"

namespace brinsolate {

namespace {

// One row of the table: the error number and the text shown for it.
struct ErrorText {
    uint32_t code;
    std::string_view text;
};

// The errors a request to the server can meet, by their ERROR_INTERNET_* and
// ERROR_HTTP_* numbers.
constexpr ErrorText kTexts[] = {
    {12001, "No more internet handles can be made"},
    {12002, "The request timed out"},
    {12004, "An internal error occurred in the internet functions"},
    {12005, "The server address is not valid"},
    {12006, "The server address does not use a known protocol"},
    {12007, "The server name cannot be resolved"},
    {12012, "The internet functions are being shut down"},
    {12017, "The request was cancelled"},
    {12029, "Cannot connect to the server"},
    {12030, "The connection to the server was aborted"},
    {12031, "The connection to the server was reset"},
    {12037, "The server's certificate has expired or is not yet valid"},
    {12038, "The server's certificate is made out to another name"},
    {12044, "The server asks for a client certificate"},
    {12045, "The server's certificate is not trusted (unknown certificate authority)"},
    {12057, "The revocation of the server's certificate cannot be checked"},
    {12150, "The server's answer lacks a header"},
    {12152, "The server's answer is not a valid HTTP answer"},
    {12157, "The secure connection to the server failed"},
    {12169, "The server's certificate is not valid"},
    {12170, "The server's certificate has been revoked"},
};

}  // namespace

// Scans the rows in order and returns the first that matches, so a number listed twice would
// always give its first text.
std::string_view WinInetErrorText(uint32_t code) {
    for (const auto& entry : kTexts)
        if (entry.code == code) return entry.text;
    // The empty view lets a caller test empty() and fall back to showing the bare number.
    return {};
}

}  // namespace brinsolate
