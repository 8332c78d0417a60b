/*
 * Runs a diagram edit as one unit. gfn_RunEdit copies the topology globals, runs the database part
 * through gfn_CompoundEdit, and then either puts the copy back and reports, or runs the display
 * part and refreshes the window. Edits report their own progress through gsb_EditStep while that
 * call is running. A scope object holds the hourglass and the bar, so both returns end them.
 */
#include "diagram/edit/EditFrame.h"

#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "diagram/edit/EditUi.h"
#include "platform/ProgressSink.h"

namespace {

constexpr int16_t kOwner = 2;

// The topology as it stood before an edit.
struct typTopologyCopy {
    typSystem System = g_System;
    std::vector<typKz> KzUnits = g_KzUnitTbl;
    std::vector<typKzSlot> KzSlots = g_KzSlotTbl;
    std::vector<typSf> SfUnits = g_SfUnitTbl;
    std::vector<typSfSlot> SfSlots = g_SfSlotTbl;
    typKzStatus Status = g_KzStatus;

    void Restore() const {
        g_System = System;
        g_KzUnitTbl = KzUnits;
        g_KzSlotTbl = KzSlots;
        g_SfUnitTbl = SfUnits;
        g_SfSlotTbl = SfSlots;
        g_KzStatus = Status;
    }
};

// The hourglass and the bar (for an edit with a total) for the run of an edit.
class clsEditRun {
  public:
    explicit clsEditRun(const typEditPlan& plan) : m_Bar(plan.Total > 0) {
        if (m_Bar) {
            gsb_InitMainProgress(plan.Total, kOwner, 0, plan.StepMode);
        }
    }
    // The members are destroyed after this body, so the bar ends first and the hourglass last.
    ~clsEditRun() {
        if (m_Bar) {
            gsb_EndMainProgress(0);
        }
    }
    clsEditRun(const clsEditRun&) = delete;
    clsEditRun& operator=(const clsEditRun&) = delete;

  private:
    clsHourglass m_Wait;
    bool m_Bar;
};

}  // namespace

bool gfn_RunEdit(const typEditPlan& plan, const std::function<int16_t()>& db,
                 const std::function<void()>& display) {
    clsEditRun run(plan);
    // The copy reads the globals at this point, so it has to be made before the database part can
    // change them.
    const typTopologyCopy before;
    const int16_t result = gfn_CompoundEdit(plan.Name, int16_t{-2}, db);
    if (result != 0) {
        before.Restore();
        gsb_ReportWriteFailed(g_DlgId, 0, kTrue);
        return false;
    }
    gsb_Guard(plan.Name, display);
    gsb_EditRefresh();
    return true;
}

void gsb_EditStep(int32_t steps) {
    gsb_UpdMainProgress(steps, kOwner, 0);
}
