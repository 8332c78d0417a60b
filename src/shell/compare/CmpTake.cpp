#include "shell/compare/CmpTake.h"

#include <algorithm>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/ProjectRows.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/TableFrame.h"
#include "platform/MessagePresenter.h"
#include "settings/take/TakeNeeds.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRun.h"
#include "settings/take/TakeUndo.h"
#include "shell/DiagramHost.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellGlobals.h"
#include "ui/common/PathsAndLists.h"
#include "ui/common/SaveGate.h"

namespace {

constexpr int16_t kMsgTakeRefused = 217;
constexpr int16_t kMsgTakeHere = 218;
constexpr int16_t kMsgTakeNoWindow = 219;
constexpr int16_t kMsgTakeFailed = 221;
constexpr int16_t kMsgTakeConfirm = 223;
constexpr int16_t kMsgTakeAlso = 224;
constexpr int16_t kMsgTakeNamesStay = 225;
constexpr int16_t kMsgTakeNamesOnly = 226;
constexpr int16_t kMsgUndoSavedSince = 227;
constexpr int16_t kMsgUndoFailed = 228;
constexpr int16_t kMsgAndMore = 229;
constexpr int16_t kMsgChangedSince = 230;
constexpr int16_t kMsgTakeNeeds = 231;
constexpr int16_t kMsgTakeNeedsLine = 232;
constexpr int16_t kMsgTakeNotWritten = 233;
// The icon of File, Open's refusals: exclamation.
constexpr int32_t kGateRefusalIcon = 2;
// A box lists this many lines at most, then how many more there are.
constexpr size_t kListedLines = 12;
// The line break of a box's text (gfn_ComposeMsg turns "//" into it).
constexpr char kBreak = '\r';

// The lines, at most kListedLines of them and then how many more, each on a line of its own.
std::string fn_Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < kListedLines; ++i) {
        text += kBreak + lines[i];
    }
    if (lines.size() > kListedLines) {
        text += kBreak + gfn_MsgText(0, kMsgAndMore, {std::to_string(lines.size() - kListedLines)});
    }
    return text;
}

// Shows message 0/msgNo (its icon and buttons) with the text text.
int fn_Show(int16_t msgNo, const std::string& text) {
    typMsgRec rec;
    gfn_MsgCtrlSelectRs(0, msgNo, rec);
    gfn_Presenter().Beep();
    return gfn_Presenter().Show(g_MsgTitle, text, gfn_MsgStyle(rec.Icon, rec.Buttons));
}

// The other file no longer passes the open's gate: its words, in File, Open's box.
void fn_ShowGateRefusal(std::string text) {
    for (char& c : text) {
        if (c == '\n') {
            c = kBreak;
        }
    }
    gfn_Presenter().Beep();
    gfn_Presenter().Show(g_MsgTitle, text, gfn_MsgStyle(kGateRefusalIcon, 0));
}

// The differences that cannot be taken, each with where the user can change it.
void fn_ShowRefused(const std::vector<typTakeRefusal>& refused) {
    std::vector<std::string> lines;
    for (const typTakeRefusal& r : refused) {
        const std::string line = gfn_DiffText(r.Diff);
        lines.push_back(r.NoWindow ? gfn_MsgText(0, kMsgTakeNoWindow, {line})
                                   : gfn_MsgText(0, kMsgTakeHere, {line, r.Diff.Window}));
    }
    fn_Show(kMsgTakeRefused,
            gfn_MsgText(0, kMsgTakeRefused, {gfn_GetFileName(g_ProjectPath)}) + fn_Listed(lines));
}

void fn_ShowFailed(const typTakeOutcome& outcome) {
    if (outcome.Result == 1) {
        std::vector<typTakeRefusal> unwritten;
        for (const typSettingDiff& diff : outcome.Unwritten) {
            unwritten.push_back({diff, false});
        }
        fn_ShowRefused(unwritten);
        return;
    }
    std::string why = fn_Listed(outcome.Boxes);
    if (!outcome.Failed.empty()) {
        why += kBreak + gfn_MsgText(0, kMsgTakeNotWritten, {outcome.Failed.front().Window}) +
               fn_Listed(gfn_DiffTexts(outcome.Failed));
    }
    gfn_DspMsg(0, kMsgTakeFailed, kTrue, gfn_GetFileName(g_ProjectPath), why, "");
}

// Asks before the take commits: how many settings, from where, and what else changes.
bool fn_Agreed(const typTakePlan& plan, const typTakeOutcome& outcome, const std::string& from) {
    std::string also;
    if (!outcome.Extra.empty()) {
        also += kBreak + std::string(1, kBreak) + gfn_MsgText(0, kMsgTakeAlso, {}) +
                fn_Listed(gfn_DiffTexts(outcome.Extra));
    }
    if (plan.Kept > 0) {
        also += kBreak + std::string(1, kBreak) +
                gfn_MsgText(0, kMsgTakeNamesStay, {std::to_string(plan.Kept)});
    }
    if (!also.empty()) {
        // The question stands apart from the lists before it.
        also += kBreak;
    }
    return gfn_DspMsg(0, kMsgTakeConfirm, kFalse, from, std::to_string(plan.Taken.size()), also) ==
           kResultYes;
}

// The differences ticked with those they cannot be taken without (gfn_TakeNeeds), once the
// user agrees to take those as well; false when the user does not (nothing is taken).
bool fn_WithNeeds(std::vector<typSettingDiff>& ticked, const std::vector<typSettingDiff>& listed,
                  clsProjectRows& project, clsProjectRows& other) {
    const std::vector<typTakeNeed> needs = gfn_TakeNeeds(ticked, listed, project, other);
    if (needs.empty()) {
        return true;
    }
    std::vector<std::string> lines;
    std::vector<typSettingDiff> more;
    for (const typTakeNeed& need : needs) {
        std::string needed;
        for (const typSettingDiff& diff : need.Needs) {
            needed += kBreak + std::string("    ") + gfn_DiffText(diff);
            if (std::none_of(more.begin(), more.end(), [&](const typSettingDiff& m) {
                    return m.Kind == diff.Kind && m.Table == diff.Table && m.Key == diff.Key &&
                           m.Column == diff.Column;
                })) {
                more.push_back(diff);
            }
        }
        lines.push_back(gfn_MsgText(0, kMsgTakeNeedsLine, {gfn_DiffText(need.Diff), needed}));
    }
    if (fn_Show(kMsgTakeNeeds, gfn_MsgText(0, kMsgTakeNeeds, {fn_Listed(lines)})) != kResultYes) {
        return false;
    }
    ticked.insert(ticked.end(), more.begin(), more.end());
    return true;
}

// The model and the diagram as the file now holds them: a take's models set the program's
// globals as they save, also when the take is rolled back.
void fn_ReadAgain() {
    int16_t read = kDbFailure;
    gsb_Guard("sb_CtrlTakeOver", [&] { read = gfn_ProjectModel().ReadData(); });
    if (read == kDbDone) {
        gsb_Guard("sb_CtrlTakeOver", [] { gfn_DiagramHost().DspControls(); });
    }
}

// The diagram built again from the file as a take's structure left it, inside the take: the
// windows' models look up units and zones in its lists.
void fn_DiagramAgain() {
    gfn_DiagramHost().DspControls();
}

// Whether the save gate lets the take write; end is what the window does when it does not.
bool fn_Gate(const std::string& window, enmCmpTakeEnd& end) {
    const enmSaveGate gate = gfn_SaveGate() ? gfn_SaveGate()(window) : enmSaveGate::Go;
    end = gate == enmSaveGate::Drop ? enmCmpTakeEnd::Closing : enmCmpTakeEnd::Nothing;
    return gate == enmSaveGate::Go;
}

}  // namespace

clsCmpTake::clsCmpTake(std::unique_ptr<ICmpOtherSide> side) : m_Side(std::move(side)) {}
clsCmpTake::~clsCmpTake() = default;

enmCmpTakeEnd clsCmpTake::Take(std::vector<typSettingDiff> ticked,
                               const std::vector<typSettingDiff>& listed,
                               const std::string& window) {
    enmCmpTakeEnd end = enmCmpTakeEnd::Nothing;
    if (ticked.empty() || !fn_Gate(window, end)) {
        return end;
    }
    if (!m_Side->AsCompared()) {
        gfn_DspMsg(0, kMsgChangedSince, kTrue, m_Side->Name(), "", "");
        return enmCmpTakeEnd::Changed;
    }
    // The copy the comparison read holds the values listed; without one the file, as compared
    // still, is read again through the gate.
    std::unique_ptr<clsProjectFileRead> read;
    sqlite3* otherDb = m_Side->ComparedCopy();
    if (otherDb == nullptr) {
        read = std::make_unique<clsProjectFileRead>(m_Side->RowsFile());
        if (read->Refused()) {
            fn_ShowGateRefusal(read->Reason());
            return enmCmpTakeEnd::Nothing;
        }
        otherDb = read->Handle();
    }
    clsProjectRows otherRows(otherDb);
    auto before = std::make_unique<clsProjectRows>(g_ProjectDb);
    gsb_ReadEveryTable(*before);
    if (!fn_WithNeeds(ticked, listed, *before, otherRows)) {
        return enmCmpTakeEnd::Nothing;
    }
    const typTakePlan plan = gfn_PlanTake(ticked, *before, otherRows);
    if (!plan.Refused.empty()) {
        fn_ShowRefused(plan.Refused);
        return enmCmpTakeEnd::Nothing;
    }
    if (plan.Taken.empty()) {
        gfn_DspMsg(0, kMsgTakeNamesOnly, kFalse, "", "", "");
        return enmCmpTakeEnd::Nothing;
    }
    bool committed = false;
    {
        clsTableTrans trans;
        const typTakeOutcome outcome =
            trans.Begun() ? gfn_RunTake(plan.Taken, otherRows, *before, fn_DiagramAgain,
                                        enmTakeExtra::Keep, m_Side->HoldsNames())
                          : typTakeOutcome{};
        if (outcome.Result != 0) {
            fn_ShowFailed(outcome);
        } else if (fn_Agreed(plan, outcome, m_Side->Name())) {
            committed = trans.Commit();
            if (!committed) {
                gfn_DspMsg(0, kMsgTakeFailed, kTrue, gfn_GetFileName(g_ProjectPath), "", "");
            }
        }
    }
    fn_ReadAgain();
    if (!committed) {
        return enmCmpTakeEnd::Nothing;
    }
    m_Before = std::move(before);
    m_After = gfn_FileStamp(g_ProjectPath);
    m_Taken = plan.Taken;
    return enmCmpTakeEnd::Written;
}

enmCmpTakeEnd clsCmpTake::Undo(const std::string& window) {
    if (!m_Before) {
        return enmCmpTakeEnd::Nothing;
    }
    if (!gfn_SameFileState(m_After, gfn_FileStamp(g_ProjectPath))) {
        // Saved since, from a window opened from the list: undoing would lose that save.
        gfn_DspMsg(0, kMsgUndoSavedSince, kTrue, gfn_GetFileName(g_ProjectPath), "", "");
        m_Before.reset();
        return enmCmpTakeEnd::Nothing;
    }
    enmCmpTakeEnd end = enmCmpTakeEnd::Nothing;
    if (!fn_Gate(window, end)) {
        return end;
    }
    clsProjectRows now(g_ProjectDb.Handle());
    const int16_t result = gfn_RestoreRows(*m_Before, now);
    fn_ReadAgain();
    if (result != 0) {
        gfn_DspMsg(0, kMsgUndoFailed, kTrue, g_ProjectDb.LastError(), "", "");
        return enmCmpTakeEnd::Nothing;
    }
    m_Before.reset();
    return enmCmpTakeEnd::Written;
}
