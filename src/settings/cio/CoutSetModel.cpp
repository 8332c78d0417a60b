#include "settings/cio/CoutSetModel.h"

#include <vector>

#include "data/app/Guard.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/tables/CtrTables.h"
#include "settings/SettingRead.h"

namespace {

constexpr int16_t kCoutReadCtx = 210;
constexpr int16_t kCoutWriteCtx = 211;

}  // namespace

int16_t clsCoutSetModel::Load(int32_t KZId) {
    return gfn_Guard("sb_InitData", int16_t{-2}, [&]() -> int16_t {
        m_KZId = KZId;
        std::vector<typCOut> rows;
        int16_t n = 0;
        // A list that could not be read is shown with its box and stays empty: the dialog
        // opens as for a unit without control outputs, and nothing can be edited or written.
        if (!gfn_ReadChecked("gfn_ReadCout", rows, n, KZId, kCoutReadCtx,
                             [&](auto& r) { return gfn_CtrOutSelectRs(KZId, 0, 0, r); })) {
            m_List.Reset({});
            return 0;
        }
        rows.resize(static_cast<std::size_t>(n));
        m_List.Reset(std::move(rows));
        return 0;
    });
}

typSavePlan clsCoutSetModel::PlanSave() {
    typSavePlan plan;
    plan.ReportKey = m_KZId;
    const int32_t n = m_List.Count() > 0
                          ? gfn_GetChgCnt(m_List.Flags(), static_cast<int16_t>(m_List.Count() - 1))
                          : 0;
    plan.ProgressTotal = n;
    if (n > 0) {
        const auto count = static_cast<int16_t>(m_List.Count());
        plan.Add("gsb_WriteCout" + gfn_CallArgs({count, n}), n, [this, count] {
            return gsb_WriteCout(m_List.Rows(), count, m_List.Flags(), m_KZId, kCoutWriteCtx);
        });
    }
    return plan;
}

int16_t clsCoutSetModel::Save() {
    return gfn_RunSavePlan("sb_CtrlUpdDB", PlanSave());
}

int16_t clsCoutSetModel::Apply() {
    if (Save() != 0) {
        return -2;
    }
    m_List.ClearFlags();
    return 0;
}
