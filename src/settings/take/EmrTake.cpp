// The writer of the emergency window (TakeWriters.h): the sequence (the EV messages of phases
// 1 and 2, phase 1's duration, the outputs it drives, what follows it) and the emergency
// patterns, through the window's model on KZ unit 1, the one unit that opens the window.
//
// A user sets them in this order, and so does the writer: the sequence page's lists first (a
// later phase takes input only while the one before has a duration, a phase's zones only while
// it has an EV message), then the pattern page, which cleans up the patterns as it is shown,
// then each pattern's EV message and boxes; last the window's save. What the model does beyond
// (a pattern's Use and name following its contents and the sequence's messages, the clean-up's
// patterns) the take finds in the file read back.
#include <functional>
#include <map>
#include <span>

#include "data/tables/EmrTables.h"
#include "settings/emergency/EmrSetModel.h"
#include "settings/take/TakeRecord.h"
#include "settings/take/TakeWriters.h"

namespace {

// The unit whose window edits the sequence and the patterns.
constexpr int32_t kEmrKzId = 1;

using typBits = std::span<const uint8_t>;

// Whether bit n (from 1) of a map is set.
bool fn_MapBit(typBits map, int32_t n) {
    const auto at = static_cast<std::size_t>((n - 1) / 8);
    return at < map.size() && (map[at] >> ((n - 1) % 8) & 1) != 0;
}

// Toggles each row (1 to rows) of a list whose bit (bitOf) differs between the map now and
// the wanted one; a toggle the model refuses leaves its row as it is.
void sb_ToggleRows(int32_t rows, const std::function<int32_t(int32_t)>& bitOf, typBits now,
                   typBits want, const std::function<void(int32_t)>& toggle) {
    for (int32_t row = 1; row <= rows; ++row) {
        const int32_t bit = bitOf(row);
        if (bit != 0 && fn_MapBit(now, bit) != fn_MapBit(want, bit)) {
            toggle(row);
        }
    }
}

// Picks id in list, as a user picks its entry; an id the list lacks, or the entry shown,
// changes nothing.
void sb_PickId(const clsChoiceList& list, int32_t id, const std::function<bool(int32_t)>& pick) {
    const int32_t index = list.IndexOf(id);
    if (list.IdAt(index) == id && index != list.Index()) {
        pick(index);
    }
}

// Phase 1's duration while the take edits: the one wanted, or while that is the untimed entry,
// a timed one, so that phase 2 takes input (sb_ClosePhase2 gives phase 1 its entry last).
// Phase 2's message and maps stay in the file while phase 1 has no time limit, and a user
// changes them so too: by giving phase 1 a duration for a while.
void sb_OpenPhase2(clsEmrSetModel& model, int32_t wantedContinue) {
    const int32_t time = clsEmrSetModel::fn_GetListIndex(wantedContinue);
    if (time >= 0 && wantedContinue != 0) {
        model.PickTime(0, time);
    } else if (time >= 0 && model.Work().Emr[0].Phase1_Continue == 0) {
        model.PickTime(0, 0);
    }
}

void sb_ClosePhase2(clsEmrSetModel& model, int32_t wantedContinue) {
    const int32_t time = clsEmrSetModel::fn_GetListIndex(wantedContinue);
    if (time >= 0) {
        model.PickTime(0, time);
    }
}

void sb_TakeSequence(clsEmrSetModel& model, const typEmr& want) {
    if (model.RefusalOf(kEmrTabSequence) < 0) {
        const int32_t evs[] = {want.Phase1_EVNo, want.Phase2_EVNo};
        for (int16_t phase = 0; phase < 2; ++phase) {
            if (model.PhaseEnabled(phase)) {
                sb_PickId(model.EvList(phase), evs[phase],
                          [&](int32_t i) { return model.PickEv(phase, i); });
            }
        }
        // Phase 2's duration: the window shows it without offering it, but the unit holds it
        // and an upload brings it; the model sets it as phase 1's.
        const int32_t time2 = clsEmrSetModel::fn_GetListIndex(want.Phase2_Continue);
        if (time2 >= 0) {
            model.PickTime(1, time2);
        }
    }
    const typEmrSetWork& w = model.Work();
    sb_ToggleRows(
        w.RecCnt[4], [&](int32_t r) { return model.CoutBit(r); }, w.Emr[0].Cout, want.Cout,
        [&](int32_t r) { model.ToggleSeqCout(r); });
    // The window's two options.
    if (want.AfterFM == 0 || want.AfterFM == 1) {
        model.SetAfterFM(want.AfterFM);
    }
}

// The phase tabs of the pattern page: with EVOption 1 one per usable phase, each with its
// phase's maps; with a higher EVOption the one tab of phase 1.
int16_t fn_PhaseTabs(const clsEmrSetModel& model) {
    return model.Work().EVOption > 1 ? int16_t{1} : static_cast<int16_t>(model.LastPhase() + 1);
}

// The maps a phase tab edits: zones on tabs 1 to 3, outputs on tabs 1 and 2 (none on 3).
typBits fn_TabZones(const typEmrPtn& p, int16_t tab, bool onePhase) {
    if (onePhase || tab == 1) {
        return p.Phase1_Zone;
    }
    return tab == 2 ? p.Phase2_Zone : p.Phase3_Zone;
}

typBits fn_TabCouts(const typEmrPtn& p, int16_t tab, bool onePhase) {
    if (onePhase || tab == 1) {
        return p.Phase1_Cout;
    }
    return tab == 2 ? typBits(p.Phase2_Cout) : typBits();
}

void sb_TakeMaps(clsEmrSetModel& model, int32_t idx, const typEmrPtn& want) {
    const typEmrSetWork& w = model.Work();
    const typEmrPtn& now = w.EmrPtn[static_cast<std::size_t>(idx)];
    const bool onePhase = w.EVOption > 1;
    for (int16_t tab = 1; tab <= fn_PhaseTabs(model); ++tab) {
        sb_ToggleRows(
            w.RecCnt[3], [&](int32_t r) { return model.ZoneBit(r); },
            fn_TabZones(now, tab, onePhase), fn_TabZones(want, tab, onePhase),
            [&](int32_t r) { model.TogglePtnZone(idx, tab, r); });
        sb_ToggleRows(
            w.RecCnt[4], [&](int32_t r) { return model.CoutBit(r); },
            fn_TabCouts(now, tab, onePhase), fn_TabCouts(want, tab, onePhase),
            [&](int32_t r) { model.TogglePtnCout(idx, tab, r); });
    }
}

// The pattern of EmrPtnID, -1 when the list of the pattern page does not show it: patterns 1
// to 50 with EVOption 1, 51 to 150 with a higher one.
int32_t fn_ShownPattern(const clsEmrSetModel& model, int64_t id) {
    const typEmrSetWork& w = model.Work();
    for (int32_t i = 0; i < w.RecCnt[1]; ++i) {
        if (w.EmrPtn[static_cast<std::size_t>(i)].EmrPtnID == id) {
            return (w.EVOption > 1) == (i >= kEmrBlock) ? i : -1;
        }
    }
    return -1;
}

void sb_TakePattern(clsEmrSetModel& model, int32_t idx, const typEmrPtn& want) {
    model.SetPtnBase(idx < kEmrBlock ? 0 : idx / kEmrBlock * kEmrBlock);
    model.SetCurIdx(idx);
    if (model.Work().EVOption > 1) {
        model.ShowPtnEv(idx);
        sb_PickId(model.PtnEvList(static_cast<int16_t>(idx / kEmrBlock)), want.EVNo,
                  [&](int32_t i) { return model.PickPtnEv(idx, i); });
    }
    sb_TakeMaps(model, idx, want);
}

void sb_TakePatterns(clsEmrSetModel& model, const std::map<int64_t, typTakeDiffs>& patterns,
                     const clsTakeSource& other) {
    if (patterns.empty() || model.RefusalOf(kEmrTabPatterns) >= 0) {
        return;
    }
    if (model.Work().TabIdx != kEmrTabPatterns) {
        model.SelectTab(kEmrTabPatterns);
    }
    for (const auto& [id, diffs] : patterns) {
        const int32_t idx = fn_ShownPattern(model, id);
        if (idx >= 0) {
            const typEmrPtn& now = model.Work().EmrPtn[static_cast<std::size_t>(idx)];
            sb_TakePattern(model, idx, gfn_TakenRecord(gfn_EmPtnDesc(), now, diffs, other));
        }
    }
}

}  // namespace

int16_t gfn_TakeEmergency(const typTakeDiffs& diffs, const clsTakeSource& other) {
    clsEmrSetModel model;
    if (model.Load(kEmrKzId) != 0) {
        return -2;
    }
    typTakeDiffs sequence;
    std::map<int64_t, typTakeDiffs> patterns;
    for (const typSettingDiff* diff : diffs) {
        if (diff->Table == "emr_tbl") {
            sequence.push_back(diff);
        } else {
            patterns[diff->Key.at(0)].push_back(diff);
        }
    }
    if (!model.HasSequence()) {
        sb_TakePatterns(model, patterns, other);
        return model.Save();
    }
    const typEmr want = gfn_TakenRecord(gfn_EmDesc(), model.Work().Emr[0], sequence, other);
    const bool open = model.RefusalOf(kEmrTabSequence) < 0;
    if (open) {
        sb_OpenPhase2(model, want.Phase1_Continue);
    }
    if (!sequence.empty()) {
        sb_TakeSequence(model, want);
    }
    sb_TakePatterns(model, patterns, other);
    if (open) {
        sb_ClosePhase2(model, want.Phase1_Continue);
    }
    return model.Save();
}
