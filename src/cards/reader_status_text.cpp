/*
 * Trims the reader's firmware text for display.
 */
#include "cards/reader_status_text.h"

namespace brinsolate {

std::string ReaderStatusText(const ACR120STATUS& status) {
    // With no zero byte, find gives npos and the whole text is kept.
    return status.CFIRMVERSION.substr(0, status.CFIRMVERSION.find('\0'));
}

}  // namespace brinsolate
