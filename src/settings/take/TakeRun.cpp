#include "settings/take/TakeRun.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "data/compare/ProjectRows.h"
#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgressSink.h"
#include "settings/take/TakePlan.h"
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
    explicit clsTakeProgress(int32_t total) : m_Bar(gfn_ProgressSink()) {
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
        if (m_Bar != nullptr) {
            m_Bar->Update(1, kProgressOwner, kProgressCaption);
        }
    }
    void Start(int32_t, int16_t, int16_t, int16_t) override {}
    void Update(int32_t, int16_t, int16_t) override {}
    void End(int16_t) override {}

  private:
    IProgressSink* m_Bar;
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
        {{enmTakeWriter::Supervision},
         [](const typTakeDiffs&, const clsTakeSource& o) { return gfn_TakeSupervision(o); }},
        {{enmTakeWriter::Impedance},
         [](const typTakeDiffs&, const clsTakeSource& o) { return gfn_TakeImpedance(o); }},
        // It writes the system row too (the operation mode): after the windows above.
        {{enmTakeWriter::KzProps}, gfn_TakeKzProps},
        {{enmTakeWriter::SfProps}, gfn_TakeSfProps},
        // An RM's kind moves its priority into its group's band and an EV message's kind its
        // own, which the priority window then sets.
        {{enmTakeWriter::RmProps}, gfn_TakeRmProps},
        {{enmTakeWriter::EvMsgs}, gfn_TakeEvMsgs},
        {{enmTakeWriter::Priorities}, gfn_TakePriorities},
        {{enmTakeWriter::Patterns}, gfn_TakePatterns},
        {{enmTakeWriter::Emergency}, gfn_TakeEmergency},
        {{enmTakeWriter::SvFact}, gfn_TakeSvFact},
        // After the patterns: the inputs, the keys, the events, the weeks and the holidays name
        // patterns and day programs in use; the keys once their RM's kind stands.
        {{enmTakeWriter::CtrlInputs}, gfn_TakeControlInputs},
        {{enmTakeWriter::RmKeys}, gfn_TakeRmKeys},
        {{enmTakeWriter::Summer, enmTakeWriter::Timer}, gfn_TakeTimer},
        {{enmTakeWriter::KzVolume, enmTakeWriter::AmpVolume}, gfn_TakeVolumes},
        {{enmTakeWriter::KzEq, enmTakeWriter::AmpEq}, gfn_TakeEq},
    };
    return steps;
}

typTakeDiffs fn_DiffsOf(const std::vector<typSettingDiff>& taken, const typWriterStep& step) {
    typTakeDiffs diffs;
    for (const typSettingDiff& diff : taken) {
        const enmTakeWriter writer = gfn_TakeWriterOf(diff);
        for (const enmTakeWriter w : step.Writers) {
            if (w == writer) {
                diffs.push_back(&diff);
            }
        }
    }
    return diffs;
}

const DbValue* fn_Cell(clsProjectRows& rows, const typSettingDiff& diff,
                       const std::string& column) {
    const typRowSet& set = rows.Table(diff.Table);
    const std::vector<DbValue>* row = set.Find(diff.Key);
    const int at = set.Index(column);
    return row == nullptr || at < 0 ? nullptr : &(*row)[static_cast<size_t>(at)];
}

// Whether the project holds the other side's value in every column the difference stands for.
bool fn_Written(const typSettingDiff& diff, clsProjectRows& other, clsProjectRows& now) {
    for (const std::string& column : gfn_TakenColumns(diff)) {
        const DbValue* mine = fn_Cell(now, diff, column);
        const DbValue* theirs = fn_Cell(other, diff, column);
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

// What changed in the project beyond the taken settings.
std::vector<typSettingDiff> fn_Extra(const std::vector<typSettingDiff>& taken,
                                     clsProjectRows& before, clsProjectRows& now) {
    std::vector<typSettingDiff> extra;
    for (typSettingDiff& diff : gfn_CompareRows(before, now, gfn_SettingViews())) {
        const bool wanted = std::any_of(taken.begin(), taken.end(), [&](const auto& t) {
            return t.Table == diff.Table && t.Key == diff.Key && t.Column == diff.Column;
        });
        if (!wanted) {
            extra.push_back(std::move(diff));
        }
    }
    return extra;
}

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
    : m_Other(other), m_Project(project) {
    for (const typSettingDiff& diff : taken) {
        for (const std::string& column : gfn_TakenColumns(diff)) {
            m_Taken.emplace(diff.Table, diff.Key, column);
        }
    }
}

const DbValue& clsTakeSource::Cell(const char* table, const std::vector<int64_t>& key,
                                   const std::string& column) const {
    const bool taken = m_Taken.count(typCellRef(table, key, column)) != 0;
    const typRowSet& set = (taken ? m_Other : m_Project).Table(table);
    const std::vector<DbValue>* row = set.Find(key);
    const int at = set.Index(column);
    if (row == nullptr || at < 0) {
        // The plan takes only rows both sides hold, of the columns both files declare.
        throw std::logic_error(std::string("no cell ") + table + " " + column + " to take");
    }
    return (*row)[static_cast<size_t>(at)];
}

typTakeOutcome gfn_RunTake(const std::vector<typSettingDiff>& taken, clsProjectRows& other,
                           clsProjectRows& before, enmTakeExtra extra) {
    typTakeOutcome outcome;
    clsTakeBoxes boxes;
    const clsTakeSource source(other, before, taken);
    std::vector<std::pair<const typWriterStep*, typTakeDiffs>> steps;
    for (const typWriterStep& step : fn_Steps()) {
        if (typTakeDiffs diffs = fn_DiffsOf(taken, step); !diffs.empty()) {
            steps.emplace_back(&step, std::move(diffs));
        }
    }
    clsTakeProgress progress(static_cast<int32_t>(steps.size()) + 1);
    outcome.Result = gfn_CompoundEdit("gfn_RunTake", int16_t{-2}, [&]() -> int16_t {
        for (const auto& [step, diffs] : steps) {
            if (step->Run(diffs, source) != 0 || !boxes.Texts.empty()) {
                return -2;
            }
            progress.Step();
        }
        clsProjectRows now(g_ProjectDb.Handle());
        outcome.Unwritten = fn_Unwritten(taken, other, now);
        if (!outcome.Unwritten.empty()) {
            return int16_t{1};
        }
        outcome.Extra = fn_Extra(taken, before, now);
        const bool refused = extra == enmTakeExtra::Refuse && !outcome.Extra.empty();
        return refused ? int16_t{2} : int16_t{0};
    });
    outcome.Boxes = boxes.Texts;
    return outcome;
}
