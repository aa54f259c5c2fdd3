// The numbered codes of a voucher range: the start code's letters before its
// first digit are the prefix, the number from there on counts from the start
// code's number to the end code's number (read at the same place), and each
// code is the prefix and the number padded with "0" to the start code's width.
//
//   VC0008 .. VC0012  ->  VC0008, VC0009, VC0010, VC0011, VC0012
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brinsolate {

struct VoucherRange {
    std::string prefix;
    uint32_t first = 0;
    uint32_t last = 0;
    size_t width = 0;  // the start code from its first digit on
    std::string endCode;

    // The code of number n (first to last).
    std::string Code(uint32_t n) const;
};

// The form's check of the two codes of a new range, both without trailing
// blanks: "" when they may go on, else the refusal. The numbers after the
// prefix are compared ("VC0012" > "VC0008"), then the lengths.
std::string VoucherRangeRefusal(std::string_view startCode, std::string_view endCode);

// The range of the two codes (blanks around them removed), or nothing with
// the refusal in `refusal`: a start code without a digit, or a number beyond
// 32 bits.
std::optional<VoucherRange> ReadVoucherRange(std::string_view startCode, std::string_view endCode,
                                             std::string& refusal);

}  // namespace brinsolate
