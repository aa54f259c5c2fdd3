/*
 * Builds one multipart/form-data body field by field and keeps the first reason it must not be
 * posted; FormHeaders and ClosedBody both take kFormBoundary, so the boundary announced and the
 * delimiters written agree.
 */
#include "link/server/request_form.h"

namespace brinsolate {

std::string FormHeaders() {
    return "Content-Type: multipart/form-data; boundary=" + std::string(kFormBoundary) + "\r\nAccept: */*\r\n\r\n";
}

void RequestForm::Reset() {
    body_.clear();
    refusal_.clear();
}

void RequestForm::Add(std::string_view name, std::string_view value) {
    // Once refused, later fields are dropped and the body stops growing.
    if (!refusal_.empty()) return;
    if (name.find(kFormBoundary) != std::string_view::npos || value.find(kFormBoundary) != std::string_view::npos) {
        Refuse("HTTP: Field refused, its value contains the form boundary\r\n" + std::string(name));
        return;
    }
    body_.append("--").append(kFormBoundary).append("\r\n");
    body_.append("Content-Disposition: form-data; name=\"").append(name).append("\"\r\n");
    body_.append("\r\n");
    body_.append(value).append("\r\n");
}

void RequestForm::Refuse(std::string text) {
    if (refusal_.empty()) refusal_ = std::move(text);
}

// The closing delimiter goes on a copy, so body_ stays open and fields may still follow.
std::string RequestForm::ClosedBody() const { return body_ + "--" + std::string(kFormBoundary) + "--\r\n"; }

}  // namespace brinsolate
