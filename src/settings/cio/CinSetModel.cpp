#include "settings/cio/CinSetModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "data/app/Guard.h"
#include "data/model/Counts.h"
#include "data/model/Lookups.h"
#include "data/model/RefUpkeep.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/BasePtnTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/EmrTables.h"
#include "data/tables/PatternTables.h"
#include "data/tables/SfTables.h"
#include "data/tables/SvFactTable.h"
#include "platform/IndexCast.h"
#include "settings/SettingRead.h"

namespace {

constexpr int32_t kVolWidthItems = 7;  // 3 to 21 dB in steps of 3

// The pattern list of a kind: the patterns in use, each with its id. A list without one
// (used False) offers one blank item with id -1, and its purpose cannot be chosen.
template <class Ptn>
bool fn_FillPtnChoice(typCinChoice& choice, const std::vector<Ptn>& rows, int32_t Ptn::*id,
                      bool used) {
    if (!used) {
        choice.Items = {" "};
        choice.Ids = {-1};
        return false;
    }
    for (const Ptn& p : rows) {
        if (p.Use == 1) {
            choice.Items.push_back(p.Name);
            choice.Ids.push_back(p.*id);
        }
    }
    return true;
}

template <class Ptn>
bool AnyInUse(const std::vector<Ptn>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const Ptn& p) { return p.Use == 1; });
}

// Emergency patterns belong to unit 1: those of its EV option's window.
bool InEmrWindow(const typEmrPtn& p) {
    const bool evac = !g_KzUnitTbl.empty() && g_KzUnitTbl[0].EVOption == 3;
    const int32_t lo = evac ? 51 : 1;
    const int32_t hi = evac ? 150 : 50;
    return p.EmrPtnID >= lo && p.EmrPtnID <= hi;
}

// The item of a pattern id: the first carrying it, item 0 when none does.
int16_t fn_IdIndex(const typCinChoice& choice, int32_t id) {
    if (choice.Items.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < choice.Ids.size(); ++i) {
        if (choice.Ids[i] == id) {
            return static_cast<int16_t>(i);
        }
    }
    return 0;
}

// The item of a volume width (3 dB per item); -1 for a width the list cannot show.
int16_t fn_WidthIndex(int32_t width) {
    const auto index = static_cast<int32_t>(std::lround(width / 3.0 - 1.0));
    return index >= 0 && index < kVolWidthItems ? static_cast<int16_t>(index) : int16_t{-1};
}

// The pattern id a record stores for a pattern list.
int32_t fn_StoredId(const typCIn& r, int16_t list) {
    switch (list) {
        case kCinListIntPtn:
            return r.IntPtnID;
        case kCinListEVPtn:
            return r.EVPtnID;
        case kCinListBasePtn:
            return r.BasePtnID;
        case kCinListCoutPtn:
            return r.CoutPtnID;
        case kCinListEmrPtn:
            return r.EmrPtnID;
        default:
            return r.VolPtnID;
    }
}

}  // namespace

int16_t clsCinSetModel::Load(int32_t KZId, const typCinTexts& texts) {
    return gfn_Guard("sb_InitData", int16_t{-2}, [&]() -> int16_t {
        m_KZId = KZId;
        ReadLists(KZId);
        BuildChoices(texts);
        return 0;
    });
}

int16_t clsCinSetModel::ReadLists(int32_t k) {
    std::vector<typCIn> cin;
    int16_t n = 0;
    int16_t count = 0;
    // Unit 1 monitors every zone; another unit the zones of its first SF unit, or all of them
    // when it has none.
    const int32_t sf = k == 1 ? 0 : gfn_GetRelationSFID(k);
    // Every list is read, each failure shown with its box; a list that could not be read
    // stays empty and the dialog opens all the same, with the purposes that need it disabled
    // (no inputs: nothing to edit or write).
    const std::array<bool, 10> read{
        gfn_ReadChecked("gfn_ReadCIn", cin, n, k, 200,
                        [&](auto& r) { return gfn_CtrInSelectRs(k, 0, 0, r, 0); }),
        gfn_ReadChecked("gfn_ReadIntPtn", m_IntPtn, count, k, 300,
                        [&](auto& r) { return gfn_IntPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadEVPtn", m_EVPtn, count, k, 310,
                        [&](auto& r) { return gfn_EvPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadBasePtn", m_BasePtn, count, k, 320,
                        [&](auto& r) { return gfn_BasePtnSelectRs(k, 0, r, 1); }),
        gfn_ReadChecked("gfn_ReadCoutPtn", m_CoutPtn, count, k, 330,
                        [&](auto& r) { return gfn_OutPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadVolPtn", m_VolPtn, count, k, 340,
                        [&](auto& r) { return gfn_VolPtnSelectRs(k, 0, r); }),
        gfn_ReadChecked("gfn_ReadEmrPtn", m_EmrPtn, count, k, 350,
                        [&](auto& r) { return gfn_EmPtnSelectRs(0, r, 0); }),
        gfn_ReadChecked("gfn_ReadSavPF", m_SavPF, count, k, 360,
                        [&](auto& r) { return gfn_SerSelectRs(0, r); }),
        gfn_ReadChecked("gfn_ReadCout", m_Cout, count, k, 210,
                        [&](auto& r) { return gfn_CtrOutSelectRs(k, 0, 0, r); }),
        gfn_ReadChecked("gfn_ReadOutZone", m_OutZone, count, sf, 220,
                        [&](auto& r) { return gfn_OutZoneSelectRs(sf, 0, 0, r, 1); })};
    cin.resize(gfn_Index(n));
    m_List.Reset(std::move(cin));
    return static_cast<int16_t>(std::count(read.begin(), read.end(), false));
}

// The parameter lists in the order the dialog fills them.
void clsCinSetModel::BuildChoices(const typCinTexts& texts) {
    m_Choice = {};
    m_Enabled.fill(true);
    sb_SetIntPtnCombo();
    sb_SetEVPtnCombo();
    sb_SetBasePtnCombo();
    sb_SetCoutPtnCombo();
    sb_SetVoiceZoneCombo();
    sb_SetVUpPtnCombo();
    sb_SetVDownPtnCombo();
    sb_SetVUpWidthCombo();
    sb_SetVDownWidthCombo();
    sb_SetCoutCombo(texts);
    if (m_KZId == 1) {
        sb_SetEmrPtnCombo(texts);
    } else {
        m_Enabled[10] = false;
        m_Enabled[11] = false;
    }
    m_Enabled[13] = false;  // summer time is not offered
}

// Whether a list has anything to offer.
bool clsCinSetModel::fn_ChkListUse(int16_t list) const {
    switch (list) {
        case kCinListIntPtn:
            return AnyInUse(m_IntPtn);
        case kCinListEVPtn:
            return AnyInUse(m_EVPtn);
        case kCinListBasePtn:
            return AnyInUse(m_BasePtn);
        case kCinListCoutPtn:
            return AnyInUse(m_CoutPtn);
        case kCinListVoiceZone:
            return !m_OutZone.empty();
        case kCinListVUpPtn:
        case kCinListVDownPtn:
            return AnyInUse(m_VolPtn);
        case kCinListEmrPtn:
            return std::any_of(m_EmrPtn.begin(), m_EmrPtn.end(),
                               [](const typEmrPtn& p) { return p.Use == 1 && InEmrWindow(p); });
        case kCinListCout:
            return !m_Cout.empty();
        default:
            return false;
    }
}

void clsCinSetModel::sb_SetIntPtnCombo() {
    m_Enabled[1] = fn_FillPtnChoice(m_Choice[kCinListIntPtn], m_IntPtn, &typIntPtn::IntPtnID,
                                    fn_ChkListUse(kCinListIntPtn));
}

void clsCinSetModel::sb_SetEVPtnCombo() {
    m_Enabled[2] = fn_FillPtnChoice(m_Choice[kCinListEVPtn], m_EVPtn, &typEVPtn::EVPtnID,
                                    fn_ChkListUse(kCinListEVPtn));
}

void clsCinSetModel::sb_SetBasePtnCombo() {
    m_Enabled[3] = fn_FillPtnChoice(m_Choice[kCinListBasePtn], m_BasePtn, &typBasePtn::BasePtnID,
                                    fn_ChkListUse(kCinListBasePtn));
}

void clsCinSetModel::sb_SetCoutPtnCombo() {
    m_Enabled[4] = fn_FillPtnChoice(m_Choice[kCinListCoutPtn], m_CoutPtn, &typCoutPtn::CoutPtnID,
                                    fn_ChkListUse(kCinListCoutPtn));
}

void clsCinSetModel::sb_SetVoiceZoneCombo() {
    typCinChoice& zones = m_Choice[kCinListVoiceZone];
    m_Enabled[5] = fn_ChkListUse(kCinListVoiceZone);
    if (!m_Enabled[5]) {
        zones.Items = {" "};
        return;
    }
    for (const typOutZone& z : m_OutZone) {
        zones.Items.push_back(z.Name);
    }
}

void clsCinSetModel::sb_SetVUpPtnCombo() {
    m_Enabled[6] = fn_FillPtnChoice(m_Choice[kCinListVUpPtn], m_VolPtn, &typVolPtn::VolPtnID,
                                    fn_ChkListUse(kCinListVUpPtn));
}

// Volume up and down offer the same patterns and store into the same field.
void clsCinSetModel::sb_SetVDownPtnCombo() {
    m_Choice[kCinListVDownPtn] = m_Choice[kCinListVUpPtn];
    m_Enabled[7] = m_Enabled[6];
}

void clsCinSetModel::sb_SetVUpWidthCombo() {
    FillWidths(kCinListVUpW);
}

void clsCinSetModel::sb_SetVDownWidthCombo() {
    FillWidths(kCinListVDownW);
}

// A volume width list: 3 to 21 dB while a volume pattern is in use.
void clsCinSetModel::FillWidths(int16_t list) {
    typCinChoice& widths = m_Choice[gfn_Index(list)];
    if (!fn_ChkListUse(kCinListVUpPtn)) {
        widths.Items = {" "};
        return;
    }
    for (int32_t i = 1; i <= kVolWidthItems; ++i) {
        widths.Items.push_back(std::to_string(3 * i));
    }
}

void clsCinSetModel::sb_SetCoutCombo(const typCinTexts& texts) {
    typCinChoice& outs = m_Choice[kCinListCout];
    outs.Items = {texts.NoCout};
    for (const typCOut& c : m_Cout) {
        outs.Items.push_back(c.Name);
    }
}

void clsCinSetModel::sb_SetEmrPtnCombo(const typCinTexts& texts) {
    typCinChoice& emr = m_Choice[kCinListEmrPtn];
    emr.Items = {texts.NoEmrPtn};
    emr.Ids = {0};
    for (const typEmrPtn& p : m_EmrPtn) {
        if (p.Use == 1 && InEmrWindow(p)) {
            emr.Items.push_back(p.Name);
            emr.Ids.push_back(p.EmrPtnID);
        }
    }
}

bool clsCinSetModel::OptionEnabled(int16_t option) const {
    return option >= 0 && option < kCinOptions && m_Enabled[gfn_Index(option)];
}

bool clsCinSetModel::fn_CtrlChgAbility(int32_t row, int16_t option) {
    if (!m_List.Valid(row) || !OptionEnabled(option) || option == Option(row)) {
        return false;
    }
    typCIn& r = m_List.Edit(row);
    sb_InitCin(r);
    const auto first = [this](int16_t list) { return m_Choice[gfn_Index(list)].Ids.at(0); };
    switch (option) {
        case 1:
            r.IntPtnID = first(kCinListIntPtn);
            break;
        case 2:
            r.EVPtnID = first(kCinListEVPtn);
            break;
        case 3:
            r.BasePtnID = first(kCinListBasePtn);
            break;
        case 4:
            r.CoutPtnID = first(kCinListCoutPtn);
            break;
        case 5:
            r.Monitor_SFID = m_OutZone.at(0).SFId;
            r.Monitor_SFSlotNo = m_OutZone.at(0).SFSlotNo;
            r.Monitor_SSNo = m_OutZone.at(0).SSNo;
            break;
        case 6:
        case 7:
            r.VolWidth = 3;
            r.VolPtnID = first(kCinListVUpPtn);
            break;
        case 10:
            r.EmrPtnID = first(kCinListEmrPtn);  // the "no pattern" item, pulse
            break;
        default:
            break;  // 8: no output; the rest have no parameter
    }
    r.Function = gfn_CinFunctionCode(option);
    m_List.Flag(row);
    return true;
}

int16_t clsCinSetModel::ParamIndex(int32_t row, int16_t list) const {
    if (!m_List.Valid(row) || gfn_CinListPanel(list) != Panel(row)) {
        return -1;
    }
    const int16_t index = StoredIndex(m_List.RowAt(row), list);
    // A position the list does not have shows no item.
    return index < static_cast<int32_t>(m_Choice.at(gfn_Index(list)).Items.size()) ? index
                                                                                   : int16_t{-1};
}

int16_t clsCinSetModel::StoredIndex(const typCIn& r, int16_t list) const {
    switch (list) {
        case kCinListVoiceZone: {
            const int16_t i = ZoneIndex(r);
            return i >= 0 ? i : int16_t{0};
        }
        case kCinListVUpW:
        case kCinListVDownW:
            return fn_WidthIndex(r.VolWidth);
        case kCinListCout:
            return r.CoutTermNo >= 0 && r.CoutTermNo <= INT16_MAX
                       ? static_cast<int16_t>(r.CoutTermNo)
                       : int16_t{-1};
        case kCinListIntPtn:
        case kCinListEVPtn:
        case kCinListBasePtn:
        case kCinListCoutPtn:
        case kCinListVUpPtn:
        case kCinListVDownPtn:
        case kCinListEmrPtn:
            return fn_IdIndex(m_Choice.at(gfn_Index(list)), fn_StoredId(r, list));
        default:
            return -1;
    }
}

int16_t clsCinSetModel::ZoneIndex(const typCIn& r) const {
    return gfn_GetOutZoneIdx(m_OutZone, static_cast<int16_t>(m_OutZone.size()), r.Monitor_SFID,
                             r.Monitor_SFSlotNo, r.Monitor_SSNo, -1);
}

bool clsCinSetModel::Offers(const typCIn& rec) const {
    const int16_t option = gfn_CinOption(rec);
    if (option != 0 && !OptionEnabled(option)) {
        return false;
    }
    for (const int16_t list : gfn_CinPanelLists(gfn_CinPanel(rec))) {
        const typCinChoice& choice = m_Choice.at(gfn_Index(list));
        const int16_t index = StoredIndex(rec, list);
        if (index < 0 || index >= static_cast<int32_t>(choice.Items.size())) {
            return false;
        }
        // A stored id that no item carries shows item 0, whose id differs from it; a zone
        // the list does not hold shows item 0 too, and a width between two items the nearer.
        const bool pattern = !choice.Ids.empty();
        const bool width = list == kCinListVUpW || list == kCinListVDownW;
        if ((pattern && choice.Ids.at(gfn_Index(index)) != fn_StoredId(rec, list)) ||
            (list == kCinListVoiceZone && ZoneIndex(rec) < 0) ||
            (width && rec.VolWidth != index * 3 + 3)) {
            return false;
        }
    }
    return true;
}

int16_t clsCinSetModel::EmrType(int32_t row) const {
    if (!m_List.Valid(row) || Panel(row) != 8) {
        return -1;
    }
    const int32_t w = m_List.RowAt(row).VolWidth;
    return w == 0 || w == 1 ? static_cast<int16_t>(w) : int16_t{-1};
}

bool clsCinSetModel::SetParam(int32_t row, int16_t list, int16_t index) {
    if (!m_List.Valid(row) || gfn_CinListPanel(list) != Panel(row)) {
        return false;
    }
    const typCinChoice& choice = m_Choice.at(gfn_Index(list));
    if (index < 0 || index >= static_cast<int32_t>(choice.Items.size()) ||
        index == ParamIndex(row, list)) {
        return false;
    }
    typCIn& r = m_List.Edit(row);
    const auto id = [&] { return choice.Ids.at(gfn_Index(index)); };
    switch (list) {
        case kCinListIntPtn:
            r.IntPtnID = id();
            break;
        case kCinListEVPtn:
            r.EVPtnID = id();
            break;
        case kCinListBasePtn:
            r.BasePtnID = id();
            break;
        case kCinListCoutPtn:
            r.CoutPtnID = id();
            break;
        case kCinListVoiceZone: {
            if (gfn_Index(index) >= m_OutZone.size()) {
                return false;
            }
            const typOutZone& z = m_OutZone[gfn_Index(index)];
            r.Monitor_SFID = z.SFId;
            r.Monitor_SFSlotNo = z.SFSlotNo;
            r.Monitor_SSNo = z.SSNo;
            break;
        }
        case kCinListVUpPtn:
        case kCinListVDownPtn:
            r.VolPtnID = id();
            break;
        case kCinListEmrPtn:
            r.EmrPtnID = id();
            break;
        case kCinListVUpW:
        case kCinListVDownW:
            r.VolWidth = index * 3 + 3;
            break;
        case kCinListCout:
            r.CoutTermNo = index;
            break;
        default:
            return false;
    }
    m_List.Flag(row);
    return true;
}

void clsCinSetModel::sb_SetDefaultName() {
    for (int32_t row = 1; row <= m_List.Count(); ++row) {
        const typCIn& r = m_List.RowAt(row);
        if (r.Function != 0 && r.Name.empty()) {
            m_List.Edit(row).Name = "Cin-" + std::to_string(row);
            m_List.Flag(row);
        } else if (r.Function == 0 && !r.Name.empty()) {
            m_List.Edit(row).Name.clear();
            m_List.Flag(row);
        }
    }
}

std::vector<int16_t> clsCinSetModel::MaskSvFact(std::vector<typSavPF>& rows) const {
    std::vector<int16_t> flags(rows.size(), 0);
    // The maps count unit 1's inputs: another unit's inputs have no bit there.
    if (m_KZId != 1) {
        return flags;
    }
    std::vector<int32_t> oldUse;
    for (const typSavPF& r : rows) {
        oldUse.push_back(r.Use);
    }
    const std::vector<bool> changed = gfn_MaskExtFaultCin(rows, m_List.Rows());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < changed.size() && changed[i]) {
            flags[i] = -1;
            // A pattern that fell out of use loses its name, as the pattern editor does.
            if (oldUse[i] == 1 && rows[i].Use == 0) {
                rows[i].Name.clear();
            }
        }
    }
    return flags;
}

typSavePlan clsCinSetModel::PlanSave() {
    typSavePlan plan;
    plan.ReportKey = m_KZId;
    const auto count = static_cast<int16_t>(m_List.Count());
    const int32_t n =
        count > 0 ? gfn_GetChgCnt(m_List.Flags(), static_cast<int16_t>(count - 1)) : 0;
    if (n == 0) {
        return plan;
    }
    plan.Add("gsb_WriteCIn" + gfn_CallArgs({count, n}), n, [this, count] {
        return gsb_WriteCIn(m_List.Rows(), count, m_List.Flags(), m_KZId, 201);
    });
    std::vector<typSavPF> rows = m_SavPF;
    const std::vector<int16_t> flags = MaskSvFact(rows);
    const int32_t k = gfn_GetChgCnt(flags, static_cast<int16_t>(flags.size()) - 1);
    plan.ProgressTotal = n + k;
    if (k == 0) {
        return plan;
    }
    std::vector<int32_t> oldUse;
    for (std::size_t i = 0; i < m_SavPF.size(); ++i) {
        oldUse.push_back(flags[i] != 0 ? m_SavPF[i].Use : 0);
    }
    const int32_t key = m_KZId;
    // m_SavPF holds the patterns as the file does; the rows written become that copy once the
    // whole plan has stood (Save).
    plan.Add("gsb_WriteSavPF" + gfn_CallArgs({k}), k, [rows, flags, key, this]() mutable {
        const int16_t r =
            gsb_WriteSavPF(rows, static_cast<int16_t>(rows.size()), flags, key, 361, m_SavPF);
        m_SavPFWritten = rows;
        return r;
    });
    plan.Add("gsb_UpdReldatSvFact", 0,
             [oldUse, rows] { return gsb_UpdReldatSvFact(oldUse, rows); });
    return plan;
}

int16_t clsCinSetModel::Save() {
    sb_SetDefaultName();
    m_SavPFWritten.reset();
    if (gfn_RunSavePlan("sb_CtrlUpdDB", PlanSave()) != 0) {
        return -2;
    }
    // The file now holds the patterns the plan wrote; a save that wrote none leaves them as
    // they were, stale fault bits and all, for the next save to mask.
    if (m_SavPFWritten) {
        m_SavPF = std::move(*m_SavPFWritten);
        m_SavPFWritten.reset();
    }
    return 0;
}

int16_t clsCinSetModel::Apply() {
    if (Save() != 0) {
        return -2;
    }
    m_List.ClearFlags();
    return 0;
}
