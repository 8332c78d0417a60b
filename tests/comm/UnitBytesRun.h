#pragma once
// Arbitrary bytes from the unit's side of the line while operations run: the harness of the
// seeded random-bytes test and of the libFuzzer target. One input is one operation: its
// first byte picks the kind, the rest is a series of (delay, length, bytes) chunks that reach
// the PC at those moments, mixed into what the simulated unit answers. The operation must
// then end with a code and the box of that code, the link idle again, within ten virtual
// minutes.
//
// Example: {2, 10, 3, 0x10, 0x02, 0x41} starts kind 6 (set clock) and, 200 ms later, hands
// the PC a DLE STX and a stray byte in the middle of the unit's own exchange.
#include <cstddef>
#include <cstdint>

#include "SeqFixture.h"

class UnitBytesRun : public SeqTest {
  public:
    // Sets up the line, the unit and the files once, for any number of runs.
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    // Runs one input; true when its operation ended and the link is idle.
    bool Feed(const uint8_t* data, size_t size);

  private:
    // True when the operation's end showed the box of its result, and no other fault.
    bool EndedWithItsOwnBox() const;
    void TestBody() override {}
};
