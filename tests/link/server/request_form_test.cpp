/*
 * Tests the multipart form-data body that RequestForm builds. Each Add appends a delimiter, a
 * Content-Disposition header and the raw value, in call order, and ClosedBody then appends the
 * closing delimiter. A field whose name or value holds the delimiter sets a refusal and keeps
 * itself and every later field out of the body.
 */
#include <gtest/gtest.h>

#include "link/server/request_form.h"

namespace brinsolate {
namespace {

// Each part opens with "--" plus the boundary the headers declare; the closing delimiter adds
// another "--".
const std::string kDelimiter = "----TAOHRV--IYIWXDDW--JANPZB--FCQMJA-YATGPVFI--";

TEST(RequestForm, BoundaryIsTheFixedFortyFiveCharacters) {
    EXPECT_EQ(kFormBoundary.size(), 45u);
    EXPECT_EQ(FormHeaders(),
              "Content-Type: multipart/form-data; boundary=--TAOHRV--IYIWXDDW--JANPZB--FCQMJA-YATGPVFI--\r\n"
              "Accept: */*\r\n\r\n");
}

TEST(RequestForm, EmptyFormPostsOnlyTheClosingDelimiter) {
    RequestForm form;
    EXPECT_EQ(form.ClosedBody(), kDelimiter + "--\r\n");
}

TEST(RequestForm, FieldsKeepTheirOrderByteForByte) {
    RequestForm form;
    form.Add("processcode", "Ab3xYz90");
    form.Add("userid", "1");
    form.Add("catatan", "");
    // The value's raw byte and quotes go out unescaped, and the empty "catatan" value still gets
    // its own blank line.
    form.Add("nama", "Caf\xE9 \"x\"");
    const std::string expected =
        kDelimiter + "\r\nContent-Disposition: form-data; name=\"processcode\"\r\n\r\nAb3xYz90\r\n" + kDelimiter +
        "\r\nContent-Disposition: form-data; name=\"userid\"\r\n\r\n1\r\n" + kDelimiter +
        "\r\nContent-Disposition: form-data; name=\"catatan\"\r\n\r\n\r\n" + kDelimiter +
        "\r\nContent-Disposition: form-data; name=\"nama\"\r\n\r\nCaf\xE9 \"x\"\r\n";
    EXPECT_EQ(form.Body(), expected);
    EXPECT_EQ(form.ClosedBody(), expected + kDelimiter + "--\r\n");
    EXPECT_EQ(form.Refusal(), "");
}

TEST(RequestForm, FieldHoldingTheBoundaryRefusesTheWholeForm) {
    // Both the name and the value positions are tried; "validasi", added after the refusal, must
    // not reach the body.
    for (const bool inName : {false, true}) {
        RequestForm form;
        form.Add("id", "7");
        const std::string smuggled =
            "x\r\n" + kDelimiter + "\r\nContent-Disposition: form-data; name=\"nilai\"\r\n\r\n9";
        form.Add(inName ? smuggled : "catatan", inName ? "x" : smuggled);
        form.Add("validasi", "");
        EXPECT_EQ(form.Refusal().rfind("HTTP: ", 0), 0u) << inName;
        EXPECT_EQ(form.Body().find("nilai"), std::string::npos) << inName;
        EXPECT_EQ(form.Body().find("validasi"), std::string::npos) << inName;
    }
}

TEST(RequestForm, ResetEmptiesFieldsAndRefusal) {
    RequestForm form;
    form.Add("a", "1");
    form.Refuse("HTTP: Connect error");
    // A second Refuse does not replace the first reason.
    form.Refuse("HTTP: later");
    EXPECT_EQ(form.Refusal(), "HTTP: Connect error");
    form.Reset();
    EXPECT_EQ(form.Body(), "");
    EXPECT_EQ(form.Refusal(), "");
}

}  // namespace
}  // namespace brinsolate
