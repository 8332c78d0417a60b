/*
 * Turns the system information dialog into the project properties form, with its own layout, unit
 * counts that follow the options, and a standard file copied from the project during the first
 * unit write. A count click passes the new count to sb_CtrlSFInf, has ShowCounts bring the option
 * buttons into line with m_Options, and marks the counts as changed. In a write, StageStandardFile
 * makes a temporary copy inside the transaction, and EndStandardFile puts it in place or deletes
 * it once the outcome is known.
 */
#include "shell/lifecycle/frmProperty.h"

#include <filesystem>

#include "data/app/CodeWords.h"
#include "data/app/Guard.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectCopy.h"
#include "data/tables/KzTables.h"
#include "data/tables/SfTables.h"
#include "platform/ProgramFolder.h"
#include "platform/RuntimeFault.h"
#include "platform/Twips.h"

namespace {

// The normal layout takes the KZ-count and KZ-type frames away.
constexpr int32_t kPropertyFramesHeight = 2280;
constexpr int16_t kPageOptions = 5;

// Gives the last row's id, not the number of rows, because the writer counts down through ids when
// it removes units: rows with ids 1 and 3 give 3. A row count of 0 or less gives 0.
int16_t LastId(int16_t rows, int32_t lastId) {
    return rows > 0 ? static_cast<int16_t>(lastId) : int16_t{0};
}

}  // namespace

std::string gfn_StandardFilePath() {
    return gfn_ProgramFile(enmProgramFiles::State, "TeronStrd.mdb");
}

frmProperty::frmProperty(QWidget* parent) : SystemInfDialog(parent) {
    setObjectName("frmProperty");
    KzCntOptions().Click = [this](int16_t i) { optKZCnt_Click(i); };
    KzTypeOptions().Click = [this](int16_t i) { optKZType_Click(i); };
    for (int page = 0; page < 4; ++page) {
        SfCntOptions(page).Click = [this, page](int16_t i) { optSFCnt_Click(page, i); };
    }
    // Comes last so that the click handlers are in place before the form loads.
    Form_Load();
}

void frmProperty::LayOut() {
    PlacePropertyButtons();
    for (int page = 0; page < 4; ++page) {
        for (int16_t i = kPageOptions; i < SfCntOptions(page).Count(); ++i) {
            SfCntOptions(page).Element(i)->hide();
        }
        QGroupBox* frame = SfCntFrame(page);
        frame->resize(frame->width(), gfn_TwipsToPixels(1575));
    }
    if (g_DspCtrlInf.g_NewForUpload == 1) {
        ApplyCompactLayout(2600);
        return;
    }
    // The buttons rise by the height of the frames taken away: 5160 - 2280 = 2880 twips.
    ApplyTabbedLayout(kPropertyFramesHeight, 5160 - kPropertyFramesHeight);
}

void frmProperty::WorkReset() {
    m_Options = {0, 0, 0, 0};
    m_Work.FirstUnitsAdded = [this] { return StageStandardFile(); };
    if (g_FirstUnitsAdded == 0) {
        return;
    }
    // The units an earlier showing wrote are replaced by the next write.
    std::vector<typKz> kz;
    std::vector<typSf> sf;
    const int16_t kzRows = gfn_KZSelectRs(0, kz);
    const int16_t sfRows = gfn_SFSelectRs(0, sf, 0);
    // A KZ count above 0 also makes the writer skip adding KZ unit 1 and calling the hook, so no
    // second standard file is staged.
    m_Work.WrittenKzCnt = LastId(kzRows, kz.empty() ? 0 : kz.back().KZId);
    m_Work.WrittenSfCnt = LastId(sfRows, sf.empty() ? 0 : sf.back().SFId);
}

void frmProperty::optKZType_Click(int16_t index) {
    gsb_Guard("optKZType_Click", [&] {
        // The two option groups lock each other: a type other than 0 disables the counts above
        // one, and in optKZCnt_Click a count above one disables types 1 and 2.
        for (int16_t i = 1; i < 4; ++i) {
            KzCntOptions().Element(i)->setEnabled(index == 0);
        }
        MarkChanged(m_Work.CntChanged);
    });
}

void frmProperty::optKZCnt_Click(int16_t index) {
    if (Busy()) {
        return;
    }
    gsb_Guard("optKZCnt_Click", [&] {
        for (int16_t i = 1; i < 3; ++i) {
            KzTypeOptions().Element(i)->setEnabled(index == 0);
        }
        sb_CtrlTabVisible(index);
        sb_CtrlSFInf(m_Work.Status, m_Options, 0, static_cast<int16_t>(index + 1));
        ShowCounts();
        MarkChanged(m_Work.CntChanged);
    });
}

void frmProperty::optSFCnt_Click(int page, int16_t index) {
    if (Busy()) {
        return;
    }
    gsb_Guard("optSFCnt_Click", [&] {
        sb_CtrlSFInf(m_Work.Status, m_Options, static_cast<int16_t>(page + 1),
                     static_cast<int16_t>(index + 1));
        ShowCounts();
        MarkChanged(m_Work.CntChanged);
    });
}

void frmProperty::ShowCounts() {
    const int16_t busy = m_Suppress;
    m_Suppress = kSettingOptions;
    for (int page = 0; page < 4; ++page) {
        const int16_t selected = m_Options[static_cast<size_t>(page)];
        if (selected >= 0 && !SfCntOptions(page).Value(selected)) {
            SfCntOptions(page).SetValue(selected);
        }
    }
    // The former value goes back, not 0, so a call made while options are already being set does
    // not end that state early.
    m_Suppress = busy;
}

void frmProperty::sb_CtrlTabVisible(int16_t index) {
    // Tab 0 is the system page and tab k belongs to KZ unit k. Adding runs upwards because addTab
    // appends, removing runs downwards so that the lower indexes stay valid. With two tabs and
    // index 2, tabs 2 and 3 are added; a later index 0 removes 3, then 2.
    for (int k = 2; k <= 4; ++k) {
        if (k <= index + 1 && Tabs()->count() < k + 1) {
            Tabs()->addTab(QString());
            Tabs()->setTabData(k, QString::fromStdString(KzNameBox(k - 1)->Text()));
        }
    }
    for (int k = 4; k >= 2; --k) {
        if (k > index + 1 && Tabs()->count() >= k + 1) {
            Tabs()->removeTab(k);
        }
    }
    FitUnitTabs();
}

void frmProperty::tabSystemInf_Click(int tab) {
    const int16_t busy = m_Suppress;
    m_Suppress = kSettingOptions;
    SystemInfDialog::tabSystemInf_Click(tab);
    SfCntFrame(0)->setVisible(KzTypeOptions().Value(0));
    m_Suppress = busy;
}

void frmProperty::sb_CtrlSFCntFraEnabled(int tab) {
    SystemInfDialog::sb_CtrlSFCntFraEnabled(tab);
    if (tab == 1) {
        KzCntFrame()->setEnabled(true);
        KzTypeFrame()->setEnabled(true);
    }
}

int16_t frmProperty::WriteWork(const typSystemInfInput& input) {
    m_Staged.clear();
    const int16_t result = SystemInfDialog::WriteWork(input);
    EndStandardFile(result == 0);
    return result;
}

int16_t frmProperty::StageStandardFile() {
    // Set before the copy starts, so that EndStandardFile also removes one that failed half-way.
    m_Staged = gfn_StandardFilePath() + ".part";
    return gfn_Guard("sb_CtrlUpdDB", int16_t{-2}, [&] {
        if (const std::string why = gfn_MakeProgramFolderWords(enmProgramFiles::State);
            !why.empty()) {
            throw RuntimeFault(kFaultFileIo, gfn_Words(enmWords::StandardFileCannotWrite,
                                                       {gfn_StandardFilePath(), why}));
        }
        std::filesystem::remove(m_Staged);
        return gfn_CopyOpenProject(g_ProjectDb, m_Staged) == 0 ? int16_t{0} : int16_t{-2};
    });
}

void frmProperty::EndStandardFile(bool written) {
    if (m_Staged.empty()) {
        return;
    }
    const std::string staged = m_Staged;
    m_Staged.clear();
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(staged, ignored);
        return;
    }
    // Set ahead of the rename, since the units are in the project whether or not the standard file
    // can be replaced.
    g_FirstUnitsAdded = -1;
    gsb_Guard("sb_CtrlUpdDB", [&] {
        namespace fs = std::filesystem;
        const std::string target = gfn_StandardFilePath();
        // A rename replaces the read-only file of an earlier project in one step.
        fs::rename(staged, target);
        fs::permissions(target,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    });
}
