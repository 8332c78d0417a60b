#include "settings/SavePlan.h"

#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DialogContract.h"
#include "platform/ProgressSink.h"

namespace {

// Ends the progress bar however the run ends.
class ProgressScope {
  public:
    ProgressScope(int32_t total, int16_t owner) { gsb_InitMainProgress(total, owner, 0, 0); }
    ~ProgressScope() { gsb_EndMainProgress(0); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
};

// The failure of a plan goes to the log and, since nothing was saved, to the user as well.
void sb_ReportPlanFailure(const typSavePlan& plan) {
    gsb_ReportWriteFailed(g_DlgId, plan.ReportKey, kTrue);
}

void sb_RunCalls(const typSavePlan& plan) {
    for (const auto& call : plan.Calls) {
        if (call.Run) {
            // Only 0 is success: a writer's other codes name the step that failed.
            gsb_StepAs(call.Run(), -2);
        }
        if (call.Progress != 0) {
            gsb_UpdMainProgress(call.Progress, plan.ProgressOwner, 0);
        }
    }
}

}  // namespace

std::string typSavePlan::Texts() const {
    std::string out;
    for (const auto& call : Calls) {
        if (!call.Text.empty()) {
            out += call.Text + "\n";
        }
    }
    return out;
}

std::string gfn_CallArgs(std::initializer_list<int32_t> values) {
    std::string out = "(";
    for (const int32_t v : values) {
        out += (out.size() > 1 ? "," : "") + std::to_string(v);
    }
    return out + ")";
}

int16_t gfn_RunSavePlan(const char* procName, const typSavePlan& plan) {
    int16_t result = -2;
    {
        ProgressScope progress(plan.ProgressTotal, plan.ProgressOwner);
        result = gfn_CompoundEdit(procName, int16_t{-2}, [&]() -> int16_t {
            sb_RunCalls(plan);
            return int16_t{0};
        });
    }
    if (result != 0) {
        sb_ReportPlanFailure(plan);
        return -2;
    }
    return 0;
}

int16_t gfn_RunSavePlanUncommitted(const char* procName, const typSavePlan& plan,
                                   const std::function<void()>& use) {
    // -1 marks a plan that ran and was used: the edit then ends, and so rolls back, with it.
    constexpr int16_t kUsed = -1;
    int16_t result = -2;
    {
        ProgressScope progress(plan.ProgressTotal, plan.ProgressOwner);
        result = gfn_CompoundEdit(procName, int16_t{-2}, [&]() -> int16_t {
            sb_RunCalls(plan);
            use();
            return kUsed;
        });
    }
    if (result != kUsed) {
        sb_ReportPlanFailure(plan);
        return -2;
    }
    return 0;
}
