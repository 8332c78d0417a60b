/*
 * Holds the diagram lists as globals shared by the program and resets them and their detail
 * records to an unassigned state.
 */
#include "data/records/DiagramLists.h"

#include "data/app/Guard.h"

typSfMng g_SfMng;
typSfMng g_SfCmdMng;
typSfMng g_SAmpMng;
typSfMng g_AmpMng;
typSfMng g_CinMng;
typSfMng g_CoutMng;
typSfMng g_WatariMng;
typSfMng g_ZoneMng;
// This list has a type of its own, and gsb_InitSFMg leaves both it and g_CurKzId as they are.
typKzMng g_RmMng;
int32_t g_CurKzId = 0;

void gsb_InitKZDtl(typKzDtl& rec) {
    gsb_Guard("gsb_InitKZDtl", [&] {
        rec = typKzDtl{.Key1 = -1, .Key2 = -1, .Key3 = -1, .Key4 = -1, .Key5 = -1, .CtlIdx = -1};
    });
}

void gsb_InitSFDtl(typSfDtl& rec) {
    gsb_Guard("gsb_InitSFDtl", [&] {
        rec = typSfDtl{.Key1 = -1,
                       .Key2 = -1,
                       .Key3 = -1,
                       .Key4 = -1,
                       .Key5 = -1,
                       .Key6 = -1,
                       .Key7 = -1,
                       .CtlIdx = -1};
    });
}

void gsb_InitSFMg() {
    gsb_Guard("gsb_InitSFMg", [] {
        // The loop runs over pointers because a braced list of the objects themselves would hold
        // const copies, and the globals would stay unchanged.
        for (typSfMng* list : {&g_SfMng, &g_SfCmdMng, &g_SAmpMng, &g_AmpMng, &g_CinMng, &g_CoutMng,
                               &g_WatariMng, &g_ZoneMng}) {
            *list = typSfMng{};
        }
    });
}
