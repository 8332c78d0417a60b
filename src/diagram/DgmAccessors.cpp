#include "diagram/DgmAccessors.h"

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
        if (!a->IsLoaded(index)) {
            continue;
        }
        DgmCtl& c = (*a)(index);
        if (a->Kind() == DgmKind::Line) {
            c.Y1 += dy;
            c.Y2 += dy;
        } else {
            c.Top += dy;
        }
    }
}
