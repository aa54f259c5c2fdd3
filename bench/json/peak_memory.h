#pragma once
// The peak memory of a whole process: this benchmark runs itself again
// with one argument, in a fresh process, which reports its own peak.

namespace brinsolate::bench {

// The peak resident set of this process so far in KiB (VmHWM: the fresh
// process's own, not the one it was started from), or -1.
long OwnPeakKiB();
// Runs this program with `argument` and answers the one number it prints
// (its OwnPeakKiB at the end), or -1 when it failed.
long PeakOfChildRun(const char* argument);

}  // namespace brinsolate::bench
