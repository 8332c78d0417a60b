#pragma once
// The writers of a take over: each gives the open project the other side's values of the
// differences of one window family through that window's model, as a user would set them in
// the window (its setters, with their rules), and saves through the model's own save plan
// (nested in the take's transaction, TakeRun.h). A writer sets every column its model edits to
// the other side's value: those that do not differ stay as they are.
//
// A value a setter refuses (out of its list, a row the window does not offer) is left as the
// project has it; the take finds it by reading the file back and refuses the whole take.
// Each writer gives 0, or -2 when its model could not be loaded or saved (shown in a box).
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/compare/ProjectCompare.h"

class clsProjectRows;

using typTakeDiffs = std::vector<const typSettingDiff*>;

// The values a take gives each cell a writer sets: the other side's where a taken difference
// names the cell, the project's own (as the take found it) everywhere else. A writer sets
// every column its model edits to these, so that a setting not ticked keeps its value.
class clsTakeRows;

class clsTakeSource {
  public:
    clsTakeSource(clsProjectRows& other, clsProjectRows& project,
                  const std::vector<typSettingDiff>& taken);
    // After a round of structure: the project as the round left it, and the differences the
    // round brought taken as well.
    void Round(clsProjectRows& project, const std::vector<typSettingDiff>& more);
    // After a round of structure: every cell of a row the take added (rows.Added) is the
    // other side's as well, and a cell not taken where before and the other side agree is
    // what they agree on, whatever the structure did to it.
    void TakeRows(const clsTakeRows& rows, clsProjectRows& before);
    int32_t Long(const char* table, const std::vector<int64_t>& key,
                 const std::string& column) const;
    std::string Text(const char* table, const std::vector<int64_t>& key,
                     const std::string& column) const;

  private:
    using typCellRef = std::tuple<std::string, std::vector<int64_t>, std::string>;
    using typRowRef = std::pair<std::string, std::vector<int64_t>>;
    const DbValue& Cell(const char* table, const std::vector<int64_t>& key,
                        const std::string& column) const;
    void Take(const std::vector<typSettingDiff>& taken);
    clsProjectRows& m_Other;
    clsProjectRows* m_Project;
    std::set<typCellRef> m_Taken;
    std::set<typRowRef> m_WholeRows;
    const DbValue* Agreed(const char* table, const std::vector<int64_t>& key,
                          const std::string& column) const;
    const clsTakeRows* m_Rows = nullptr;
    clsProjectRows* m_Before = nullptr;
};

// The installation's structure (run before the writers of values, in rounds: TakeRun.cpp).
// KZ units appended after the last or removed from the end, and SF units likewise (kz_tbl and
// sf_tbl rows on one side only), as the diagram adds and deletes them, and the operating type
// (system_tbl RunType) with the units that go or come with it.
int16_t gfn_TakeUnits(const typTakeDiffs& diffs, const clsTakeSource& other);
// KZ slots' kinds and modules, their sources' BGM switches and links, RMs at a chain's end,
// RMs' devices and units with their keys.
int16_t gfn_TakeKzSlots(const typTakeDiffs& diffs, const clsTakeSource& other);
// SF slots' modules and station modules' zone counts.
int16_t gfn_TakeSfSlots(const typTakeDiffs& diffs, const clsTakeSource& other);

// The supervision window: battery check and standby-amplifier supervision.
int16_t gfn_TakeSupervision(const clsTakeSource& other);
// The impedance check window.
int16_t gfn_TakeImpedance(const clsTakeSource& other);
// The timer window: a KZ unit's timer events, week and holiday programs, and on unit 1 the
// summer time (system_tbl SmrTm* differences), one model per unit.
int16_t gfn_TakeTimer(const typTakeDiffs& diffs, const clsTakeSource& other);
// The KZ unit property window: the timer switch, the EV option and the system's operation
// mode, on unit 1 where the window offers it (kz_tbl TimerOption and EVOption, system_tbl
// RunMode differences).
int16_t gfn_TakeKzProps(const typTakeDiffs& diffs, const clsTakeSource& other);
// The SF property window: the standby amplifier's use, the amplifiers' EQ switch and output
// attenuator (sf_tbl SAmpUse, amp_tbl EQ and OutAtt differences).
int16_t gfn_TakeSfProps(const typTakeDiffs& diffs, const clsTakeSource& other);
// The initial volume window: the KZ units' sources and the amplifiers (kz_tbl and amp_tbl
// InitVol differences).
int16_t gfn_TakeVolumes(const typTakeDiffs& diffs, const clsTakeSource& other);
// The EQ window: KZ units' EQ slots and amplifiers (kzeq_tbl and amp_tbl bands and bypass).
int16_t gfn_TakeEq(const typTakeDiffs& diffs, const clsTakeSource& other);
// The pattern window: a KZ unit's patterns of every kind and its base patterns' zones
// (outptn_tbl, intptn_tbl, evptn_tbl, baseptn_tbl, basezone_tbl and volptn_tbl differences).
int16_t gfn_TakePatterns(const typTakeDiffs& diffs, const clsTakeSource& other);
// The RM property window: RMs' kinds, microphone checks and passwords (rm_tbl), and the
// mixing that follows the kinds (system_tbl Mixing).
int16_t gfn_TakeRmProps(const typTakeDiffs& diffs, const clsTakeSource& other);
// The EV message window: messages' kinds (evmsg_tbl), their names kept.
int16_t gfn_TakeEvMsgs(const typTakeDiffs& diffs, const clsTakeSource& other);
// The priority window: the sources' priorities and same-priority rules (pri_tbl).
int16_t gfn_TakePriorities(const typTakeDiffs& diffs, const clsTakeSource& other);
// The control input window: inputs' purposes and parameters (cin_tbl), their names kept.
int16_t gfn_TakeControlInputs(const typTakeDiffs& diffs, const clsTakeSource& other);
// The RM key function dialog: keys' functions and parameters (rmsw_tbl), their names kept.
int16_t gfn_TakeRmKeys(const typTakeDiffs& diffs, const clsTakeSource& other);
// The emergency window: the sequence's EV messages, phase 1's duration, outputs and AfterFM,
// the patterns' EV messages, zones and outputs (emr_tbl and emrptn_tbl differences).
int16_t gfn_TakeEmergency(const typTakeDiffs& diffs, const clsTakeSource& other);
// The supervision-factor window: the patterns' factor marks and control output (svfact_tbl).
int16_t gfn_TakeSvFact(const typTakeDiffs& diffs, const clsTakeSource& other);

// The names of rows the take added, as the other side names them (a file's; the unit's rows
// keep the names the program gives new rows): Name differences of those rows.
int16_t gfn_TakeNames(const std::vector<typSettingDiff>& names, const clsTakeSource& other);
