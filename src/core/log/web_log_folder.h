// The folder where the local web server writes its logs.
#pragma once

#include <string>

namespace brinsolate {

// The web server's "LogFileDirectory" with %SystemRoot% expanded, or the
// system directory's "\LogFiles" when the value is empty; empty when the
// web server's parameters key cannot be opened. Only reads the registry.
std::string LOGFILE_W3SVCLOGDIR();

}  // namespace brinsolate
