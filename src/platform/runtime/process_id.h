// The running program's process id, which names the files only it writes
// (an index bag's temporary file, a test's scratch folder).
#pragma once

namespace brinsolate {

int ProcessId();

}  // namespace brinsolate
