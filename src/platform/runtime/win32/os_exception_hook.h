// Turns an operating-system exception (access violation, in-page error,
// division by zero, ...) that nothing else handles into a runtime error:
// the error block gets an ERROR with GENCODE EG_EXCEPTION, OSCODE the
// exception code, DESCRIPTION its text (ExceptionText) and FUNCPTR the
// faulting address. The process cannot go on after such an exception, so
// the program then ends through EndProgram(1) (exit procedures run) unless
// the block has already ended it.
#pragma once

namespace brinsolate {

// Installs the hook for the whole process; call once at start-up.
void InstallOsExceptionHook();

}  // namespace brinsolate
