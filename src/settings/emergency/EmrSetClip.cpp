// The grid commands of the emergency pattern list: one clipboard and one undo step per block
// of 50 patterns, on the shared slot clipboard. A pasted or restored pattern keeps the
// EmrPtnID of the row it lands on; an empty snapshot (Cut, Clear) is a pattern without zones,
// outputs, message, name or use.
#include "data/db/DbGlobals.h"
#include "data/model/DefaultNames.h"
#include "settings/emergency/EmrSetModel.h"

clsEmrSetModel::clsEmrSetModel()
    : m_Clip{clsSlotClipboard<typEmrPtn>(ClipHooks()), clsSlotClipboard<typEmrPtn>(ClipHooks()),
             clsSlotClipboard<typEmrPtn>(ClipHooks())} {}

clsSlotClipboard<typEmrPtn>::typHooks clsEmrSetModel::ClipHooks() {
    return {[this](int16_t i) { return m_W.EmrPtn[Ix(i)]; },
            [this](int16_t i, const typEmrPtn& snap) { PutPattern(i, snap); }, nullptr, nullptr};
}

void clsEmrSetModel::PutPattern(int32_t idx, const typEmrPtn& snap) {
    typEmrPtn& p = m_W.EmrPtn[Ix(idx)];
    const int32_t id = p.EmrPtnID;
    p = snap;
    p.EmrPtnID = id;
    // Use is what the snapshot brings; the name follows it.
    gfn_GetPtnNm(kPtnNameEmr, p.Name, p.Use, m_W.KzId, PtnNumber(idx));
    FlagPattern(idx);
}

void clsEmrSetModel::LoadPopupState(int16_t block) const {
    const typEmrPopupState& s = m_Popup.at(Ix(block));
    g_GridClipFlag = s.ClipFlag;
    g_GridUndoFlag = s.UndoFlag;
    g_GridUndoRow = s.UndoRow;
}

bool clsEmrSetModel::GridCommand(int16_t action, int32_t idx) {
    if (idx < 0 || idx >= m_W.RecCnt[1] || idx >= kEmrPtnCount) {
        return false;
    }
    const auto block = Ix(idx / kEmrBlock);
    typEmrPopupState& state = m_Popup[block];
    // state still holds what the block had before the menu changed the popup state.
    const bool changed = m_Clip[block].Run(action, static_cast<int16_t>(idx),
                                           {state.ClipFlag, state.UndoFlag, state.UndoRow});
    state = {g_GridClipFlag, g_GridUndoFlag, g_GridUndoRow};
    return changed;
}
