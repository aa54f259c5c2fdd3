// The test web server that scripts/with-wine.sh starts, as the live tests
// see it: its address, the demo web code and operator, a database of each
// test's own (the address's path prefix is the test's scope) and the fault
// switch of that scope.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "link/server/qzhttp.h"
#include "link/server/server_session.h"

namespace brinsolate::testing {

inline std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "127.0.0.1:PORT/scope": the server with the test's own database.
inline std::string ScopedServer(const std::string& scope) { return Environment("BRI_TEST_SERVER") + "/" + scope; }

// A session on the scope, logged in as the demo operator at branch 1 (the
// run's operator and branch, which sign it).
inline void LogIn(QZHTTP& session, const std::string& scope) {
    session.CSERVER = ScopedServer(scope);
    session.CCRYPTCODE = Environment("BRI_TEST_WEBCODE");
    session.CCOMPUTER = "WINETEST";
    TheOperator().LIUSERID = 1;
    TheBranch().IKODECABANG = 1;
    session.SignAs(TheOperator(), TheBranch());
}

// Switches the fault `kind` (slow, text, phperror, drop, lost, trickle, big,
// redirect, short, unended; "" for none) on for `page` within the scope.
inline std::string SwitchFault(const std::string& scope, const std::string& page, const std::string& kind,
                               const std::string& arg = "") {
    CHTTP control("BrinsolateTest");
    return control.GETDOCUMENTBYFORM(ScopedServer(scope), "/_fault.php",
                                     "page=" + page + "&kind=" + kind + "&arg=" + arg);
}

// Sets the scope's test settings (`form` as "name=value&..."): seeds payment
// types, fixes the list time, or asks a page's request count ("requests").
inline std::string SwitchSettings(const std::string& scope, const std::string& form) {
    CHTTP control("BrinsolateTest");
    return control.GETDOCUMENTBYFORM(ScopedServer(scope), "/_settings.php", form);
}

// Posts `fields` to `page` through `session`, as the program posts a form.
inline std::string PostForm(QZHTTP& session, const std::string& page,
                            const std::vector<std::pair<std::string, Value>>& fields) {
    session.DATARESET();
    for (const auto& [name, value] : fields) session.DATAADD(name, value);
    return session.GETDOCUMENT(page);
}

// The form of "/jsphp/pelangedit.php" that saves a new member.
inline std::vector<std::pair<std::string, Value>> NewMemberForm(const std::string& kode, const std::string& nama,
                                                                const std::string& catatan = "",
                                                                const std::string& nonaktif = "") {
    return {{"new", Value(true)},          {"id", Value(0)},
            {"kode", Value(kode)},         {"nama", Value(nama)},
            {"alamat", Value("Jl. Test")}, {"telepon", Value("")},
            {"noktp", Value("")},          {"tgllahir", Value("")},
            {"jeniskel", Value(1)},        {"email", Value("")},
            {"catatan", Value(catatan)},   {"nonaktif", Value(nonaktif)}};
}

}  // namespace brinsolate::testing
