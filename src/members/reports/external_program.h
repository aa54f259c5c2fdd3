// The report viewer and the report designer: programs beside ours that the
// bridge and the print setup start and then leave alone.
#pragma once

#include <string>

namespace brinsolate {

class VOBJECT;

// The first word of their command lines: ten capitals by which the viewer
// and the designer know the program that started them.
inline constexpr const char* kReportLaunchToken = "BRINSOLATE";
inline constexpr const char* kReportViewer = "QZRP3VI3.VO";
inline constexpr const char* kReportDesigner = "QZRP3DS2.VO";

// Starts `program` (a full path) with `commandLine` in a console of its own,
// without waiting. A program that cannot be started is an error box on the
// owner with its path and the system's text, and FALSE.
bool StartReportProgram(VOBJECT* owner, const std::string& program, const std::string& commandLine);

}  // namespace brinsolate
