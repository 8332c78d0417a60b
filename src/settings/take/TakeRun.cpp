#include "settings/take/TakeRun.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>

#include "data/compare/ProjectRows.h"
#include "data/db/DbGlobals.h"
#include "data/model/BitRenumber.h"
#include "data/model/CompoundEdit.h"
#include "data/model/ReadData.h"
#include "data/tables/SvFactReach.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgressSink.h"
#include "settings/take/TakeFollow.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRefusals.h"
#include "settings/take/TakeWriters.h"

namespace {

// The status bar's progress while a take runs (its caption "Saving"): one step per window
// that writes, one for the file read back.
constexpr int16_t kProgressOwner = 2;
constexpr int16_t kProgressCaption = 0;

// The take's one progress job on the status bar, from its start to its end. The windows'
// models start jobs of their own as they save; while the take runs they are not shown, so
// that the bar does not start again for each window.
class clsTakeProgress : public IProgressSink {
  public:
    explicit clsTakeProgress(int32_t total) : m_Bar(gfn_ProgressSink()), m_Total(total) {
        if (m_Bar != nullptr) {
            m_Bar->Start(total, kProgressOwner, kProgressCaption, 1);
        }
        gsb_SetProgressSink(this);
    }
    ~clsTakeProgress() override {
        gsb_SetProgressSink(m_Bar);
        if (m_Bar != nullptr) {
            m_Bar->End(kProgressCaption);
        }
    }
    clsTakeProgress(const clsTakeProgress&) = delete;
    clsTakeProgress& operator=(const clsTakeProgress&) = delete;

    void Step() {
        // Rounds of structure may run more writers than were counted at the start: the bar
        // stays short of its end until the take's last step.
        if (m_Bar != nullptr && ++m_Done < m_Total) {
            m_Bar->Update(1, kProgressOwner, kProgressCaption);
        }
    }
    void Start(int32_t, int16_t, int16_t, int16_t) override {}
    void Update(int32_t, int16_t, int16_t) override {}
    void End(int16_t) override {}

  private:
    IProgressSink* m_Bar;
    int32_t m_Total;
    int32_t m_Done = 0;
};

// Keeps the text of every box a model shows during the take, answering as its default
// button would, and puts the presenter that was there back at its end.
class clsTakeBoxes : public IMessagePresenter {
  public:
    clsTakeBoxes() : m_Was(&gfn_Presenter()) { gsb_SetPresenter(this); }
    ~clsTakeBoxes() override { gsb_SetPresenter(m_Was); }
    clsTakeBoxes(const clsTakeBoxes&) = delete;
    clsTakeBoxes& operator=(const clsTakeBoxes&) = delete;

    int Show(const std::string& /*title*/, const std::string& text, int style) override {
        Texts.push_back(text);
        return gfn_DefaultButton(style);
    }
    void Beep() override {}

    std::vector<std::string> Texts;

  private:
    IMessagePresenter* m_Was;
};

// The writers in the order the windows depend on one another: the system row's three
// windows one after the other (each loads what the one before saved), then the units' rows,
// the SF units' first (the EQ window edits an amplifier's bands only while its EQ is on).
struct typWriterStep {
    std::vector<enmTakeWriter> Writers;
    std::function<int16_t(const typTakeDiffs&, const clsTakeSource&)> Run;
};

const std::vector<typWriterStep>& fn_Steps() {
    static const std::vector<typWriterStep> steps = {
        // The structure first: units, then their slots' modules and RMs. The rows they add
        // are then there for the writers of values. A KZ unit's options add and remove rows
        // (its EV messages) and write the system row's operation mode.
        {{enmTakeWriter::Units}, gfn_TakeUnits},
        {{enmTakeWriter::KzProps}, gfn_TakeKzProps},
        {{enmTakeWriter::KzSlots}, gfn_TakeKzSlots},
        {{enmTakeWriter::SfSlots}, gfn_TakeSfSlots},
        {{enmTakeWriter::Supervision},
         [](const typTakeDiffs&, const clsTakeSource& o) { return gfn_TakeSupervision(o); }},
        {{enmTakeWriter::Impedance},
         [](const typTakeDiffs&, const clsTakeSource& o) { return gfn_TakeImpedance(o); }},
        {{enmTakeWriter::SfProps}, gfn_TakeSfProps},
        // The sources' links, once the units and modules that give the zones and outputs stand.
        {{enmTakeWriter::Links}, gfn_TakeKzSlots},
        // An RM's kind moves its priority into its group's band and an EV message's kind its
        // own, which the priority window then sets.
        {{enmTakeWriter::RmProps}, gfn_TakeRmProps},
        {{enmTakeWriter::EvMsgs}, gfn_TakeEvMsgs},
        {{enmTakeWriter::Priorities}, gfn_TakePriorities},
        {{enmTakeWriter::Patterns}, gfn_TakePatterns},
        {{enmTakeWriter::Emergency}, gfn_TakeEmergency},
        // After the patterns: the inputs, the keys, the events, the weeks and the holidays name
        // patterns and day programs in use; the keys once their RM's kind stands. The
        // supervision factors between the inputs and the keys: a factor offers only the inputs
        // whose purpose is an external fault, and a key names a factor.
        {{enmTakeWriter::CtrlInputs}, gfn_TakeControlInputs},
        {{enmTakeWriter::SvFact}, gfn_TakeSvFact},
        {{enmTakeWriter::RmKeys}, gfn_TakeRmKeys},
        {{enmTakeWriter::Summer, enmTakeWriter::Timer}, gfn_TakeTimer},
        {{enmTakeWriter::KzVolume, enmTakeWriter::AmpVolume}, gfn_TakeVolumes},
        {{enmTakeWriter::KzEq, enmTakeWriter::AmpEq}, gfn_TakeEq},
    };
    return steps;
}

// The writer of each difference, found once: a step asks for its own among all of them.
std::vector<enmTakeWriter> fn_WritersOf(const std::vector<typSettingDiff>& taken) {
    std::vector<enmTakeWriter> writers;
    writers.reserve(taken.size());
    for (const typSettingDiff& diff : taken) {
        writers.push_back(gfn_TakeWriterOf(diff));
    }
    return writers;
}

// The differences of the step's writers, in the list's order.
typTakeDiffs fn_DiffsOf(const std::vector<typSettingDiff>& taken,
                        const std::vector<enmTakeWriter>& writers, const typWriterStep& step) {
    typTakeDiffs diffs;
    for (size_t i = 0; i < taken.size(); ++i) {
        if (std::find(step.Writers.begin(), step.Writers.end(), writers[i]) != step.Writers.end()) {
            diffs.push_back(&taken[i]);
        }
    }
    return diffs;
}

// Whether the project holds the other side's value in every column the difference stands for;
// for a row on one side only, whether the project now holds the row as the other side does.
bool fn_Written(const typSettingDiff& diff, clsProjectRows& other, clsProjectRows& now) {
    if (diff.Kind != typDiffKind::Changed) {
        return (now.Table(diff.Table).Find(diff.Key) != nullptr) == gfn_TakeAddsRow(diff);
    }
    for (const std::string& column : gfn_TakenColumns(diff)) {
        const DbValue* mine = gfn_TakeCell(now, diff, column);
        const DbValue* theirs = gfn_TakeCell(other, diff, column);
        if (mine == nullptr || theirs == nullptr || !mine->SameAs(*theirs)) {
            return false;
        }
    }
    return true;
}

// The taken differences the project does not hold as the other side does after the writers.
std::vector<typSettingDiff> fn_Unwritten(const std::vector<typSettingDiff>& taken,
                                         clsProjectRows& other, clsProjectRows& now) {
    std::vector<typSettingDiff> unwritten;
    for (const typSettingDiff& diff : taken) {
        if (!fn_Written(diff, other, now)) {
            unwritten.push_back(diff);
        }
    }
    return unwritten;
}

// Whether a name changed with the structure taken: items added or removed renumber those
// after them, and the models' upkeep renames the default names that follow the numbers ("Zone-5"
// becomes "Zone-6"; a name a user typed is never renamed). The rows' names are not taken, and
// the comparison afterwards still lists where they differ from the other side's.
bool fn_Renumbered(const typSettingDiff& diff, const clsTakeRows& rows) {
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    return !rows.Empty() && rule != nullptr && rule->Rule == enmTakeRule::Name;
}

// A default name that follows its row's place among the rows of its table (an RM's, once an RM
// was appended before it), given again by the upkeep of a structure edit that added or removed
// rows of that table, and now the other side's name of the row.
bool fn_NamedAsTheOther(const typSettingDiff& diff, clsProjectRows& other, clsProjectRows& before,
                        clsProjectRows& now) {
    const typTakeRule* rule = gfn_TakeRuleOf(diff.Table, diff.Column);
    if (rule == nullptr || rule->Rule != enmTakeRule::Name ||
        before.Table(diff.Table).Keys == now.Table(diff.Table).Keys) {
        return false;
    }
    const DbValue* mine = gfn_TakeCell(now, diff, diff.Column);
    const DbValue* theirs = gfn_TakeCell(other, diff, diff.Column);
    return mine != nullptr && theirs != nullptr && mine->SameAs(*theirs);
}

// What changed in the project beyond the taken settings, the rows the take added or removed as
// the other side holds them, and the names its upkeep renumbered with the structure.
std::vector<typSettingDiff> fn_Extra(const std::vector<typSettingDiff>& taken,
                                     const clsTakeRows& rows, clsProjectRows& before,
                                     clsProjectRows& now, clsProjectRows& other) {
    std::set<std::tuple<std::string, std::vector<int64_t>, std::string>> wanted;
    for (const typSettingDiff& t : taken) {
        wanted.emplace(t.Table, t.Key, t.Column);
    }
    std::vector<typSettingDiff> extra;
    for (typSettingDiff& diff : gfn_CompareRows(before, now, gfn_SettingViews())) {
        if (!rows.Within(diff.Table, diff.Key) && !fn_Renumbered(diff, rows) &&
            !fn_NamedAsTheOther(diff, other, before, now) &&
            wanted.count(std::make_tuple(diff.Table, diff.Key, diff.Column)) == 0) {
            extra.push_back(std::move(diff));
        }
    }
    return extra;
}

// How many writers the taken differences call for.
int32_t fn_StepsOf(const std::vector<typSettingDiff>& taken) {
    const std::vector<enmTakeWriter> writers = fn_WritersOf(taken);
    int32_t count = 0;
    for (const typWriterStep& step : fn_Steps()) {
        count += fn_DiffsOf(taken, writers, step).empty() ? 0 : 1;
    }
    return count;
}

// The maps taken while the two sides list different items: after the structure, a map's
// bits would name other items than the other side's. Such a take is refused by name; a map
// taken empty names no item on either side.
void fn_Unmapped(const std::vector<typSettingDiff>& all, clsProjectRows& now, clsProjectRows& other,
                 std::vector<typSettingDiff>& unwritten) {
    bool same = true;
    bool asked = false;
    for (const typSettingDiff& diff : all) {
        const typTakeRule* rule =
            diff.Kind == typDiffKind::Changed ? gfn_TakeRuleOf(diff.Table, diff.Column) : nullptr;
        if (rule == nullptr || !rule->Map || gfn_TakeMapEmpty(other, diff)) {
            continue;
        }
        if (!asked) {
            same = gfn_SameItemLists(now, other);
            asked = true;
        }
        if (!same && std::none_of(unwritten.begin(), unwritten.end(), [&](const auto& u) {
                return u.Table == diff.Table && u.Key == diff.Key && u.Column == diff.Column;
            })) {
            unwritten.push_back(diff);
        }
    }
}

// One take's run inside its transaction: the structure writers in rounds until the rows they
// add bring no more structure, then the writers of values, then the names of the rows added.
// The project's values the writers keep are read again after each round, so that what a
// structure edit renumbered is not put back.
class clsTakeRun {
  public:
    clsTakeRun(const std::vector<typSettingDiff>& taken, clsProjectRows& other,
               clsProjectRows& before, const std::function<void()>& listsAgain,
               const clsTakeBoxes& boxes, clsTakeProgress& progress)
        : m_All(taken),
          m_Other(other),
          m_Before(before),
          m_ListsAgain(listsAgain),
          m_Boxes(boxes),
          m_Progress(progress) {
        m_Source = std::make_unique<clsTakeSource>(other, before, m_All);
    }

    bool Structure() {
        std::vector<typSettingDiff> round = m_All;
        for (int n = 0; n < kRounds && !round.empty(); ++n) {
            if (!RunSteps(round, true)) {
                return false;
            }
            for (const typSettingDiff& diff : round) {
                if (gfn_StructureWriter(gfn_TakeWriterOf(diff))) {
                    m_Rows.Add(diff);
                }
            }
            // The model's tables and the unit and zone lists as the structure left them, for
            // the windows' models that look up units, slots, sources and zones in them (a
            // pattern of a KZ unit added again lists that unit's zones).
            if (gfn_ReadData() != 0) {
                return false;
            }
            m_ListsAgain();
            ReadAgain();
            m_Rows.Find(m_Before, *m_Now, m_Other);
            m_Names.clear();
            round = gfn_FollowDiffs(m_All, m_Rows, *m_Now, m_Other, m_Names);
            m_All.insert(m_All.end(), round.begin(), round.end());
            m_Source->Round(*m_Now, round);
            m_Source->TakeRows(m_Rows, m_Before);
        }
        return true;
    }
    bool Values() { return RunSteps(m_All, false); }
    // The names of the rows the take added, then of those it brought into use: the other
    // side's, where it holds the user's names.
    bool Names() {
        if (!m_Names.empty() && gfn_TakeNames(m_Names, *m_Source) != 0) {
            m_Failed = m_Names;
            return false;
        }
        ReadAgain();
        std::vector<typSettingDiff> inUse =
            gfn_NamesComingIntoUse(m_All, m_Before, *m_Now, m_Other);
        if (inUse.empty()) {
            return true;
        }
        const clsTakeSource names(m_Other, *m_Now, inUse);
        if (gfn_TakeNames(inUse, names) != 0) {
            m_Failed = inUse;
            return false;
        }
        m_All.insert(m_All.end(), inUse.begin(), inUse.end());
        return true;
    }

    const std::vector<typSettingDiff>& All() const { return m_All; }
    // The settings given to the window's model that refused the take.
    const std::vector<typSettingDiff>& Failed() const { return m_Failed; }
    const clsTakeRows& Rows() const { return m_Rows; }
    // The project as the take has left it so far: the tables its last edits wrote read again.
    clsProjectRows& ReadAgain() {
        m_Now = std::make_unique<clsProjectRows>(g_ProjectDb, m_Now ? m_Now.get() : &m_Before);
        return *m_Now;
    }

  private:
    // A KZ unit, its slot's module, the module's RMs: three rounds; one more finds nothing.
    static constexpr int kRounds = 6;

    bool RunSteps(const std::vector<typSettingDiff>& diffs, bool structure) {
        const std::vector<enmTakeWriter> writers = fn_WritersOf(diffs);
        for (const typWriterStep& step : fn_Steps()) {
            if (gfn_StructureWriter(step.Writers.front()) != structure) {
                continue;
            }
            const typTakeDiffs mine = fn_DiffsOf(diffs, writers, step);
            if (mine.empty()) {
                continue;
            }
            if (step.Run(mine, *m_Source) != 0 || !m_Boxes.Texts.empty()) {
                // A model that refused without a box says nothing of its own: the settings
                // it was given say where.
                for (const typSettingDiff* diff : mine) {
                    m_Failed.push_back(*diff);
                }
                return false;
            }
            m_Progress.Step();
        }
        return true;
    }

    std::vector<typSettingDiff> m_All;
    std::vector<typSettingDiff> m_Names;
    std::vector<typSettingDiff> m_Failed;
    clsProjectRows& m_Other;
    clsProjectRows& m_Before;
    const std::function<void()>& m_ListsAgain;
    const clsTakeBoxes& m_Boxes;
    clsTakeProgress& m_Progress;
    clsTakeRows m_Rows;
    std::unique_ptr<clsProjectRows> m_Now;
    std::unique_ptr<clsTakeSource> m_Source;
};

}  // namespace

int32_t clsTakeSource::Long(const char* table, const std::vector<int64_t>& key,
                            const std::string& column) const {
    return static_cast<int32_t>(Cell(table, key, column).AsLong());
}

std::string clsTakeSource::Text(const char* table, const std::vector<int64_t>& key,
                                const std::string& column) const {
    return Cell(table, key, column).AsTextOrEmpty();
}

clsTakeSource::clsTakeSource(clsProjectRows& other, clsProjectRows& project,
                             const std::vector<typSettingDiff>& taken)
    : m_Other(other), m_Project(&project) {
    Take(taken);
}

void clsTakeSource::Round(clsProjectRows& project, const std::vector<typSettingDiff>& more) {
    m_Project = &project;
    Take(more);
}

void clsTakeSource::Take(const std::vector<typSettingDiff>& taken) {
    for (const typSettingDiff& diff : taken) {
        if (diff.Kind != typDiffKind::Changed) {
            // A row the take adds is the other side's, every cell of it.
            if (gfn_TakeAddsRow(diff)) {
                m_WholeRows.emplace(diff.Table, diff.Key);
            }
            continue;
        }
        for (const std::string& column : gfn_TakenColumns(diff)) {
            m_Taken.emplace(diff.Table, diff.Key, column);
        }
    }
}

void clsTakeSource::TakeRows(const clsTakeRows& rows, clsProjectRows& before) {
    m_Rows = &rows;
    m_Before = &before;
}

const DbValue* clsTakeSource::Agreed(const char* table, const std::vector<int64_t>& key,
                                     const std::string& column) const {
    if (m_Before == nullptr) {
        return nullptr;
    }
    const typRowSet& was = m_Before->Table(table);
    const typRowSet& theirs = m_Other.Table(table);
    const std::vector<DbValue>* wasRow = was.Find(key);
    const std::vector<DbValue>* theirRow = theirs.Find(key);
    const int wasAt = was.Index(column);
    const int theirAt = theirs.Index(column);
    if (wasRow == nullptr || theirRow == nullptr || wasAt < 0 || theirAt < 0) {
        return nullptr;
    }
    const DbValue& agreed = (*theirRow)[static_cast<size_t>(theirAt)];
    return (*wasRow)[static_cast<size_t>(wasAt)].SameAs(agreed) ? &agreed : nullptr;
}

const DbValue& clsTakeSource::Cell(const char* table, const std::vector<int64_t>& key,
                                   const std::string& column) const {
    const bool taken = m_Taken.count(typCellRef(table, key, column)) != 0 ||
                       m_WholeRows.count(typRowRef(table, key)) != 0 ||
                       (m_Rows != nullptr && m_Rows->Added(table, key));
    if (!taken) {
        // A cell the structure changed on the way (a pattern emptied with the zones it lost)
        // where both files agreed: what they agreed on.
        if (const DbValue* agreed = Agreed(table, key, column)) {
            return *agreed;
        }
    }
    const typRowSet& set = (taken ? m_Other : *m_Project).Table(table);
    const std::vector<DbValue>* row = set.Find(key);
    const int at = set.Index(column);
    if (row == nullptr || at < 0) {
        // A writer asks only for rows the project holds or the take adds, of the columns
        // both files declare.
        throw std::logic_error(std::string("no cell ") + table + " " + column + " to take");
    }
    return (*row)[static_cast<size_t>(at)];
}

typTakeOutcome gfn_RunTake(const std::vector<typSettingDiff>& taken, clsProjectRows& other,
                           clsProjectRows& before, const std::function<void()>& listsAgain,
                           enmTakeExtra extra, bool rowNames) {
    typTakeOutcome outcome;
    clsTakeBoxes boxes;
    const bool structure = std::any_of(taken.begin(), taken.end(), [](const auto& diff) {
        return gfn_StructureWriter(gfn_TakeWriterOf(diff));
    });
    clsTakeProgress progress(fn_StepsOf(taken) + 1);
    // The supervision factors the windows' upkeep moves, read once for the whole take and
    // again only after a write other than the upkeep's own (SvFactReach.h).
    const clsSvFactReachScope reach;
    // The pattern tables the windows' map walks found without a map in use, not read again
    // by the next walk while no write reached them (BitRenumber.h).
    const clsMapWalkScope walks;
    outcome.Result = gfn_CompoundEdit("gfn_RunTake", int16_t{-2}, [&]() -> int16_t {
        clsTakeRun run(taken, other, before, listsAgain, boxes, progress);
        const auto failed = [&]() {
            if (boxes.Texts.empty()) {
                outcome.Failed =
                    gfn_RefusalsAsListed(run.Failed(), taken, before, run.ReadAgain(), other);
            }
            return int16_t{-2};
        };
        if ((structure && !run.Structure()) || !run.Values() || (rowNames && !run.Names())) {
            return failed();
        }
        clsProjectRows& now = run.ReadAgain();
        outcome.Unwritten = fn_Unwritten(run.All(), other, now);
        fn_Unmapped(run.All(), now, other, outcome.Unwritten);
        if (!outcome.Unwritten.empty()) {
            outcome.Unwritten = gfn_RefusalsAsListed(outcome.Unwritten, taken, before, now, other);
            return int16_t{1};
        }
        outcome.Extra = fn_Extra(run.All(), run.Rows(), before, now, other);
        const bool refused = extra == enmTakeExtra::Refuse && !outcome.Extra.empty();
        return refused ? int16_t{2} : int16_t{0};
    });
    outcome.Boxes = boxes.Texts;
    return outcome;
}
