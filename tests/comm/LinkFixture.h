#pragma once
// The in-process line for link tests: a driver wired to a simulated unit on a virtual
// clock, with an error sink that ends the operation and a sequencer that sends a script.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "comm/clsCommDrv.h"
#include "comm/sim/CommDoubles.h"
#include "comm/sim/VirtualLink.h"
#include "data/db/DbGlobals.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

using Bytes = std::vector<uint8_t>;

inline constexpr int64_t kSec = 1'000'000;

class LinkTest : public ::testing::Test {
  protected:
    LinkTest() : link(drv, clock), errors(drv, link), seq(drv) {
        drv.Attach(&link, &link, &seq, &errors);
        drv.InitData(0);
        link.Open({});
        errors.Clock = [this] { return clock.Now(); };
        g_CommDlgLoaded = -1;
    }
    ~LinkTest() override { g_CommDlgLoaded = 0; }

    // Sends the texts one exchange after the other and runs until the script is done or
    // the operation failed. True when the script is done.
    bool RunScript(const std::vector<Bytes>& texts, int64_t limitUs = 300 * kSec) {
        seq.ToSend.assign(texts.begin(), texts.end());
        seq.SendNext();
        return clock.RunUntil([this] { return seq.Done || !errors.Errors.empty(); }, limitUs) &&
               seq.Done;
    }
    // The PC's writes that were frames (more than one byte).
    std::vector<Bytes> PcFrames() const {
        std::vector<Bytes> frames;
        for (const auto& w : link.PcWrites) {
            if (w.Bytes.size() > 1) {
                frames.push_back(w.Bytes);
            }
        }
        return frames;
    }

    RecordingPresenter presenter;
    VirtualClock clock;
    clsCommDrv drv;
    VirtualLink link;
    RecordingCommErrors errors;
    ScriptedSequencer seq;
};

// A master database whose failure message shows the procedure name and the failure, so
// that tests can see which procedure reported.
class FailureTexts {
  public:
    FailureTexts();
    ~FailureTexts();
    // The texts of the failure reports shown so far; a box counts as looked at only when
    // the test reads it (support/BoxList.h).
    static BoxTexts Shown(const RecordingPresenter& presenter) { return presenter.Texts(); }

  private:
    TempFolder m_Folder;
};
