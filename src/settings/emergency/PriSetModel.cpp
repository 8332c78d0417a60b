/*
 * Keeps the working copy of one KZ unit's priority rows and applies the dialog's edits to it. Load
 * fills m_W, and the four sb_SetOpt methods turn the sources into lists of row indexes into
 * m_W.Pri. Select picks one of these indexes, RebuildSame collects the rows sharing its value, and
 * MoveTo and SetRule change rows and flag them. PriChg runs parallel to Pri, so both must keep the
 * same size and order until Save has written the flagged rows.
 */
#include "settings/emergency/PriSetModel.h"

#include <algorithm>

#include "data/db/DbGlobals.h"
#include "data/model/Lookups.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/PriEvMsgTables.h"
#include "data/tables/RmTable.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"

namespace {

constexpr int16_t kPriWrite = 431;

}  // namespace

void clsPriSetModel::Load(int32_t KZId) {
    // Replacing the whole work record also drops the old selection and change flags, so a reload
    // starts with SelPriIdx at -1.
    m_W = typPriSetWork{};
    m_W.KZId = KZId;
    // Unit numbers start at 1 and the table at 0, so unit 1 reads entry 0. A number outside the
    // table leaves EVOption at 0, and then no EV message takes part.
    if (KZId >= 1 && gfn_Index(KZId) <= g_KzUnitTbl.size()) {
        const typKz& u = g_KzUnitTbl[gfn_Index(KZId - 1)];
        m_W.EVOption = u.EVOption;
        m_W.UnitName = u.Name;
    }
    int16_t n = 0;
    gfn_ReadChecked("gfn_ReadRM", m_W.Rm, n, KZId, 110,
                    [&](auto& r) { return gfn_RmSelectRs(KZId, 0, 0, r); });
    gfn_ReadChecked("gfn_ReadMusic", m_W.Music, n, KZId, 120,
                    [&](auto& r) { return gfn_MusicSelectRs(KZId, 0, r); });
    gfn_ReadChecked("gfn_ReadEVMsg", m_W.EvMsg, n, KZId, 400,
                    [&](auto& r) { return gfn_EvMsgSelectRs(KZId, 0, -1, r); });
    m_W.PriRead = gfn_ReadChecked("gfn_ReadPri", m_W.Pri, n, KZId, 430,
                                  [&](auto& r) { return gfn_PriSelectRs(KZId, -1, -1, -1, r); });
    m_W.PriChg.assign(m_W.Pri.size(), kFalse);
    // Pri has to be read by now: each of these calls looks up its rows there through FindPri and
    // stores the indexes found.
    sb_SetOptEmrRM();
    sb_SetOptEmrEV();
    sb_SetOptGym();
    sb_SetOptBGM();
    m_W.ShownGroup = FirstGroup();
    m_Dirty = false;
}

int32_t clsPriSetModel::FindPri(int32_t slot, int32_t rm, int32_t ev) const {
    return gfn_GetPriIdx(m_W.Pri, static_cast<int16_t>(m_W.Pri.size()), m_W.KZId, slot, rm, ev, -1);
}

void clsPriSetModel::AddSource(int16_t group, int32_t priIdx) {
    // A source without its priority row gets no button.
    if (priIdx >= 0) {
        m_W.List[gfn_Index(group)].push_back(priIdx);
    }
}

bool clsPriSetModel::EvTakesPart(const typEvMsg& m) const {
    // Option 1 offers messages 1 to 8 and option 3 messages 1 to 16. With another option lastEv is
    // 0, which no EVNo from 1 up can meet.
    const int32_t lastEv = m_W.EVOption == 1 ? 8 : (m_W.EVOption == 3 ? 16 : 0);
    return m.EVNo >= 1 && m.EVNo <= lastEv;
}

// The emergency microphones: every RM that is a device or has a kind.
void clsPriSetModel::sb_SetOptEmrRM() {
    for (const typRm& r : m_W.Rm) {
        if (r.Device != 0 || r.Kind != 0) {
            AddSource(kPriDlgEmrRm, FindPri(r.KZSlotNo, r.RMNo, 0));
        }
    }
    Correct(kPriDlgEmrRm);
}

// The emergency EV messages: those the unit's EV option offers, of a kind above business.
void clsPriSetModel::sb_SetOptEmrEV() {
    for (const typEvMsg& m : m_W.EvMsg) {
        if (EvTakesPart(m) && m.Kind > 1) {
            AddSource(kPriDlgEmrEv, FindPri(0, 0, m.EVNo));
        }
    }
    Correct(kPriDlgEmrEv);
}

// The business sources: the other microphones, the business EV messages, then the music
// sources that are no BGM.
void clsPriSetModel::sb_SetOptGym() {
    // The order of the three loops is the button order, since AddSource appends and Select and
    // PriOf count k along the list.
    for (const typRm& r : m_W.Rm) {
        if (r.Device == 0 && r.Kind == 0) {
            AddSource(kPriDlgGym, FindPri(r.KZSlotNo, r.RMNo, 0));
        }
    }
    for (const typEvMsg& m : m_W.EvMsg) {
        if (EvTakesPart(m) && m.Kind == 1) {
            AddSource(kPriDlgGym, FindPri(0, 0, m.EVNo));
        }
    }
    for (const typMusic& s : m_W.Music) {
        if (s.BGM != 1) {
            AddSource(kPriDlgGym, FindPri(s.KZSlotNo, 0, 0));
        }
    }
    Correct(kPriDlgGym);
}

void clsPriSetModel::sb_SetOptBGM() {
    for (const typMusic& s : m_W.Music) {
        if (s.BGM == 1) {
            AddSource(kPriDlgBgm, FindPri(s.KZSlotNo, 0, 0));
        }
    }
    Correct(kPriDlgBgm);
}

void clsPriSetModel::Correct(int16_t group) {
    const auto band = Band(group);
    for (const int32_t i : m_W.List[gfn_Index(group)]) {
        typPri& p = m_W.Pri[gfn_Index(i)];
        // BGM rows take the one value of their band without a test. Elsewhere only a value outside
        // the band changes, and it goes to the smallest one: on unit 1 a business value of 100
        // becomes 64, while 95 stays.
        if (group == kPriDlgBgm || p.Pri < band[0] || p.Pri > band[1]) {
            p.Pri = band[0];
        }
    }
}

std::array<int32_t, 2> clsPriSetModel::Band(int16_t group) const {
    const bool unit1 = m_W.KZId == 1;
    switch (group) {
        case kPriDlgEmrRm:
            return {32, 47};
        case kPriDlgEmrEv:
            return {48, 50};
        case kPriDlgGym:
            return unit1 ? std::array<int32_t, 2>{64, 95} : std::array<int32_t, 2>{160, 191};
        default:
            return unit1 ? std::array<int32_t, 2>{208, 208} : std::array<int32_t, 2>{216, 216};
    }
}

bool clsPriSetModel::GroupOffered(int16_t group) const {
    return !m_W.Pri.empty() && group >= 0 && group < kPriDlgGroups &&
           (m_W.KZId == 1 || group >= kPriDlgGym);
}

int16_t clsPriSetModel::FirstGroup() const {
    if (m_W.Pri.empty()) {
        return -1;
    }
    return m_W.KZId == 1 ? kPriDlgEmrRm : kPriDlgGym;
}

const typPri& clsPriSetModel::PriOf(int16_t group, int32_t k) const {
    return m_W.Pri.at(gfn_Index(m_W.List.at(gfn_Index(group)).at(gfn_Index(k))));
}

void clsPriSetModel::ShowGroup(int16_t group) {
    m_W.ShownGroup = group;
    m_W.SelGroup = -1;
    m_W.SelBtn = -1;
    m_W.SelPriIdx = -1;
    m_W.SamePriList.clear();
}

bool clsPriSetModel::Select(int16_t group, int32_t k) {
    if (group < 0 || group >= kPriDlgGroups || k < 0 ||
        gfn_Index(k) >= m_W.List[gfn_Index(group)].size()) {
        return false;
    }
    m_W.SelGroup = group;
    m_W.SelBtn = k;
    m_W.SelPriIdx = m_W.List[gfn_Index(group)][gfn_Index(k)];
    RebuildSame();
    return true;
}

typPriUpDown clsPriSetModel::UpDown() const {
    typPriUpDown u;
    if (m_W.SelGroup < 0 || !Movable(m_W.SelGroup)) {
        return u;
    }
    const auto band = Band(m_W.SelGroup);
    u.Enabled = true;
    u.Min = band[1];
    u.Max = band[0];
    u.Value = m_W.Pri[gfn_Index(m_W.SelPriIdx)].Pri;
    return u;
}

void clsPriSetModel::RebuildSame() {
    m_W.SamePriList.clear();
    if (m_W.SelPriIdx < 0) {
        return;
    }
    const int32_t value = m_W.Pri[gfn_Index(m_W.SelPriIdx)].Pri;
    // The scan covers the rows of all groups, not just the selected one. The selected row matches
    // itself, so a list of one means that it shares its value with nobody.
    for (std::size_t j = 0; j < m_W.Pri.size(); ++j) {
        if (m_W.Pri[j].Pri == value) {
            m_W.SamePriList.push_back(static_cast<int32_t>(j));
        }
    }
}

int32_t clsPriSetModel::SameRule() const {
    return m_W.SelPriIdx >= 0 ? m_W.Pri[gfn_Index(m_W.SelPriIdx)].PriStyle : 0;
}

void clsPriSetModel::Flag(int32_t priIdx) {
    m_W.PriChg[gfn_Index(priIdx)] = kTrue;
    m_Dirty = true;
}

bool clsPriSetModel::SetRule(int32_t rule) {
    if (!SameEnabled() || (rule != 0 && rule != 1)) {
        return false;
    }
    for (const int32_t j : m_W.SamePriList) {
        m_W.Pri[gfn_Index(j)].PriStyle = rule;
        Flag(j);
    }
    return true;
}

bool clsPriSetModel::MoveTo(int32_t value) {
    if (m_W.SelGroup < 0 || !Movable(m_W.SelGroup)) {
        return false;
    }
    const auto band = Band(m_W.SelGroup);
    // On unit 1 a business source sent to 200 lands on 95. If it already stood there, the call
    // ends below without flagging anything.
    value = std::clamp(value, band[0], band[1]);
    const int32_t sel = m_W.SelPriIdx;
    typPri& moved = m_W.Pri[gfn_Index(sel)];
    const int32_t old = moved.Pri;
    if (value == old) {
        return false;
    }
    moved.Pri = value;
    moved.PriStyle = 0;
    std::vector<int32_t> leftBehind;
    bool ruleTaken = false;
    for (std::size_t j = 0; j < m_W.Pri.size(); ++j) {
        if (static_cast<int32_t>(j) == sel) {
            continue;
        }
        // The first other row at the new value is enough, as rows of one value carry one rule.
        // With A and B at 70 and C at 71, all under rule 1, moving A to 71 leaves A at rule 1,
        // while B, now alone, drops to rule 0.
        if (!ruleTaken && m_W.Pri[j].Pri == value) {
            moved.PriStyle = m_W.Pri[j].PriStyle;
            ruleTaken = true;
        }
        if (m_W.Pri[j].Pri == old) {
            leftBehind.push_back(static_cast<int32_t>(j));
        }
    }
    // A source left alone at the old value has nobody to share a rule with. Its reset is
    // flagged, so the file shows what the dialog shows.
    if (leftBehind.size() == 1 && m_W.Pri[gfn_Index(leftBehind[0])].PriStyle != 0) {
        m_W.Pri[gfn_Index(leftBehind[0])].PriStyle = 0;
        Flag(leftBehind[0]);
    }
    Flag(sel);
    // The selection stays on the same row but its value is new, so the sharing rows must be
    // collected again before SameShown is asked.
    RebuildSame();
    return true;
}

typSavePlan clsPriSetModel::PlanSave() {
    auto& w = m_W;
    const int32_t k = w.KZId;
    typSavePlan plan;
    plan.ReportKey = k;
    plan.ProgressOwner = 3;  // every row written advances the bar
    // The second argument is the last flag index, not the count, so it is -1 when there are no
    // rows.
    plan.ProgressTotal =
        gfn_GetChgCnt(w.PriChg, static_cast<int16_t>(static_cast<int32_t>(w.PriChg.size()) - 1));
    // The step holds a reference to m_W, so the plan must run while this model exists, and it
    // writes the rows as they are at that moment.
    plan.Add("gsb_WritePri", 0, [&w, k] {
        return gsb_WritePri(w.Pri, static_cast<int16_t>(w.Pri.size()), w.PriChg, k, kPriWrite);
    });
    return plan;
}

int16_t clsPriSetModel::Save() {
    if (gfn_RunSavePlan("sb_CtrlUpdDB", PlanSave()) != 0) {
        return -2;
    }
    // The flags are cleared only once the plan has returned 0, so after a failure the next Save
    // picks up the same rows.
    std::fill(m_W.PriChg.begin(), m_W.PriChg.end(), kFalse);
    m_Dirty = false;
    return 0;
}
