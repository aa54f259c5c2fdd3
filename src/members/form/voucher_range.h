// The numbered codes of a voucher range. A code's number is its last run of
// digits; the text before it (prefix) and after it (suffix) is kept, and the
// number is padded with "0" to that run's width. Start and end code share
// prefix, suffix and width, so every code of the range reads like them.
//
//   VC0008 .. VC0012            ->  VC0008, VC0009, VC0010, VC0011, VC0012
//   VC2024-0001 .. VC2024-0050  ->  VC2024-0001, ..., VC2024-0050
//   VC0008X .. VC0012X          ->  VC0008X, ..., VC0012X
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinsolate {

struct VoucherRange {
    std::string prefix;
    std::string suffix;
    uint32_t first = 0;
    uint32_t last = 0;
    size_t width = 0;  // the digits of the codes' number
    std::string endCode;

    // The code of number n (first to last).
    std::string Code(uint32_t n) const;
};

// The form's check of the two codes of a new range: "" when they may go
// on, else the refusal. Codes that differ in more than their number, a
// start number above the end number, and numbers of different widths are
// refused; a start code without a number is refused when the range is read.
std::string VoucherRangeRefusal(std::string_view startCode, std::string_view endCode);

// The range of the two codes (blanks around them removed), or nothing with
// the refusal in `refusal`: a start code without a digit, any refusal of
// VoucherRangeRefusal, or a number beyond 32 bits.
std::optional<VoucherRange> ReadVoucherRange(std::string_view startCode, std::string_view endCode,
                                             std::string& refusal);

}  // namespace brinsolate
