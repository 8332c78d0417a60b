#include "shell/PopupSwitches.h"

#include <vector>

#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/model/PriRanges.h"
#include "data/model/RefUpkeep.h"
#include "data/model/TableReaders.h"
#include "data/records/DiagramLists.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/TableFrame.h"
#include "platform/ProgressSink.h"
#include "platform/Seam.h"

namespace {

// Message numbers of the database error reports of the rows' reads.
constexpr int16_t kMsgAmpRead = 100;
constexpr int16_t kMsgMusicRead = 120;
// The switches report under no dialog.
constexpr int16_t kNoGrid = -1;
// Progress: owner 2 (advanced by this code only), caption 0.
constexpr int16_t kOwn = 2;

// A switch that could not be written: logged and shown (message 99/10, naming the file and
// why). A file that cannot be read at all has been named by its failed read already.
void sb_ReportFailed(int32_t key) {
    if (!(gfn_DbFileFailure(g_ProjectDb.LastErrorCode()) && gfn_FileFailureOngoing())) {
        gsb_ReportWriteFailed(kNoGrid, key, kTrue);
    }
}

// The row a switch flips, read with its reader; False when there is none. A failed read is
// reported as the failed switch it is.
template <class Read>
bool fn_ReadRow(int32_t key, Read&& read) {
    const uint32_t failures = gfn_SelectFailures();
    if (read() > 0) {
        return true;
    }
    if (gfn_SelectFailures() != failures) {
        sb_ReportFailed(key);
    }
    return false;
}

// The steps of one switch in one transaction: kept when every step succeeded and the
// transaction stands on the disk. Any failure, also the commit's, is reported, and nothing of
// the switch is kept.
template <class Steps>
bool fn_InOneTransaction(int32_t key, Steps&& steps) {
    bool done = false;
    {
        clsTableTrans trans;
        done = (trans.Begun() || g_ProjectDb.InTransaction()) && steps() && trans.Commit();
    }
    if (!done) {
        sb_ReportFailed(key);
    }
    return done;
}

}  // namespace

void gsb_InstallBgmUpkeep() {
    typBgmUpkeep& upkeep = gfn_BgmUpkeep();
    upkeep.UpdReldatMusic = [](int32_t kzId, int32_t slot) {
        // Any mode but 0: the source stays, it only stopped being a BGM source.
        return gsb_UpdReldatMusic(kzId, slot, kTrue) == 0;
    };
    upkeep.UpdPri = [](int16_t kind, int32_t kzId, int32_t slot) {
        const int32_t group = kind;
        const int32_t none = 0;
        return gsb_UpdPri({&group, 1}, kzId, {&slot, 1}, {&none, 1}, {&none, 1}, 0) == 0;
    };
}

bool gfn_BgmUpkeepReady() {
    return gfn_BgmUpkeep().UpdReldatMusic && gfn_BgmUpkeep().UpdPri;
}

namespace {

static_assert(gfn_MemberCount<typBgmUpkeep>() == 3, "probe the new member of typBgmUpkeep here");
clsSeam<typBgmUpkeep> g_BgmUpkeep{
    kSeamAtStart, {"gfn_BgmUpkeep", "gsb_InstallBgmUpkeep"}, [](const typBgmUpkeep& upkeep) {
        return upkeep.UpdReldatMusic && upkeep.UpdPri && upkeep.ReldatSteps > 0;
    }};

}  // namespace

typBgmUpkeep& gfn_BgmUpkeep() {
    return g_BgmUpkeep.Edit();
}

bool gfn_CtrlMusicBgm(int32_t kzId, int32_t slot) {
    const typBgmUpkeep& upkeep = gfn_BgmUpkeep();
    gsb_InitMainProgress(30 + upkeep.ReldatSteps, kOwn, 0, 0);
    std::vector<typMusic> rows;
    bool done = false;
    if (gfn_BgmUpkeepReady() &&
        fn_ReadRow(kzId, [&] { return gfn_ReadMusic(rows, kzId, slot, kMsgMusicRead); })) {
        typMusic music = rows.front();
        done = fn_InOneTransaction(kzId, [&] {
            music.BGM = music.BGM == 1 ? 0 : 1;
            if (gfn_MusicUpDateRs(music) != kDbDone) {
                return false;
            }
            gsb_UpdMainProgress(20, kOwn, 0);
            if (music.BGM == 0 && !upkeep.UpdReldatMusic(kzId, slot)) {
                return false;
            }
            if (!upkeep.UpdPri(music.BGM == 1 ? 0 : 1, kzId, slot)) {
                return false;
            }
            gsb_UpdMainProgress(10, kOwn, 0);
            return true;
        });
    }
    gsb_EndMainProgress(0);
    return done;
}

bool gfn_CtrlAmpEq(int32_t sfId, int32_t slot, int32_t standby, int16_t ctlIdx) {
    std::vector<typAmp> rows;
    if (!fn_ReadRow(sfId, [&] { return gfn_ReadAmp(rows, sfId, slot, kMsgAmpRead); })) {
        return false;
    }
    typAmp amp = rows.front();
    amp.EQ = amp.EQ == 1 ? 0 : 1;
    amp.EQBand.fill(0);
    amp.EQBypass = 0;
    const bool written = fn_InOneTransaction(sfId, [&] { return gfn_AmpUpDateRs(amp) == kDbDone; });
    if (!written) {
        return false;
    }
    typSfMng& list = standby == 1 ? g_SAmpMng : g_AmpMng;
    for (int16_t i = 0; i < list.Cnt && static_cast<size_t>(i) < list.Dtl.size(); ++i) {
        if (list.Dtl[static_cast<size_t>(i)].CtlIdx == ctlIdx) {
            list.Dtl[static_cast<size_t>(i)].Key5 = amp.EQ;
            break;
        }
    }
    return true;
}
