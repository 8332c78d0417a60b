#include "shell/PopupSwitches.h"

#include <vector>

#include "data/app/DbErrLog.h"
#include "data/db/DbGlobals.h"
#include "data/model/PriRanges.h"
#include "data/model/RefUpkeep.h"
#include "data/model/TableReaders.h"
#include "data/records/DiagramLists.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/MusicEqTables.h"
#include "platform/ProgressSink.h"

namespace {

// Message numbers of the database error reports.
constexpr int16_t kMsgAmpRead = 100;
constexpr int16_t kMsgAmpWrite = 101;
constexpr int16_t kMsgMusicRead = 120;
constexpr int16_t kMsgMusicWrite = 121;
// The switches report under no dialog.
constexpr int16_t kNoGrid = -1;
// Progress: owner 2 (advanced by this code only), caption 0.
constexpr int16_t kOwn = 2;

void fn_ReportWrite(int16_t msgNo, int32_t key) {
    gsb_CtrlDBErr(g_DbErrFlag, msgNo, kNoGrid, key, 0);
    g_DbErrFlag = 1;
}

// The steps of one switch inside one transaction: kept when all of them succeed.
template <class Steps>
bool fn_InOneTransaction(Steps&& steps) {
    const bool own = !g_ProjectDb.InTransaction() && g_ProjectDb.BeginTrans() == kTrue;
    const bool done = steps();
    if (own) {
        if (done) {
            g_ProjectDb.CommitTrans();
        } else {
            g_ProjectDb.Rollback();
        }
    }
    return done;
}

}  // namespace

typBgmUpkeep& gfn_BgmUpkeep() {
    static typBgmUpkeep upkeep;
    return upkeep;
}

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

bool gfn_CtrlMusicBgm(int32_t kzId, int32_t slot) {
    const typBgmUpkeep& upkeep = gfn_BgmUpkeep();
    gsb_InitMainProgress(30 + upkeep.ReldatSteps, kOwn, 0, 0);
    std::vector<typMusic> rows;
    bool done = false;
    if (gfn_ReadMusic(rows, kzId, slot, kMsgMusicRead) > 0 && gfn_BgmUpkeepReady()) {
        typMusic music = rows.front();
        done = fn_InOneTransaction([&] {
            music.BGM = music.BGM == 1 ? 0 : 1;
            if (gfn_MusicUpDateRs(music) != kDbDone) {
                fn_ReportWrite(kMsgMusicWrite, kzId);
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
    if (gfn_ReadAmp(rows, sfId, slot, kMsgAmpRead) <= 0) {
        return false;
    }
    typAmp amp = rows.front();
    amp.EQ = amp.EQ == 1 ? 0 : 1;
    amp.EQBand.fill(0);
    amp.EQBypass = 0;
    const bool written = fn_InOneTransaction([&] {
        if (gfn_AmpUpDateRs(amp) != kDbDone) {
            fn_ReportWrite(kMsgAmpWrite, sfId);
            return false;
        }
        return true;
    });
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
