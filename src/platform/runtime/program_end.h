// Program end with exit procedures.
//
// Code that holds something for the whole run (a library loaded at run time)
// registers an exit procedure; EndProgram runs them, last registered first,
// and ends the process through the services' EndProcess, so a test sees an
// end of program as an exception of its seam double instead of losing the
// test process. The program's entry point ends through EndProgram as well,
// so the procedures also run on a normal end.
#pragma once

namespace brinsolate {

using ExitProcedure = void (*)();

// Registers `procedure` to run at program end. A procedure already
// registered is not added twice. Thread-safe.
void AddExitProcedure(ExitProcedure procedure);

// Runs every registered exit procedure once (last registered first; each is
// removed before it runs, so one that ends the program again does not run
// twice), then ends the process with `exitCode`. Does not return.
[[noreturn]] void EndProgram(int exitCode = 0);

}  // namespace brinsolate
