/*
 * Decides which command buttons of a KZ unit can be used and sets their enabled state on the form.
 * One rule answers from the setting mode, the command code and the unit's data; the refresh
 * applies it to every loaded button of a unit. Two further setters change a single button without
 * asking the mode.
 */
#include "diagram/DgmButtons.h"

#include "data/app/Guard.h"
#include "data/model/Topology.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "platform/RuntimeFault.h"

namespace {
bool HasItems(int32_t KZId) {
    // Unit numbers start at 1 and the tables at 0. A KZId of 0 wraps to a huge index, which at()
    // rejects.
    const auto k = static_cast<std::size_t>(KZId - 1);
    return g_KzRmCnt.at(k) > 0 || g_KzMusicCnt.at(k) > 0 || g_KzEvMsgCnt.at(k) > 0;
}

const typKz& Unit(int32_t KZId) {
    return g_KzUnitTbl.at(static_cast<std::size_t>(KZId - 1));
}
}  // namespace

bool gfn_KzBtnRule(int16_t mode, int32_t code, int32_t KZId) {
    switch (mode) {
        case kModeConfig:
            switch (code) {
                case kKzCmdName:
                case kKzCmdSlot:
                case kKzCmdCout:
                    return true;
                case kKzCmdSv:
                    return KZId == 1;
                case kKzCmdEvMsg:
                    return Unit(KZId).EVOption != 0;
                default:
                    return false;
            }
        case kModeSystem:
            switch (code) {
                case kKzCmdPri:
                    return HasItems(KZId);
                case kKzCmdEq:
                    // With a RunType other than 0 each unit's own EQOption decides. With 0 only
                    // unit 1 can have the button, and only while the amplifier list has entries.
                    if (g_System.RunType != 0) {
                        return Unit(KZId).EQOption != 0;
                    }
                    return KZId == 1 && g_AmpMng.Cnt > 0;
                case kKzCmdInitVol:
                    return true;
                default:
                    return false;
            }
        case kModeOperation:
            return code == kKzCmdPtn || ((code == kKzCmdEmr || code == kKzCmdSvFact) && KZId == 1);
        case kModeStartup:
            return code == kKzCmdCin || (code == kKzCmdTimer && Unit(KZId).TimerOption != 0);
        default:
            return false;
    }
}

void gsb_SetBtnEnabled(int32_t KZId) {
    gsb_Guard("gsb_SetBtnEnabled", [&] {
        // A mode outside this range leaves the buttons as they are instead of disabling them all,
        // which the rule's default would do.
        if (g_SetMode < kModeConfig || g_SetMode > kModeStartup) {
            return;
        }
        int16_t first = 0;
        const int16_t n = gfn_GetKZMngCnt(g_KzCmdMng, KZId, first);
        // The unit's entries lie side by side in the list: first 12 and n 3 cover 12, 13 and 14.
        for (int16_t i = first; i < first + n; ++i) {
            const typKzDtl& e = g_KzCmdMng.Dtl[static_cast<std::size_t>(i)];
            const bool on = gfn_KzBtnRule(g_SetMode, e.Key5, KZId);
            if (g_MainChild.cmdKZ.IsLoaded(e.CtlIdx)) {
                g_MainChild.cmdKZ(e.CtlIdx).Enabled = on;
            }
        }
    });
}

void gsb_SetKzBtnEnabled(int32_t KZId, int32_t code, bool enabled) {
    const int16_t c = gfn_GetKZCmdIndex(g_KzCmdMng, KZId, 1, code);
    g_MainChild.cmdKZ(c).Enabled = enabled;
}

void gsb_SetPriBtnEnabled(int32_t KZId) {
    // Checked before HasItems, so that a bad unit number raises a RuntimeFault with the subscript
    // number and not the exception of at().
    if (KZId < 1 || KZId > 8) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    gsb_SetKzBtnEnabled(KZId, kKzCmdPri, HasItems(KZId));
}
