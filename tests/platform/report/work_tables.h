// Writes the report work tables with the table engine, field for field as
// the program writes them before a print, so the forms are tested against
// the real layouts.
#pragma once

#include <string>
#include <vector>

#include "platform/tables/field_value.h"

namespace brinsolate::report::testing {

struct Receipt {
    double memberId = 1001;
    std::string code = "M-1001";
    std::string name = "Siti Rahayu";
    std::string paymentType = "Cash";
    double amount = 1250000;
    double balance = 1750000.5;
    std::string remarks = "Counter top-up";
    std::string date = "20240404";  // YYYYMMDD
    std::string time = "10:20";
};

struct HistoryLine {
    double memberId = 1001;
    std::string date = "20240401";
    std::string time = "09:00";
    std::string text;
    double debit = 0, credit = 0, balance = 0;
};

// `folder` ends with a path separator.
void WriteKontro(const std::string& folder);
// R_PAYTOP, or R_PAYDED with its DEDUCT fields when `deduct`.
void WriteReceipt(const std::string& folder, const Receipt& receipt, bool deduct);
// R_PAYMUT for the member, R_PAYMEX with its index R_PAYMEX.CDX (tag PELANG_ID).
void WriteStatement(const std::string& folder, double memberId, const std::vector<HistoryLine>& lines);

}  // namespace brinsolate::report::testing
