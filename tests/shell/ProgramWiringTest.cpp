// The program's wiring as main.cpp and the main window install it: every port, host and hook
// that the core and the dialogs reach through has its production side, and the headers
// declare no hook that this test does not check.
#include <QTest>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ProgramFixture.h"
#include "checks/CheckDisplay.h"
#include "checks/CheckFrame.h"
#include "checks/CnfgChkModel.h"
#include "comm/CommUi.h"
#include "comm/qt/QtCommUi.h"
#include "data/model/ViewPorts.h"
#include "diagram/DgmControls.h"
#include "diagram/DgmNavigator.h"
#include "diagram/edit/EditUi.h"
#include "diagram/edit/RmWindows.h"
#include "log/LogViewer.h"
#include "platform/Clock.h"
#include "platform/ProgressSink.h"
#include "platform/qt/AppPrinter.h"
#include "platform/qt/PopupService.h"
#include "platform/qt/QtMessagePresenter.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "print/labels/LabelFont.h"
#include "shell/PopupSwitches.h"
#include "shell/ProjectModelSeam.h"
#include "shell/QtFileDialogService.h"
#include "shell/UnitLink.h"
#include "shell/UploadProjectHost.h"
#include "shell/lifecycle/CtrlNew.h"
#include "support/StrayBoxGuard.h"
#include "ui/common/GridPopup.h"
#include "ui/common/MainProgress.h"

namespace {

// The number of members of an aggregate: a member added to a hook struct changes it, so the
// check below has to learn the new member.
struct AnyMember {
    template <class T>
    operator T() const;
};
template <class T, class... Members>
constexpr size_t gfn_MemberCount() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; }) {
        return gfn_MemberCount<T, Members..., AnyMember>();
    } else {
        return sizeof...(Members);
    }
}

// Every hook the headers under src/ declare: setters that take an interface, a factory or a
// probe, installers, and the accessors that hand out a hook struct or service to fill in.
std::set<std::string> fn_DeclaredHooks() {
    const std::regex setter(R"(void (gsb_(Set|Install)\w+)\(([^)]*)\))");
    const std::regex hookParam(R"(^\s*(const\s+)?I[A-Z]\w*\s*\*|(Factory|Probe)\s+\w+\s*$)");
    const std::regex accessor(R"((^|\n)\s*[A-Za-z_]\w*\s*&\s*(gfn_\w+)\(\);)");
    std::set<std::string> hooks;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TERON_SOURCE_DIR)) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), setter), end; m != end; ++m) {
            const std::string params = (*m)[3];
            if ((*m)[2] == "Install" || std::regex_search(params, hookParam)) {
                hooks.insert((*m)[1]);
            }
        }
        for (std::sregex_iterator m(s.begin(), s.end(), accessor), end; m != end; ++m) {
            hooks.insert((*m)[2]);
        }
    }
    return hooks;
}

using ProgramWiringTest = ProgramFixture;

TEST_F(ProgramWiringTest, EveryPortHostAndHookHasItsProductionSideInstalled) {
    Start();
    EXPECT_NE(dynamic_cast<QtMessagePresenter*>(Installed), nullptr) << "gsb_SetPresenter";
    // The program keeps the console as the fallback presenter, so the test programs' guard is
    // still the one there.
    gsb_SetPresenter(nullptr);
    EXPECT_EQ(&gfn_Presenter(), gfn_StrayBoxGuard()) << "gsb_SetFallbackPresenter";
    gsb_SetPresenter(&Presenter);
    EXPECT_NE(dynamic_cast<PreviewReportPresenter*>(gfn_ReportPresenter()), nullptr)
        << "gsb_SetReportPresenter / gsb_InstallProgramReportPresenter";
    EXPECT_EQ(&gfn_DiagramHost(), &Wiring->Diagram()) << "gsb_SetDiagramHost";
    EXPECT_NE(gfn_DiagramView(), nullptr) << "gsb_SetDiagramView / gsb_InstallDiagramViewPort";
    EXPECT_EQ(gfn_StatusBarView(), static_cast<IStatusBarView*>(Window.get()))
        << "gsb_SetStatusBarView";
    EXPECT_NE(dynamic_cast<clsMainProgress*>(gfn_ProgressSink()), nullptr) << "gsb_SetProgressSink";
    EXPECT_NE(dynamic_cast<QtFileDialogService*>(gfn_InstalledFileDialog()), nullptr)
        << "gsb_SetFileDialog";
    EXPECT_NE(dynamic_cast<SequencerLink*>(&gfn_UnitLink()), nullptr) << "gsb_SetUnitLink";
    EXPECT_NE(gfn_DriverLink().Port(), nullptr) << "the driver link's serial port";
    EXPECT_TRUE(gfn_RmWindowsReady()) << "gsb_SetRmWindowFactory";
    EXPECT_NE(gfn_GridMenuItems(), nullptr) << "gsb_SetGridMenuItems";
    // The diagram window measures its texts with the screen's fonts.
    EXPECT_EQ(dynamic_cast<const FixedTextMeasure*>(&gfn_DgmTextMeasure()), nullptr)
        << "gsb_SetDgmTextMeasure";
    // Services whose production side is the one in place until a test replaces it.
    EXPECT_NE(dynamic_cast<QtPopupService*>(&gfn_PopupService()), nullptr) << "gsb_SetPopupService";
    EXPECT_NE(dynamic_cast<const SystemClock*>(&gfn_Clock()), nullptr) << "gsb_SetClock";
    EXPECT_EQ(gfn_InstalledPrinterList(), nullptr) << "gsb_SetPrinterList: the system's";
    EXPECT_FALSE(gfn_LabelHeightProbed()) << "gsb_SetLabelHeightProbe: the font's metrics";

    // The hook structs, member by member.
    const typCommUi& comm = gfn_CommUi();
    static_assert(gfn_MemberCount<typCommUi>() == 6, "check the new member of typCommUi here");
    EXPECT_NE(comm.Dialog, nullptr);
    EXPECT_NE(comm.Bar, nullptr);
    EXPECT_NE(comm.Answers, nullptr);
    EXPECT_NE(comm.Deferred, nullptr);
    EXPECT_NE(dynamic_cast<UploadProjectHost*>(comm.Project), nullptr) << "SetProjectHost";
    {
        // The check display takes its place while a check dialog is open.
        CnfgChkModel check;
        EXPECT_EQ(comm.Checks, &gfn_CheckDisplay());
    }
    const typBgmUpkeep& bgm = gfn_BgmUpkeep();
    static_assert(gfn_MemberCount<typBgmUpkeep>() == 3, "check the new member here");
    EXPECT_TRUE(bgm.UpdReldatMusic && bgm.UpdPri);
    EXPECT_GT(bgm.ReldatSteps, 0);
    const typEditUi& edit = gfn_EditUi();
    static_assert(gfn_MemberCount<typEditUi>() == 5, "check the new member here");
    EXPECT_TRUE(edit.Hourglass && edit.Popup && edit.Refresh && edit.FocusCanvas &&
                edit.EnableWindow);
    const typProjectModelSeam& model = gfn_ProjectModel();
    static_assert(gfn_MemberCount<typProjectModelSeam>() == 2, "check the new member here");
    EXPECT_TRUE(model.ReadData && model.Texts);
    const typNewProjectSeam& made = gfn_NewProjectSeam();
    static_assert(gfn_MemberCount<typNewProjectSeam>() == 2, "check the new member here");
    EXPECT_TRUE(made.ShowSystemInf && made.SetWait);
    const typCheckEnv& checks = gfn_CheckEnv();
    static_assert(gfn_MemberCount<typCheckEnv>() == 2, "check the new member here");
    EXPECT_TRUE(checks.Timers && checks.Hourglass);
    EXPECT_TRUE(static_cast<bool>(gfn_PrintLogSeam())) << "the log report";

    // The navigator window shows itself to the diagram while it is open.
    Window->ItemAction(kMenuDisp, 2)->trigger();
    EXPECT_NE(gfn_DgmNavigatorView(), nullptr) << "gsb_SetDgmNavigatorView";
    Window->ItemAction(kMenuDisp, 2)->trigger();
    for (const auto& box : Presenter.Boxes) {
        ADD_FAILURE() << "unexpected box: " << box.Text;
    }
}

TEST_F(ProgramWiringTest, TheHeadersDeclareNoHookThatIsNotChecked) {
    // Checked above; the last four are no hooks: the printer's settings, the display that
    // the check dialogs install as a member of typCommUi, the commands' registry that the
    // main window fills, and the record of an upload's new file and the project before it.
    const std::set<std::string> known = {"gsb_SetPresenter",
                                         "gsb_SetFallbackPresenter",
                                         "gsb_SetReportPresenter",
                                         "gsb_InstallProgramReportPresenter",
                                         "gsb_SetDiagramHost",
                                         "gsb_SetDiagramView",
                                         "gsb_InstallDiagramViewPort",
                                         "gsb_SetStatusBarView",
                                         "gsb_SetProgressSink",
                                         "gsb_SetFileDialog",
                                         "gsb_SetUnitLink",
                                         "gsb_SetRmWindowFactory",
                                         "gsb_SetGridMenuItems",
                                         "gsb_SetDgmTextMeasure",
                                         "gsb_SetPopupService",
                                         "gsb_SetClock",
                                         "gsb_SetPrinterList",
                                         "gsb_SetLabelHeightProbe",
                                         "gsb_SetDgmNavigatorView",
                                         "gsb_InstallBgmUpkeep",
                                         "gsb_InstallQtCheckEnv",
                                         "gfn_Presenter",
                                         "gfn_DiagramHost",
                                         "gfn_FileDialog",
                                         "gfn_UnitLink",
                                         "gfn_DriverLink",
                                         "gfn_PopupService",
                                         "gfn_CommUi",
                                         "gfn_BgmUpkeep",
                                         "gfn_EditUi",
                                         "gfn_ProjectModel",
                                         "gfn_NewProjectSeam",
                                         "gfn_CheckEnv",
                                         "gfn_PrintLogSeam",
                                         "gfn_AppPrinter",
                                         "gfn_CheckDisplay",
                                         "gfn_Commands",
                                         "gfn_UploadNewFile"};
    const std::set<std::string> declared = fn_DeclaredHooks();
    for (const std::string& name : declared) {
        EXPECT_TRUE(known.count(name)) << name << ": a new hook; check its production side";
    }
    for (const std::string& name : known) {
        EXPECT_TRUE(declared.count(name)) << name << " is declared no more";
    }
}

}  // namespace
