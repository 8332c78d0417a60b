#pragma once
// A program stopped at a write, as a kill at that moment leaves its file: the work runs in a
// forked child whose files may grow to limit bytes at most. The system writes what fits of the
// write that crosses the limit and ends the child (SIGXFSZ) at its next write beyond it, so the
// file holds exactly its first limit bytes; with limit 0 the first write ends the child and the
// file stays empty.
//
//   parent                                  child (fork)
//   gfn_RunToFileLimit(100, work)     -->   files limited to 100 bytes
//                                           work(): creates the copy, writes 4096 bytes
//                                             -> 100 written, the next write ends it
//   Stopped: look at the first 100 bytes <--
#include <functional>
#include <ostream>

enum class enmLimitedRun {
    Stopped,   // a write beyond the limit ended the child
    Finished,  // work gave 0 without writing beyond the limit
    Failed,    // work gave another result, or the child died otherwise or did not end in time
};
void PrintTo(enmLimitedRun run, std::ostream* out);

enmLimitedRun gfn_RunToFileLimit(long limit, const std::function<int()>& work);
