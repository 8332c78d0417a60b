/*
 * Copies one RM with its keys into global clipboard records and pastes them over the selected RM.
 * A copy is read into local vectors and reaches the globals only when it is complete. A paste
 * works on private copies, passes the emergency and key-total checks, then hands gfn_RunEdit two
 * steps: one writes the tables, the other brings the clipboard, lists, selection and screen into
 * line. Both take their RM from the selection globals (g_CurKzId, g_CurKzSlot, g_CurRmNo), which
 * must be set before either is called.
 */
#include "diagram/edit/RmClipboard.h"

#include <array>

#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/Lookups.h"
#include "data/model/PriRanges.h"
#include "data/model/Topology.h"
#include "data/tables/RmSwTable.h"
#include "data/tables/RmTable.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/EditFrame.h"
#include "diagram/edit/ItemEdits.h"
#include "diagram/edit/RmWindows.h"
#include "shell/ShellGlobals.h"

int16_t m_RmSwClipCnt = 0;

namespace {

constexpr int16_t kRmForm = 3;
constexpr int16_t kMsgEmrLimit = 1;
constexpr int16_t kMsgEmrKz = 2;
constexpr int16_t kMsgKeyTotal = 4;
constexpr int16_t kClipMaxKeys = 315;
constexpr int16_t kClipMaxEmrRms = 4;

void fn_Refuse(int16_t msgNo) {
    gfn_DspMsg(kRmForm, msgNo, kTrue, "", "", "");
}

}  // namespace

// With the flag at 0, gsb_PasteRM returns before it looks at the records.
void gsb_ClearRmClip() {
    g_RmClipRec.clear();
    g_RmSwClipRec.clear();
    m_RmSwClipCnt = 0;
    g_RmClipFlag = 0;
}

void sb_CtrlRMMenu() {
    gsb_Guard("sb_CtrlRMMenu", [] {
        switch (g_PopupAction) {
            case kPopupRmAdd:
                gsb_AddRM();
                break;
            case kPopupRmDelete:
                gsb_DelRM();
                break;
            case kPopupRmCopy:
                gsb_CopyRM();
                break;
            case kPopupRmPaste:
                gsb_PasteRM();
                break;
            case kPopupRmProperty:
                gsb_CtrlRMOpen(0, 0, 0);
                break;
            default:
                break;
        }
    });
}

void gsb_CopyRM() {
    std::vector<typRm> rm;
    std::vector<typRmSw> keys;
    // Without an RM row the key read is skipped and k stays 0; the || below then stops before it
    // reaches rm[0].
    const int16_t n = gfn_RmSelectRs(g_CurKzId, g_CurKzSlot, g_CurRmNo, rm);
    const int16_t k =
        n > 0 ? gfn_RmSwSelectRs(g_CurKzId, g_CurKzSlot, g_CurRmNo, 0, keys, 0) : int16_t{0};
    // Only a complete copy counts: the RM row and every key its device and expansion units
    // give it (a failed key read gives none). Otherwise the clipboard keeps what it held.
    if (n <= 0 || k != gfn_RmKeyCount(rm[0].Device, rm[0].Unit)) {
        gsb_CtrlDBErr(g_DbErrFlag, n <= 0 ? 110 : 130, -1, g_CurKzId, 0);
        return;
    }
    g_RmClipRec = {rm[0]};
    g_RmSwClipRec = keys;
    m_RmSwClipCnt = k;
    g_RmClipFlag = -1;
}

void gsb_PasteRM() {
    if (g_RmClipFlag == 0 || g_RmClipRec.empty()) {
        return;
    }
    // Taken once, so that the checks, the table writes and the screen update all address the same
    // RM.
    const int32_t KZId = g_CurKzId;
    const int32_t slot = g_CurKzSlot;
    const int32_t RMNo = g_CurRmNo;
    const int16_t ctlIdx = g_CurCtlIdx;
    typRm clip = g_RmClipRec[0];
    const bool emergency = gfn_GetRMAttr(clip) == 1;
    if (emergency) {
        if (KZId != 1) {
            fn_Refuse(kMsgEmrKz);
            return;
        }
        if (g_CurRmDevice == 0 && g_CmdBtnIdx == 0 && gfn_GetEmrRMCnt(KZId) >= kClipMaxEmrRms) {
            fn_Refuse(kMsgEmrLimit);
            return;
        }
    }
    std::vector<typRm> target;
    const int16_t n = gfn_RmSelectRs(KZId, slot, RMNo, target);
    if (n <= 0) {
        gsb_CtrlDBErr(g_DbErrFlag, 110, -1, KZId, 0);
        return;
    }
    // The target's own keys go and the copied ones come, so the unit ends up with s - t + c keys.
    // With s = 300, t = 20 and c = 35 that is exactly 315: 280 > 280 is false and the paste goes
    // on. With c = 36 the test is 280 > 279 and the paste is refused.
    const int32_t c = gfn_GetSWCnt(clip.Device, clip.Unit);
    const int32_t t = gfn_GetSWCnt(target[0].Device, target[0].Unit);
    const int32_t s = gfn_GetSWCntEX(g_RmMng, KZId);
    if (s - t > kClipMaxKeys - c) {
        fn_Refuse(kMsgKeyTotal);
        return;
    }
    clip.KZId = KZId;
    clip.KZSlotNo = slot;
    clip.RMNo = RMNo;
    clip.Name = gfn_GetDefNm("RM-", gfn_GetRMID(KZId, slot, RMNo), 0, clip.Name);
    // The slice ends at the smaller of the noted count and the vector's size, so it cannot run
    // past the records.
    std::vector<typRmSw> keys(
        g_RmSwClipRec.begin(),
        g_RmSwClipRec.begin() +
            std::min<std::size_t>(g_RmSwClipRec.size(), static_cast<std::size_t>(m_RmSwClipCnt)));
    for (typRmSw& key : keys) {
        key.KZId = KZId;
        key.KZSlotNo = slot;
        key.RMNo = RMNo;
        key.Name = gfn_GetDefNm("SW-", KZId, slot, key.Name, RMNo, key.SWNo);
    }
    gfn_RunEdit(
        {"sb_CtrlRMMenu", 0, 0},
        [&] {
            gsb_Step(gfn_RmUpDateRs(clip));
            // The old key rows go first: the target may have had more keys than the copy brings,
            // and the surplus rows would otherwise stay behind.
            gsb_Step(gfn_RmSwDeleteRs(KZId, slot, RMNo, 0));
            for (const typRmSw& key : keys) {
                gsb_Step(gfn_RmSwAddRs(key));
            }
            const std::array<int32_t, 1> groups{emergency ? 3 : 1};
            const std::array<int32_t, 1> slots{slot};
            const std::array<int32_t, 1> rms{RMNo};
            const std::array<int32_t, 1> evs{0};
            gsb_Step(gsb_UpdPri(groups, KZId, slots, rms, evs, 0));
            gsb_Step(gsb_SetMixing(g_System, KZId, -1));
            return int16_t{0};
        },
        [&] {
            // The clipboard takes over the rewritten numbers and names, so the next paste starts
            // from these. The keys were cut from g_RmSwClipRec, so they fit when copied back.
            g_RmClipRec[0] = clip;
            std::copy(keys.begin(), keys.end(), g_RmSwClipRec.begin());
            // The list entry has to follow the new device, kind and key count, because the next
            // paste takes the unit's key total from g_RmMng.
            const int16_t p = gfn_GetKZMngIdx(g_RmMng, ctlIdx);
            if (p >= 0 && p < g_RmMng.Cnt) {
                typKzDtl e = g_RmMng.Dtl[static_cast<std::size_t>(p)];
                e.Key4 = clip.Device;
                e.Key5 = clip.Kind;
                e.SwCnt = gfn_GetSWCnt(clip.Device, clip.Unit);
                gsb_SetRMDtl(ctlIdx, e);
            }
            // Until here the selection describes the RM as it was before the paste. The emergency
            // limit check of a further paste reads these two values.
            g_CurRmDevice = clip.Device;
            g_CmdBtnIdx = clip.Kind;
            const int16_t i = gfn_GetRMImgIndex(KZId, slot, RMNo);
            typMainChild& f = g_MainChild;
            if (f.txtRM.IsLoaded(i)) {
                f.txtRM(i).Caption = clip.Name;
            }
            if (f.lblRM.IsLoaded(i)) {
                f.lblRM(i).ForeColor = emergency ? kDgmRed : kDgmBlue;
            }
        });
}
