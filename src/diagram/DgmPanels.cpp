// The full redraw, the unit panels with their buttons, and the teardown.
#include <algorithm>

#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "data/model/SfModules.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "data/model/ViewPorts.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmAccessors.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmButtons.h"
#include "diagram/DgmLayout.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmScroll.h"

namespace {
// The first n characters of a UTF-8 text.
std::string LeftChars(const std::string& text, std::size_t n) {
    // A lead byte is taken together with its continuation bytes (10xxxxxx), so the cut never
    // splits a character. Four characters of "N-é1x" are five bytes; a shorter text comes back
    // whole.
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < n; ++count) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return text.substr(0, i);
}

// Every element of the arrays but the template. The lists name the elements the diagram
// loaded, but one built again under a loaded diagram (a take reads a KZ unit's RMs into its
// list after adding some) no longer names them all, and an element left loaded would stand
// in the way of the diagram built next.
void UnloadAll(const typDgmArrays& arrays) {
    for (DgmArray* a : arrays) {
        // UBound is read once, before anything is unloaded, and the indexes run downwards, so a
        // shrinking array cannot upset the loop.
        for (int16_t i = a->UBound(); i >= 1; --i) {
            a->Unload(i);
        }
    }
}
}  // namespace

// Only names with one of the two prefixes are shortened: "N-123" becomes "N-12", while "A-123"
// stays as it is.
std::string gfn_KzSlotCaption(const std::string& name) {
    if (name.starts_with("N-") || name.starts_with("H-")) {
        return LeftChars(name, 4);
    }
    return name;
}

void frmMainChild_DspSFID() {
    const int16_t total = g_KzStatus.SfCnt;
    // A count of 0 or above 8 leaves the labels untouched.
    if (total == 0 || total > 8) {
        return;
    }
    DgmArray& lbl = g_MainChild.lblSfId;
    for (int16_t i = 1; i <= lbl.UBound(); ++i) {
        if (!lbl.IsLoaded(i)) {
            continue;
        }
        DgmCtl& c = lbl(i);
        // The number shown is the control index itself. The label can be fitted only after the
        // caption is set.
        c.Caption = std::to_string(i);
        c.Visible = true;
        c.ForeColor = kDgmBlue;
        c.Underline = true;
        lbl.AutoSizeLabel(i);
    }
}

void gsb_UnloadControl() {
    gsb_Guard("gsb_UnloadControl", [] {
        typMainChild& f = g_MainChild;
        // Buttons and border lines go before the panel pictures that are their containers.
        for (const typDgmArrays& arrays :
             {typDgmArrays{&f.cmdKZ}, typDgmArrays{&f.cmdSF}, gsb_SetRMObject(),
              gsb_SetMusicObject(), gsb_SetSAmpObject(), gsb_SetAmpObject(), gsb_SetCinObject(),
              gsb_SetCoutObject(), gsb_SetWatariObject(), gsb_SetOutZoneObject(),
              typDgmArrays{&f.linKZUpper, &f.linKZLeft, &f.linKZRight, &f.linKZLower, &f.picKZBase},
              typDgmArrays{&f.linSFUpper, &f.linSFLeft, &f.linSFRight, &f.linSFLower, &f.picSFBase,
                           &f.lblSfId}}) {
            UnloadAll(arrays);
        }
    });
}

// Loads and labels one KZ unit's panel and returns 0, or -2 when the captions cannot be read, in
// which case nothing is loaded. gsb_BldKZMng must have run, since the panel and button indexes
// come from its lists. Positions are left to gsb_SetPosKZ.
int16_t gfn_BldKZCmdGroup(int32_t KZId) {
    return gfn_Guard("gfn_BldKZCmdGroup", int16_t{-2}, [&]() -> int16_t {
        if (gfn_CaptionSelectRs("KZCmd") != 0) {
            return -2;
        }
        const std::vector<std::string> captions = g_Caption;
        // KZId counts from 1; a 0 would wrap to an index that at() rejects.
        const auto k = static_cast<std::size_t>(KZId - 1);
        g_KzRmCnt.at(k) = 0;
        g_KzMusicCnt.at(k) = 0;
        g_KzEvMsgCnt.at(k) = 0;
        typMainChild& f = g_MainChild;
        const int16_t p = gfn_GetKZPicIndex(g_KzMng, KZId);
        const int16_t b = gfn_GetKZCmdIndex(g_KzCmdMng, KZId, 1, 0);
        gsb_LoadItem({&f.picKZBase, &f.linKZUpper, &f.linKZLeft, &f.linKZRight, &f.linKZLower}, p);
        for (DgmArray* a : {&f.linKZUpper, &f.linKZLeft, &f.linKZRight, &f.linKZLower}) {
            (*a)(p).Container = p;
        }
        // The unit's twenty buttons must hold consecutive control indexes from b: the name at b,
        // eight slots at b + 1 to b + 8, and eleven functions at b + 9 to b + 19.
        for (int16_t i = b; i <= b + 19; ++i) {
            f.cmdKZ.Load(i);
            f.cmdKZ(i).Container = p;
            f.cmdKZ(i).Enabled = true;
        }
        f.cmdKZ(b).Caption = g_KzUnitTbl.at(k).Name;
        const int16_t s = gfn_GetKZSlotIdx(g_KzSlotTbl, KZId, -1);
        for (int16_t j = 0; j < 8; ++j) {
            // Reads eight rows on from the unit's first slot row, so the table must hold them
            // together and in slot order.
            f.cmdKZ(static_cast<int16_t>(b + 1 + j)).Caption =
                gfn_KzSlotCaption(g_KzSlotTbl.at(static_cast<std::size_t>(s + j)).Name);
        }
        // The first empty caption ends the loop, and the buttons from there on keep the caption
        // they were loaded with.
        for (std::size_t t = 0; t < 11 && t < captions.size() && !captions[t].empty(); ++t) {
            f.cmdKZ(static_cast<int16_t>(b + 9 + static_cast<int16_t>(t))).Caption = captions[t];
        }
        std::vector<typEVMsg> ev;
        const int16_t nEv = gfn_ReadEVMsg(ev, KZId, 400);
        // Rows of Kind 0 do not count: kinds 0, 1 and 3 give 2.
        g_KzEvMsgCnt.at(k) = static_cast<int16_t>(std::count_if(
            ev.begin(), ev.begin() + nEv, [](const typEVMsg& m) { return m.Kind != 0; }));
        gsb_SetBtnEnabled(KZId);
        return 0;
    });
}

// The SF counterpart of gfn_BldKZCmdGroup, with eleven buttons from b: the name and ten slots. It
// needs the lists of gsb_BldSFMng and leaves the positions to gsb_SetPosSF.
void gsb_BldSFCmdGroup(int32_t SFId) {
    gsb_Guard("gsb_BldSFCmdGroup", [&] {
        typMainChild& f = g_MainChild;
        const int16_t p = gfn_GetSFPicIndex(g_SfMng, SFId);
        const int16_t b = gfn_GetSFCmdIndex(g_SfCmdMng, SFId, 1, 0);
        gsb_LoadItem(
            {&f.picSFBase, &f.lblSfId, &f.linSFUpper, &f.linSFLeft, &f.linSFRight, &f.linSFLower},
            p);
        // Must follow the load above, which creates the unit's number label.
        gsub_DspSFID();
        for (DgmArray* a : {&f.linSFUpper, &f.linSFLeft, &f.linSFRight, &f.linSFLower}) {
            (*a)(p).Container = p;
        }
        for (int16_t i = b; i <= b + 10; ++i) {
            f.cmdSF.Load(i);
            f.cmdSF(i).Container = p;
            f.cmdSF(i).Enabled = true;
        }
        f.cmdSF(b).Caption = g_SfUnitTbl.at(static_cast<std::size_t>(SFId - 1)).Name;
        // Each slot's button shows its own row's name: a slot without its row (an empty
        // slot) shows none, and never the name of the next unit's slot.
        for (int16_t j = 0; j < 10; ++j) {
            const int16_t s = fn_FindSFSlotIdx(g_SfSlotTbl, SFId, j + 1);
            f.cmdSF(static_cast<int16_t>(b + 1 + j)).Caption =
                s < 0 ? std::string() : g_SfSlotTbl[static_cast<std::size_t>(s)].Name;
        }
        // Comes after the loop that enables the buttons, which would otherwise undo it.
        if (g_SetMode != 0) {
            int16_t first = 0;
            const int16_t n = gfn_GetSFMngCnt(g_SfCmdMng, SFId, first);
            for (int16_t i = first; i < first + n; ++i) {
                f.cmdSF(g_SfCmdMng.Dtl[static_cast<std::size_t>(i)].CtlIdx).Enabled = false;
            }
        }
    });
}

// Builds the lists first, then loads the panels whose indexes they give, and places them last.
void gsb_DspCmd() {
    gsb_Guard("gsb_DspCmd", [] {
        typKzTop KzTop{};
        gsb_BldKZMng();
        gsb_InitSFMg();
        // Without SF units no SF panel can supply a height, so KZ unit 1 alone is drawn, at the
        // fixed Top of 400.
        if (g_KzStatus.SfCnt == 0) {
            gfn_BldKZCmdGroup(1);
            KzTop[0] = 400;
            gsb_SetPosKZ(g_ZoomFactor, KzTop, 1);
            return;
        }
        gsb_BldSFMng();
        // Walks a copy, so that a call which changes the list cannot invalidate the loop.
        for (const typKzDtl& e : std::vector<typKzDtl>(g_KzMng.Dtl)) {
            gfn_BldKZCmdGroup(e.Key1);
        }
        for (const typSfDtl& e : std::vector<typSfDtl>(g_SfMng.Dtl)) {
            gsb_BldSFCmdGroup(e.Key1);
        }
        // Has to come before gsb_SetPosKZ, which reads the KzTop filled here.
        gsb_SetPosSF(g_ZoomFactor, KzTop, 0);
        gsb_SetPosKZ(g_ZoomFactor, KzTop, 0);
    });
}

// Redraws the whole diagram. The old controls go first, then the panels are built, then the items
// kind by kind for each unit.
void gsb_DspControls() {
    gsb_Guard("gsb_DspControls", [] {
        gsb_UnloadControl();
        gsb_InitDspCtrlInf(g_DspCtrlInf);
        // Stays all 0 unless RunType is 0, so the zones are then drawn with a KZ id of 0.
        std::array<int32_t, 8> SfKzId{};
        if (g_System.RunType == 0) {
            for (std::size_t i = 0; i < g_SfUnitTbl.size() && i < SfKzId.size(); ++i) {
                SfKzId[i] = g_SfUnitTbl[i].KZId;
            }
        }
        gsb_DspCmd();
        const int16_t kzCnt = g_KzStatus.KzCnt;
        const int16_t sfCnt = g_KzStatus.SfCnt;
        for (int32_t k = 1; k <= kzCnt; ++k) {
            std::vector<typRm> rm;
            gsb_DspRM(rm, gfn_ReadRM(rm, k, 0, 0, 110), k);
        }
        gsb_SetScbStateH(0);
        for (int32_t k = 1; k <= kzCnt; ++k) {
            std::vector<typMusic> music;
            gsb_DspMusic(music, gfn_ReadMusic(music, k, 0, 120), k);
        }
        for (int32_t s = 1; s <= sfCnt; ++s) {
            std::vector<typOutZone> zones;
            const int16_t n = gfn_ReadOutZone(zones, s, 130);
            gsb_DspOutZone(zones, n, SfKzId.at(static_cast<std::size_t>(s - 1)), s);
        }
        gsb_SetScbStateV(0);
        for (int32_t s = 1; s <= sfCnt; ++s) {
            gsb_DspSAmpEX(g_SfUnitTbl, sfCnt, s);
        }
        std::vector<typAmp> amps;
        // Read once for all units and kept to the end, because the watari step needs the same
        // rows.
        const int16_t nAmp = gfn_ReadAmp(amps, 0, 0, 100);
        for (int32_t s = 1; s <= sfCnt; ++s) {
            gsb_DspAmp(amps, nAmp, s);
        }
        std::vector<typCIn> cin;
        // These rows are read under the shared kSfTerminalKzId rather than per unit, so each call
        // gets the full set together with its unit number.
        if (const int16_t n = gfn_ReadCIn(cin, kSfTerminalKzId, 200); n > 0) {
            for (int32_t s = 1; s <= sfCnt; ++s) {
                gsb_DspCIn(cin, n, s);
            }
        }
        std::vector<typCOut> cout;
        if (const int16_t n = gfn_ReadCout(cout, kSfTerminalKzId, 210); n > 0) {
            for (int32_t s = 1; s <= sfCnt; ++s) {
                gsb_DspCOut(cout, n, s);
            }
        }
        for (int32_t s = 1; s <= sfCnt; ++s) {
            std::vector<typWatari> watari;
            const int16_t n = gfn_ReadWatari(watari, s, 240);
            gsb_DspWatari(watari, n, s, amps, nAmp);
        }
        // The canvas is shown only once everything is in place; an exception on the way skips both
        // lines.
        g_MainChild.picTitle.Visible = false;
        g_MainChild.picMain.Visible = true;
    });
}
