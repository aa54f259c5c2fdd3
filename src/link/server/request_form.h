// The multipart form of one server request, built field by field.
//
// Each field is "--" + boundary + CR LF, the Content-Disposition line with the
// field's name, an empty line and the value + CR LF; the form is closed by
// "--" + boundary + "--" + CR LF when it is posted. Since the boundary itself
// begins with "--", every delimiter line starts with four hyphens.
//
// Values are not escaped, so a name or value that holds the boundary would
// end its field early and could smuggle in fields of its own: such a field
// is refused, and a refused form is never sent (Refusal() says why).
#pragma once

#include <string>
#include <string_view>

namespace brinsolate {

inline constexpr std::string_view kFormBoundary = "--TAOHRV--IYIWXDDW--JANPZB--FCQMJA-YATGPVFI--";

// The extra request headers that announce the form.
std::string FormHeaders();

class RequestForm {
public:
    // Empties the form and forgets a refusal.
    void Reset();
    // Appends one field, unless the form was refused or the field holds the boundary.
    void Add(std::string_view name, std::string_view value);
    // Marks the form as not to be sent, with the text the request answers
    // instead; the first refusal holds.
    void Refuse(std::string text);

    // The fields so far, without the closing delimiter.
    const std::string& Body() const { return body_; }
    // The body as posted: the fields and the closing delimiter.
    std::string ClosedBody() const;
    // Empty while the form may be sent.
    const std::string& Refusal() const { return refusal_; }

private:
    std::string body_;
    std::string refusal_;
};

}  // namespace brinsolate
