#include "UnitBytesRun.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "comm/CommEnd.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"

namespace {

// The operations whose replies the sequencer parses, checks included.
constexpr uint8_t kKinds[] = {kCommFirmware, kCommReadClock, kCommSetClock, kCommGetLog,
                              kCommSvIni,    kCommCnfgChk,   kCommGenChk};
constexpr int64_t kDelayStepUs = 20'000;
constexpr int64_t kLimitUs = 600'000'000;

}  // namespace

bool UnitBytesRun::Feed(const uint8_t* data, size_t size) {
    if (size == 0 || g_CommState != 1) {
        return g_CommState == 1;
    }
    g_SendTimeText = "20240517143000";
    unit.Mode = 1;
    unit.SvIniStates = {Bytes(8, 2)};
    unit.CnfgPayload.assign(35 + 21 * 8 - 2, 0);
    unit.Log = {Bytes(16, 1), Bytes(16, 2)};
    // The recordings of earlier runs go, so that a long fuzzing session keeps its memory.
    link.PcWrites.clear();
    link.TimerLog.clear();
    link.Unit().Received.clear();
    Presenter.Boxes.clear();
    dialog.Steps.clear();
    dialog.Details.clear();
    dialog.Bar.clear();
    checks.Events.clear();
    const int before = ended;
    gsb_CtrlComm(kKinds[data[0] % std::size(kKinds)], 1);
    for (size_t i = 1; i + 1 < size;) {
        const size_t count = std::min<size_t>(data[i + 1], size - i - 2);
        clock.RunFor(data[i] * kDelayStepUs);
        link.InjectToPc(Bytes(data + i + 2, data + i + 2 + count));
        i += 2 + count;
    }
    const bool done = clock.RunUntil([&] { return ended > before; }, kLimitUs);
    return done && g_CommState == 1 && EndedWithItsOwnBox();
}

bool UnitBytesRun::EndedWithItsOwnBox() const {
    // A started general check ends without a box; any other end shows the text of its
    // result last. Before it only a log date the unit cannot mean may be reported.
    const auto& boxes = Presenter.Boxes;
    if (g_CommResult == kCommGenChkStarted) {
        return boxes.empty();
    }
    if (boxes.empty() ||
        boxes.back().Text.rfind("msg" + std::to_string(g_CommResult) + "[", 0) != 0) {
        return false;
    }
    for (size_t i = 0; i + 1 < boxes.size(); ++i) {
        if (boxes[i].Text.find("Failure in fn_GetDate") == std::string::npos) {
            return false;
        }
    }
    return true;
}
