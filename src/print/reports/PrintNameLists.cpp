/*
 * Fills the global name lists in g_PrintLists that a report asks for through its mask. Each bit
 * pairs one list with one table reader, and the shared loader tests the bit, reads and trims. The
 * lists stay filled after the call, so whoever loads them must also see to their clearing.
 */
#include "print/reports/PrintNameLists.h"

#include "data/app/Guard.h"
#include "data/model/TableReaders.h"

namespace {

// Clears the old entries before reading, so nothing of an earlier load survives. read returns the
// number of entries, which must not be negative: the resize makes Rec exactly that long, and Cnt
// and Rec.size() agree afterwards.
template <class T, class Read>
void Load(int32_t mask, int32_t bit, typPrintList<T>& list, Read read) {
    if ((mask & bit) == 0) {
        return;
    }
    list.Rec.clear();
    list.Cnt = read(list.Rec);
    list.Rec.resize(static_cast<size_t>(list.Cnt));
}

}  // namespace

void gsb_SetPrintInf(int32_t mask) {
    gsb_Guard("gsb_SetPrintInf", [&] {
        auto& l = g_PrintLists;
        Load(mask, kPrintRm, l.Rm, [](auto& r) { return gfn_ReadRM(r, 0, 0, 0, 110); });
        Load(mask, kPrintMusic, l.Music, [](auto& r) { return gfn_ReadMusic(r, 0, 0, 120); });
        Load(mask, kPrintEvMsg, l.EvMsg, [](auto& r) { return gfn_ReadEVMsg(r, 0, 400); });
        Load(mask, kPrintDayTimer, l.DayTimer, [](auto& r) { return gfn_ReadDayTimer(r, 0, 450); });
        Load(mask, kPrintAmp, l.Amp, [](auto& r) { return gfn_ReadAmp(r, 0, 0, 100); });
        Load(mask, kPrintCIn, l.CIn, [](auto& r) { return gfn_ReadCIn(r, 0, 200); });
        Load(mask, kPrintCOutPtn, l.COutPtn, [](auto& r) { return gfn_ReadCoutPtn(r, 0, 330); });
        Load(mask, kPrintIntPtn, l.IntPtn, [](auto& r) { return gfn_ReadIntPtn(r, 0, 300); });
        Load(mask, kPrintEvPtn, l.EvPtn, [](auto& r) { return gfn_ReadEVPtn(r, 0, 310); });
        // KZId 0 reads every unit's base patterns without completing any unit's set.
        Load(mask, kPrintBasePtn, l.BasePtn, [](auto& r) { return gfn_ReadBasePtn(r, 0, 320); });
        Load(mask, kPrintVolPtn, l.VolPtn, [](auto& r) { return gfn_ReadVolPtn(r, 0, 340); });
        Load(mask, kPrintCOut, l.COut, [](auto& r) { return gfn_ReadCout(r, 0, 210); });
        Load(mask, kPrintSavPF, l.SavPF, [](auto& r) { return gfn_ReadSavPF(r, 0, 360); });
        Load(mask, kPrintEmrPtn, l.EmrPtn, [](auto& r) { return gfn_ReadEmrPtn(r, 0, 350); });
    });
}
