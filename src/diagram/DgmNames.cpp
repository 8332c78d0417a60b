// Writing stored names into the diagram's name boxes and link labels.
#include "data/app/Guard.h"
#include "data/model/Lookups.h"
#include "data/model/TableReaders.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"

namespace {
// Sets g_NameFillState to 4 for its lifetime, so that the boxes' change handling does not take
// the texts for a user's edit; back to 0 on every way out.
struct NameFill {
    // Fills must not nest: the end of an inner one sets the state back to 0 while the outer one is
    // still writing.
    NameFill() { g_NameFillState = 4; }
    ~NameFill() { g_NameFillState = 0; }
};
}  // namespace

// The k-th row that is not standby names the k-th element of g_AmpMng, so the rows must come in
// the list's order. Rows A, standby, B put A in the box of element 0 and B in that of element 1; a
// surplus on either side is ignored.
void gsb_SetAmpNm(const std::vector<typAmp>& rows, int16_t count) {
    gsb_Guard("gsb_SetAmpNm", [&] {
        std::vector<std::string> names;
        for (int16_t i = 0; i < count && static_cast<std::size_t>(i) < rows.size(); ++i) {
            if (rows[static_cast<std::size_t>(i)].StandbyFlg != 1) {
                names.push_back(rows[static_cast<std::size_t>(i)].Name);
            }
        }
        const NameFill fill;
        for (std::size_t k = 0; k < names.size() && k < g_AmpMng.Dtl.size(); ++k) {
            g_MainChild.txtAmp(g_AmpMng.Dtl[k].CtlIdx).Caption = names[k];
        }
    });
}

// Row i names element i of g_ZoneMng with no comparison of keys, so both must be in the same
// order. The shorter of the two ends the loop.
void gsb_SetOutZoneNm(const std::vector<typOutZone>& rows, int16_t count) {
    gsb_Guard("gsb_SetOutZoneNm", [&] {
        const NameFill fill;
        for (int16_t i = 0; i < count && static_cast<std::size_t>(i) < rows.size() &&
                            static_cast<std::size_t>(i) < g_ZoneMng.Dtl.size();
             ++i) {
            g_MainChild.txtZone(g_ZoneMng.Dtl[static_cast<std::size_t>(i)].CtlIdx).Caption =
                rows[static_cast<std::size_t>(i)].Name;
        }
    });
}

void gsb_SetWatariAmpNm(const std::vector<typAmp>& rows, int16_t count, int32_t standby) {
    gsb_Guard("gsb_SetWatariAmpNm", [&] {
        std::vector<typWatari> links;
        const int16_t n = gfn_ReadWatari(links, 0, 240);
        for (int16_t i = 0; i < n; ++i) {
            const typWatari& w = links[static_cast<std::size_t>(i)];
            std::vector<int16_t> idx;
            // A unit without a watari element has no label to write, and idx.front() below needs
            // at least one index. Several links of one unit write to the same first label, so the
            // last one's name stays.
            if (gfn_SetSFIndex(g_WatariMng, w.SFId, idx) == 0) {
                continue;
            }
            std::string name;
            if (standby != 0) {
                gfn_GetSAmpNo(rows, count, w.SFId, w.SFSlotNo, name, links, n);
                g_MainChild.lblWatariSA(idx.front()).Caption = name;
            } else {
                gfn_GetAmpNo(rows, count, w.SFId, w.SFSlotNo, name);
                g_MainChild.lblWatariA(idx.front()).Caption = name;
            }
        }
    });
}
