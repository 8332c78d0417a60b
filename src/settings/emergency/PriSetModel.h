#pragma once
// The priority dialog without widgets: the priority rows of one KZ unit's sound sources
// (remote microphones, music sources, EV messages), sorted into four groups with a band of
// values each, the selection of a source, its moves and the same-priority rule, and the save.
//
// Sources that share a value carry one rule. A move keeps this: the moved source takes the
// rule found at its new value, and a source left alone at the old value falls back to rule 0.
// For example, on unit 1 with business sources A and B at 70 under rule 1:
//
//     Select(kPriDlgGym, A)   the up-down runs 95 (its minimum) to 64, value 70
//     MoveTo(71)              A at 71 with rule 0; B alone at 70: rule 0; both flagged
//     SetRule(1)              nothing: A shares its value with nobody
//
// Values outside a group's band are corrected when the dialog reads them, in memory only: a
// corrected row reaches the file only when it is written for another reason. The save writes
// the flagged rows in one transaction; only a committed save clears the flags.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "ui/common/GridRows.h"

// The groups of the dialog, in the order of its group buttons and pages.
enum enmPriDlgGroup : int16_t {
    kPriDlgEmrRm = 0,
    kPriDlgEmrEv = 1,
    kPriDlgGym = 2,
    kPriDlgBgm = 3
};

inline constexpr int16_t kPriDlgGroups = 4;

// The up-down control of the selected source: Min is the band's largest value, so that the
// up arrow lowers the value and raises the priority.
struct typPriUpDown {
    bool Enabled = false;
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Value = 0;
};

struct typPriSetWork {
    int32_t KZId = 0;
    int32_t EVOption = 0;
    std::string UnitName;
    std::vector<typRm> Rm;
    std::vector<typMusic> Music;
    std::vector<typEvMsg> EvMsg;
    std::vector<typPri> Pri;
    // Per group: button index to priority row index.
    std::array<std::vector<int32_t>, kPriDlgGroups> List;
    typChgFlags PriChg;  // one per priority row
    int16_t ShownGroup = -1;
    int16_t SelGroup = -1;
    int32_t SelBtn = -1;
    int32_t SelPriIdx = -1;
    // The rows at the selected source's value, the selected one included, in row order.
    std::vector<int32_t> SamePriList;
    // The priority rows were read when the dialog opened: without them nothing is changed.
    bool PriRead = true;
};

class clsPriSetModel {
  public:
    // Reads the unit's sources and priority rows and sorts them into the groups. A failed read
    // is reported and leaves its list empty; without priority rows nothing can be changed.
    void Load(int32_t KZId);

    const typPriSetWork& Work() const { return m_W; }
    bool Dirty() const { return m_Dirty; }
    bool Editable() const { return m_W.PriRead; }

    // The band of a group on the unit, smallest value first.
    std::array<int32_t, 2> Band(int16_t group) const;
    static bool Movable(int16_t group) { return group == kPriDlgEmrRm || group == kPriDlgGym; }
    // Whether the group's button can be used, and the group shown first (-1: none).
    bool GroupOffered(int16_t group) const;
    int16_t FirstGroup() const;
    // The value and rule of button k of a group.
    const typPri& PriOf(int16_t group, int32_t k) const;

    // Shows a group: nothing is selected.
    void ShowGroup(int16_t group);
    // Selects button k of a group. False for a button the group does not have.
    bool Select(int16_t group, int32_t k);
    typPriUpDown UpDown() const;
    // The same-priority frame: shown while the selected source shares its value; its rule
    // can be chosen only for a movable source.
    bool SameShown() const { return m_W.SamePriList.size() > 1; }
    int32_t SameRule() const;
    bool SameEnabled() const { return SameShown() && Movable(m_W.SelGroup); }

    // The rule for every source at the selected value. False when nothing changed.
    bool SetRule(int32_t rule);
    // Moves the selected movable source to value, kept inside the band. False when it is
    // already there or nothing movable is selected.
    bool MoveTo(int32_t value);

    typSavePlan PlanSave();
    // 0 after a commit (flags cleared), -2 with the file and the flags as they were.
    int16_t Save();

  private:
    // The four source groups, each list in button order with its values brought into the
    // group's band (the load's correction, which sets no change flag).
    void sb_SetOptEmrRM();
    void sb_SetOptEmrEV();
    void sb_SetOptGym();
    void sb_SetOptBGM();
    void AddSource(int16_t group, int32_t priIdx);
    bool EvTakesPart(const typEvMsg& m) const;
    void Correct(int16_t group);
    void RebuildSame();
    void Flag(int32_t priIdx);
    int32_t FindPri(int32_t slot, int32_t rm, int32_t ev) const;

    typPriSetWork m_W;
    bool m_Dirty = false;
};
