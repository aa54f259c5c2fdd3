// The running program's process id, which names the files only it writes.
#pragma once

namespace brinsolate::tables {

int ProcessId();

}  // namespace brinsolate::tables
