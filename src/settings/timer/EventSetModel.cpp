/*
 * Keeps a working copy of one timer event in step with the selections of the dialog's combos. Load
 * copies the event in, builds the lists and selects the stored entries; PickOption and PickCombo
 * then change the copy and the kept list indexes together, and Apply hands the copy back. Load
 * must come first, since the picks index into its lists and Apply writes through the pointer it
 * keeps.
 */
#include "settings/timer/EventSetModel.h"

#include <algorithm>
#include <cmath>

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableReaders.h"
#include "data/model/TextUtil.h"
#include "platform/IndexCast.h"
#include "ui/common/PathsAndLists.h"

namespace {

// Function code of each option.
constexpr std::array<int32_t, kEventOptions> kOptFunction = {0, 1, 2, 3, 4, 6, 7, 3};

// The list (0-4) behind a pattern combo; -1 for the width combos.
int16_t ListOf(int16_t combo) {
    switch (combo) {
        case kEvtCmbIntPtn:
        case kEvtCmbEVPtn:
        case kEvtCmbBasePtn:
        case kEvtCmbCoutPtn:
            return combo;
        case kEvtCmbVUpPtn:
        case kEvtCmbVDownPtn:
            return 4;
        default:
            return -1;
    }
}

// The pattern combo of options 1 to 6; -1 for the others.
int16_t ComboOfOption(int16_t opt) {
    constexpr std::array<int16_t, kEventOptions> combo = {-1,
                                                          kEvtCmbIntPtn,
                                                          kEvtCmbEVPtn,
                                                          kEvtCmbBasePtn,
                                                          kEvtCmbCoutPtn,
                                                          kEvtCmbVUpPtn,
                                                          kEvtCmbVDownPtn,
                                                          -1};
    return combo.at(gfn_Index(opt));
}

// The width entry of a stored volume step: the nearest of 3 to 21 dB for 2 to 22, none
// otherwise (the value stays in the event).
int16_t WidthIdx(int32_t volWidth) {
    if (volWidth < 2 || volWidth > 22) {
        return -1;
    }
    // The result runs from 0 to 6, one per width entry: 2, 3 and 4 give 0, 5 gives 1 and 22 gives
    // 6.
    return static_cast<int16_t>(std::nearbyint(volWidth / 3.0 - 1));
}

}  // namespace

// Copies the rows in use among the first n into two parallel vectors, so one index serves both
// name and id. A count of zero or below gives the blank list, and a count above the vector's size
// is cut off there.
template <class Ptn, class IdOf>
clsEventSetModel::typPtnList clsEventSetModel::BuildList(const std::vector<Ptn>& rows, int16_t n,
                                                         IdOf idOf) {
    typPtnList out;
    for (int32_t i = 0; i < n && gfn_Index(i) < rows.size(); ++i) {
        if (rows[gfn_Index(i)].Use == 1) {
            out.Names.push_back(rows[gfn_Index(i)].Name);
            out.Ids.push_back(idOf(rows[gfn_Index(i)]));
        }
    }
    out.Used = !out.Ids.empty();
    // The blank entry keeps index 0 and Ids.front() valid for a list with no pattern; Used is set
    // before it goes in, so the option still counts as disabled.
    if (!out.Used) {
        out.Names = {" "};
        out.Ids = {0};
    }
    return out;
}

// Keeps the address of handOver, which must therefore outlive the later Apply. The lists have to
// be built before ShowStored, which looks the stored ids up in them.
void clsEventSetModel::Load(typEventHandOver& handOver, int32_t KZId) {
    m_HandOver = &handOver;
    handOver.DlgResult = -3;
    m_Event = handOver.EventRec;
    std::vector<typIntPtn> ints;
    std::vector<typEvPtn> evs;
    std::vector<typBasePtn> bases;
    std::vector<typCOutPtn> couts;
    std::vector<typVolPtn> vols;
    const int16_t ni = gfn_ReadIntPtn(ints, KZId, 300);
    const int16_t ne = gfn_ReadEVPtn(evs, KZId, 310);
    const int16_t nb = gfn_ReadBasePtn(bases, KZId, 320);
    const int16_t nc = gfn_ReadCoutPtn(couts, KZId, 330);
    const int16_t nv = gfn_ReadVolPtn(vols, KZId, 340);
    sb_SetIntPtnCombo(ints, ni);
    sb_SetEVPtnCombo(evs, ne);
    sb_SetBasePtnCombo(bases, nb);
    sb_SetCoutPtnCombo(couts, nc);
    sb_SetVUpPtnCombo(vols, nv);
    sb_SetVUpWidthCombo();
    sb_SetVDownWidthCombo();
    // ShowStored sets the indexes of the stored option's combos alone, so the others must be back
    // at the first entry beforehand.
    m_ListIdx.fill(0);
    m_EndTimeShown = gfn_ChkTmrAbi(m_Event.Function) == kTrue;
    ShowStored();
    m_Dirty = false;
}

void clsEventSetModel::sb_SetIntPtnCombo(const std::vector<typIntPtn>& rows, int16_t n) {
    m_Lists[0] = BuildList(rows, n, [](auto& p) { return p.IntPtnID; });
}

void clsEventSetModel::sb_SetEVPtnCombo(const std::vector<typEvPtn>& rows, int16_t n) {
    m_Lists[1] = BuildList(rows, n, [](auto& p) { return p.EVPtnID; });
}

void clsEventSetModel::sb_SetBasePtnCombo(const std::vector<typBasePtn>& rows, int16_t n) {
    m_Lists[2] = BuildList(rows, n, [](auto& p) { return p.BasePtnID; });
}

void clsEventSetModel::sb_SetCoutPtnCombo(const std::vector<typCOutPtn>& rows, int16_t n) {
    m_Lists[3] = BuildList(rows, n, [](auto& p) { return p.CoutPtnID; });
}

// The volume list both volume combos show.
void clsEventSetModel::sb_SetVUpPtnCombo(const std::vector<typVolPtn>& rows, int16_t n) {
    m_Lists[4] = BuildList(rows, n, [](auto& p) { return p.VolPtnID; });
}

void clsEventSetModel::sb_SetVUpWidthCombo() {
    m_Widths[0] = WidthEntries();
}

void clsEventSetModel::sb_SetVDownWidthCombo() {
    m_Widths[1] = WidthEntries();
}

// The volume steps 3 to 21 dB; entry i stands for i * 3 + 3.
std::vector<std::string> clsEventSetModel::WidthEntries() {
    std::vector<std::string> out;
    for (int n = 1; n <= 7; ++n) {
        out.push_back(std::to_string(3 * n));
    }
    return out;
}

// Function 3 stands for two options, told apart by the base pattern: an id above 0 gives option 3,
// otherwise 7. A function not listed here gives option 0.
int16_t clsEventSetModel::AbiOptIdx(int32_t function, int32_t basePtnID) {
    switch (function) {
        case 1:
        case 2:
        case 4:
            return static_cast<int16_t>(function);
        case 3:
            return basePtnID > 0 ? int16_t{3} : int16_t{7};
        case 6:
            return 5;
        case 7:
            return 6;
        default:
            return 0;
    }
}

bool clsEventSetModel::OptionEnabled(int16_t opt) const {
    const int16_t combo = ComboOfOption(opt);
    return combo < 0 || m_Lists.at(gfn_Index(ListOf(combo))).Used;
}

bool clsEventSetModel::EndTimeVisible() const {
    return gfn_ChkTmrAbi(m_Event.Function) == kTrue;
}

const std::vector<std::string>& clsEventSetModel::Entries(int16_t combo) const {
    const int16_t list = ListOf(combo);
    if (list >= 0) {
        return m_Lists.at(gfn_Index(list)).Names;
    }
    return m_Widths.at(combo == kEvtCmbVUpW ? 0 : 1);
}

void clsEventSetModel::ShowStored() {
    const int16_t opt = OptIdx();
    const int16_t combo = ComboOfOption(opt);
    if (combo < 0) {
        return;
    }
    const typTimerEvent& e = m_Event;
    const int32_t ids[] = {e.IntPtnID, e.EVPtnID, e.BasePtnID, e.CoutPtnID, e.VolPtnID};
    const int16_t list = ListOf(combo);
    m_ListIdx[gfn_Index(combo)] = gfn_GetListIndex(m_Lists[gfn_Index(list)].Ids, ids[list]);
    if (opt == 5 || opt == 6) {
        // A width between two entries shows the nearest one while the event keeps its own: 10
        // selects entry 2, which reads 9.
        m_ListIdx[gfn_Index(opt == 5 ? kEvtCmbVUpW : kEvtCmbVDownW)] = WidthIdx(e.VolWidth);
    }
}

void clsEventSetModel::sb_InitTimerEvent(typTimerEvent& e) {
    e.VolWidth = 0;
    e.IntPtnID = 0;
    e.EVPtnID = 0;
    e.BasePtnID = 0;
    e.CoutPtnID = 0;
    e.VolPtnID = 0;
}

// Clears the old ids and width first, so that at most the picked option's pattern stays set, then
// stores the defaults and selects entry 0 to match. Only the range of opt is checked; PickEvent
// asks OptionEnabled beforehand.
bool clsEventSetModel::PickOption(int16_t opt) {
    if (opt < 0 || opt >= kEventOptions) {
        return false;
    }
    typTimerEvent& e = m_Event;
    sb_InitTimerEvent(e);
    const int16_t combo = ComboOfOption(opt);
    if (combo >= 0) {
        m_ListIdx[gfn_Index(combo)] = 0;
        const int32_t id = m_Lists[gfn_Index(ListOf(combo))].Ids.front();
        int32_t* field[] = {&e.IntPtnID, &e.EVPtnID, &e.BasePtnID, &e.CoutPtnID, &e.VolPtnID};
        *field[ListOf(combo)] = id;
    }
    if (opt == 5 || opt == 6) {
        m_ListIdx[gfn_Index(opt == 5 ? kEvtCmbVUpW : kEvtCmbVDownW)] = 0;
        e.VolWidth = 3;
    }
    if (opt == 0) {
        e.StrTime = "0000";
        e.EndTime = "0015";
    }
    e.Function = kOptFunction[gfn_Index(opt)];
    m_Dirty = true;
    return true;
}

bool clsEventSetModel::PickCombo(int16_t combo, int16_t index) {
    const auto& entries = Entries(combo);
    // An index already selected changes nothing and does not make the event dirty, so a stored
    // width of 10 survives picking the 9 it is shown as.
    if (index < 0 || gfn_Index(index) >= entries.size() ||
        m_ListIdx.at(gfn_Index(combo)) == index) {
        return false;
    }
    m_ListIdx[gfn_Index(combo)] = index;
    typTimerEvent& e = m_Event;
    const int16_t list = ListOf(combo);
    if (list < 0) {
        e.VolWidth = index * 3 + 3;
    } else {
        const int32_t id = m_Lists[gfn_Index(list)].Ids[gfn_Index(index)];
        int32_t* field[] = {&e.IntPtnID, &e.EVPtnID, &e.BasePtnID, &e.CoutPtnID, &e.VolPtnID};
        *field[list] = id;
    }
    m_Dirty = true;
    return true;
}

// Takes over the target's function, pattern and step but not its times. A failure after PickOption
// leaves the copy changed and dirty.
bool clsEventSetModel::PickEvent(const typTimerEvent& target) {
    const int16_t opt = AbiOptIdx(target.Function, target.BasePtnID);
    if (!OptionEnabled(opt) || !PickOption(opt)) {
        return false;
    }
    const int16_t combo = ComboOfOption(opt);
    if (combo >= 0) {
        const int32_t ids[] = {target.IntPtnID, target.EVPtnID, target.BasePtnID, target.CoutPtnID,
                               target.VolPtnID};
        const int16_t list = ListOf(combo);
        const std::vector<int32_t>& listed = m_Lists[gfn_Index(list)].Ids;
        const auto at = std::find(listed.begin(), listed.end(), ids[list]);
        if (at == listed.end()) {
            return false;
        }
        // The result is not needed: PickOption has already selected entry 0 and stored its id, so
        // PickCombo returns false there with the event already holding that id.
        PickCombo(combo, static_cast<int16_t>(at - listed.begin()));
    }
    if (opt == 5 || opt == 6) {
        // Entry i stands for the step i * 3 + 3 alone.
        const int16_t width = WidthIdx(target.VolWidth);
        // WidthIdx rounds, so a step of 10 comes back as entry 2, which stands for 9, and is
        // turned down here.
        if (width < 0 || width * 3 + 3 != target.VolWidth) {
            return false;
        }
        PickCombo(opt == 5 ? kEvtCmbVUpW : kEvtCmbVDownW, width);
    }
    return true;
}

// Message 17/0 when the event loses the end time its row shows: True when answered Cancel.
bool clsEventSetModel::AskEndTime() const {
    // Asks only when the end time was shown at Load or the last Apply and the current function no
    // longer shows one.
    if (!m_EndTimeShown || EndTimeVisible()) {
        return false;
    }
    return gfn_DspMsg(17, 0, kTrue, "", "", "") == 2;
}

bool clsEventSetModel::Apply() {
    if (AskEndTime()) {
        return false;
    }
    if (!EndTimeVisible()) {
        m_Event.EndTime = gfn_EdtTimeData(m_Event.StrTime);
    }
    // The new state becomes the one AskEndTime compares with, so a further Apply of the same
    // function does not ask again.
    m_EndTimeShown = EndTimeVisible();
    m_HandOver->EventRec = m_Event;
    m_HandOver->DlgResult = 0;
    // EventRec and DlgResult are already set when the callback runs, and an empty callback is
    // skipped because calling it would throw.
    if (m_HandOver->Applied) {
        m_HandOver->Applied(m_Event);
    }
    m_Dirty = false;
    return true;
}
