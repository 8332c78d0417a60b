/*
 * Groups the diagram's control arrays by item kind, so that one item can be loaded, unloaded or
 * moved through a single index. The groups hold pointers into the global g_MainChild and own
 * nothing. The walk over an SF unit pairs each kind's list with its group and hands both the group
 * and the item's index to the caller's operation.
 */
#include "diagram/DgmAccessors.h"

#include "diagram/DgmLists.h"

typDgmArrays gsb_SetRMObject() {
    typMainChild& f = g_MainChild;
    return {&f.imgRM, &f.linRMH, &f.linRMV, &f.txtRM, &f.imgRMB, &f.lblRM};
}
typDgmArrays gsb_SetMusicObject() {
    typMainChild& f = g_MainChild;
    return {&f.imgMusic, &f.linMusicH, &f.linMusicV, &f.txtMusic, &f.imgMusicB};
}
typDgmArrays gsb_SetSAmpObject() {
    typMainChild& f = g_MainChild;
    return {&f.imgSAmp, &f.linSAmp, &f.txtSAmp};
}
typDgmArrays gsb_SetAmpObject() {
    typMainChild& f = g_MainChild;
    return {&f.imgAmp, &f.linAmp, &f.txtAmp};
}
typDgmArrays gsb_SetOutZoneObject() {
    typMainChild& f = g_MainChild;
    return {&f.imgZone, &f.linZoneH, &f.linZoneV, &f.txtZone};
}
typDgmArrays gsb_SetCinObject() {
    return {&g_MainChild.lblCIn};
}
typDgmArrays gsb_SetCoutObject() {
    return {&g_MainChild.lblCOut};
}
typDgmArrays gsb_SetWatariObject() {
    typMainChild& f = g_MainChild;
    return {&f.lblWatariSA, &f.lblWatariA, &f.linWatariSA, &f.linWatariA};
}

void gsb_ForEachSfItem(int32_t SFId, const std::function<void(const typDgmArrays&, int16_t)>& op) {
    const std::pair<const typSfMng*, typDgmArrays> kinds[] = {
        {&g_SAmpMng, gsb_SetSAmpObject()},     {&g_AmpMng, gsb_SetAmpObject()},
        {&g_CinMng, gsb_SetCinObject()},       {&g_CoutMng, gsb_SetCoutObject()},
        {&g_WatariMng, gsb_SetWatariObject()}, {&g_ZoneMng, gsb_SetOutZoneObject()}};
    for (const auto& [list, arrays] : kinds) {
        // The indexes of a kind are collected in a local list before op first runs for that kind,
        // so the loop does not walk the managed list itself.
        std::vector<int16_t> idx;
        const int16_t n = gfn_SetSFIndex(*list, SFId, idx);
        for (int16_t k = 0; k < n; ++k) {
            op(arrays, idx[static_cast<std::size_t>(k)]);
        }
    }
}

void gsb_LoadItem(const typDgmArrays& arrays, int16_t index) {
    for (DgmArray* a : arrays) {
        a->Load(index);
    }
}

void gsb_UnloadItem(const typDgmArrays& arrays, int16_t index) {
    for (DgmArray* a : arrays) {
        a->Unload(index);
    }
}

void gsb_MoveItem(const typDgmArrays& arrays, int16_t index, float dy) {
    for (DgmArray* a : arrays) {
        // An item may have controls in only some of its arrays; the others are passed over.
        if (!a->IsLoaded(index)) {
            continue;
        }
        DgmCtl& c = (*a)(index);
        // The kind is asked per array because one group can mix lines with labels or images. Both
        // ends of a line get the same dy, which keeps its length and slope: Y1 100 and Y2 140 with
        // dy 20 become 120 and 160.
        if (a->Kind() == DgmKind::Line) {
            c.Y1 += dy;
            c.Y2 += dy;
        } else {
            c.Top += dy;
        }
    }
}
