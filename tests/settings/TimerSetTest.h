#pragma once
// The timer models on the project of the unit property tests: units 1 and 2, each with its
// ten day programs of 32 events, seven week rows and 40 holiday programs. Unit 1 has
// interrupt patterns 1 ("Bell") and 2 ("Chime") and volume pattern 4 ("Hall") in use, and
// base pattern 3 named "Lobby"; its week row 2 (Monday) and holiday row 5 use day program 3.
#include <array>
#include <string>

#include "KzPropTest.h"
#include "settings/timer/TimerSetModel.h"

// Event index of row r of day program d.
inline int32_t E(int32_t d, int32_t r) {
    return (d - 1) * 32 + r - 1;
}

class TimerSetTest : public KzPropTest {
  protected:
    void SetUp() override;
    std::vector<MsgRow> Messages() override;

    // Loads unit kz with the captions "F0".."F7" and "Stop".
    void Load(int32_t kz = 1);
    // An event of unit 1 with a function, for TakeEvent.
    static typTimerEvent Ev(int32_t function, int32_t ptn, const char* str, const char* end);

    clsTimerSetModel Timer;
};
