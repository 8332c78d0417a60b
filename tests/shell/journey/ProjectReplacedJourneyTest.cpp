// The open project replaced or removed by another program while a setting dialog is open, as
// version control does (a new file renamed over the path) or a removal: the edit confirmed with
// OK reaches neither file; the user is told what happened and chooses to open the file now under
// the name (told first that the dialog's changes are then lost) or to save what the program
// holds under another name, which the dialog's changes then reach; a journal of the held file
// never stands beside the path once the program knows. The same is told once when the main
// window comes to the front.
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>

#include "../../ui/TypeKeys.h"
#include "JourneyTest.h"
#include "SampleProject.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/records/DspCtrlInf.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "platform/MessagePresenter.h"
#include "settings/cio/frmCoutSet.h"
#include "shell/CommandRegistry.h"
#include "support/MasterFixture.h"
#include "support/ProcessWait.h"
#include "support/ProjectQuery.h"

namespace {

namespace fs = std::filesystem;

// What another program does to the open project.
enum class enmLoss {
    RenamedOver,  // another project renamed over it (git checkout, pull, switch, stash, reset)
    Removed,
};

// What the program holds when the choices are made.
enum class enmOutcome {
    OpensTheOther,  // the file now under the name, read
    SavedAs,        // the held project under the name the save dialog gave, with the edit
    Kept,           // the held project, unwritten; the dialog closed without its changes
};

struct typLossCase {
    const char* Name;
    enmLoss Loss;
    std::vector<int> Answers;  // to the boxes, in order
    std::vector<int> Boxes;    // the messages of form 0 shown, in order
    enmOutcome Outcome;
};

void PrintTo(const typLossCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr int kReplaced = 203;
constexpr int kGone = 204;
constexpr int kChangesLost = 205;
constexpr int kSaveChanges = 99;

const typLossCase kLossCases[] = {
    {"OpenTheOther",
     enmLoss::RenamedOver,
     {kResultYes, kResultYes},
     {kReplaced, kChangesLost},
     enmOutcome::OpensTheOther},
    {"SaveReplacedAs", enmLoss::RenamedOver, {kResultNo}, {kReplaced}, enmOutcome::SavedAs},
    {"KeepReplaced",
     enmLoss::RenamedOver,
     {kResultCancel, kResultNo},
     {kReplaced, kSaveChanges},
     enmOutcome::Kept},
    {"KeepTheChangesRatherThanOpen",
     enmLoss::RenamedOver,
     {kResultYes, kResultNo, kResultNo},
     {kReplaced, kChangesLost, kSaveChanges},
     enmOutcome::Kept},
    {"SaveRemovedAs", enmLoss::Removed, {kResultYes}, {kGone}, enmOutcome::SavedAs},
    {"KeepRemoved",
     enmLoss::Removed,
     {kResultNo, kResultNo},
     {kGone, kSaveChanges},
     enmOutcome::Kept},
};

// Message 0/no with its insert, as the box shows it.
std::string fn_Msg(int no, const std::string& insert) {
    typMsgRec message;
    EXPECT_EQ(gfn_MsgCtrlSelectRs(0, static_cast<int16_t>(no), message), 0) << no;
    return gfn_ComposeMsg(message.Text, insert, "", "");
}

// Hands every box to the recorder, noting first whether a journal stands beside path.
struct JournalAtBox : IMessagePresenter {
    int Show(const std::string& title, const std::string& text, int style) override {
        Journals.push_back(fs::exists(Path + "-journal"));
        return Answering->Show(title, text, style);
    }
    void Beep() override {}
    std::string Path;
    IMessagePresenter* Answering = nullptr;
    std::vector<bool> Journals;
};

// The running program's helpers of these journeys.
class HeldProjectJourney : public JourneyTest {
  protected:
    // Opens the control output dialog of KZ unit 1; runs before on it, types name into the
    // first output's row and presses OK. A dialog still open then (its save did not stand) is
    // closed with Cancel.
    void RenameOutput(const QString& name, const std::function<void(frmCoutSet&)>& before) {
        bool seen = false;
        AnswerModal<frmCoutSet>([&](frmCoutSet& d) {
            seen = true;
            Title = d.windowTitle().toStdString();
            if (before) {
                before(d);
            }
            ASSERT_TRUE(gfn_MakeActive(d));
            gsb_TypeKeys(name);
            d.OkButton()->click();
            QApplication::processEvents();
            if (d.isVisible()) {
                d.CancelButton()->click();
            }
        });
        g_CurKzId = 1;
        gfn_Commands().Run(kCmdDialog, 0, gfn_KzCmdDlg(kKzCmdCout)->DlgId);
        QApplication::processEvents();
        EXPECT_TRUE(seen);
    }

    // How many outputs of the open project bear a name.
    static std::string Named(const std::string& name) {
        return gfn_ProjectText("SELECT count(*) FROM cout_tbl WHERE Name='" + name + "'");
    }

    // Runs the event loop until done, for at most 10 s.
    static bool Until(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return done();
    }

    // The main window comes to the front (the user is back from another program).
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(Window.get(), &activate);
        QApplication::processEvents();
    }

    std::string Title;  // the title of the control output dialog
};

class ProjectReplacedJourneyTest : public HeldProjectJourney {
  protected:
    void SetUp() override {
        HeldProjectJourney::SetUp();
        StartOnSample();
        Site = g_ProjectPath;
        // The first save leaves its emptied journal beside the file, as the lock keeps it.
        RenameOutput("First", {});
        ASSERT_EQ(Named("First"), "1");
        ASSERT_TRUE(fs::exists(Site + "-journal"));
        // Another project: this one under another system name, not open anywhere.
        fs::copy_file(Site, Other);
        gsb_ExecRaw(Other, "UPDATE system_tbl SET SystemName='Other site'");
        // The held file stays reachable under a second name, whatever happens to its path.
        ASSERT_EQ(link(Site.c_str(), Held.c_str()), 0);
        Boxes.Path = Site;
        Boxes.Answering = &Presenter;
        gsb_SetPresenter(&Boxes);
    }
    void TearDown() override {
        gsb_SetPresenter(&Presenter);
        HeldProjectJourney::TearDown();
    }

    void Lose(enmLoss loss) {
        if (loss == enmLoss::RenamedOver) {
            ASSERT_EQ(std::rename(Other.c_str(), Site.c_str()), 0);
        } else {
            ASSERT_TRUE(fs::remove(Site));
        }
    }

    std::string Site;
    const std::string Other = Folder.File("other.md2");
    const std::string Held = Folder.File("held-link.md2");
    const std::string Saved = Folder.File("saved.md2");
    JournalAtBox Boxes;
};

class ProjectLossJourneyTest : public ProjectReplacedJourneyTest,
                               public ::testing::WithParamInterface<typLossCase> {};

TEST_P(ProjectLossJourneyTest, AnEditReachesNeitherFileAndTheUserChooses) {
    const typLossCase& c = GetParam();
    const std::string heldBefore = TempFolder::ReadAll(Held);
    const std::string otherBefore = TempFolder::ReadAll(Other);
    Presenter.Answers.assign(c.Answers.begin(), c.Answers.end());
    Dialog.Choose(Saved);
    RenameOutput("Renamed", [&](frmCoutSet&) { Lose(c.Loss); });

    std::vector<std::string> expected;
    for (const int no : c.Boxes) {
        expected.push_back(fn_Msg(no, no == kChangesLost ? Title : no == kSaveChanges ? "" : Site));
    }
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Boxes.Journals, std::vector<bool>(expected.size(), false))
        << "a journal of the held file stood beside the path";
    switch (c.Outcome) {
        case enmOutcome::OpensTheOther:
            ASSERT_TRUE(Until([&] { return g_System.SystemName == "Other site"; }));
            EXPECT_EQ(g_ProjectDb.FileName(), Site);
            EXPECT_EQ(Named("Renamed"), "0");
            break;
        case enmOutcome::SavedAs:
            EXPECT_EQ(Dialog.Requests.back().Title, "Save project as");
            EXPECT_EQ(g_ProjectPath, Saved);
            EXPECT_EQ(g_ProjectDb.FileName(), Saved);
            EXPECT_EQ(Window->Panel(3)->text(), "saved.md2");
            EXPECT_EQ(Named("Renamed"), "1");
            EXPECT_EQ(gfn_ProjectText("SELECT SystemName FROM system_tbl"), g_System.SystemName);
            break;
        case enmOutcome::Kept:
            EXPECT_EQ(g_ProjectDb.FileName(), Site);
            EXPECT_TRUE(g_ProjectDb.PathLost());
            EXPECT_EQ(Named("Renamed"), "0");
            break;
    }
    // Told once: the main window coming to the front asks nothing more.
    Activate();
    EXPECT_EQ(Shown().size(), expected.size());
    EXPECT_FALSE(fs::exists(Saved) && c.Outcome != enmOutcome::SavedAs);
    g_ProjectDb.CloseDB();
    EXPECT_EQ(TempFolder::ReadAll(Held), heldBefore) << "the held file was written";
    if (c.Loss == enmLoss::RenamedOver) {
        EXPECT_EQ(TempFolder::ReadAll(Site), otherBefore) << "the file under the path was written";
    } else {
        EXPECT_FALSE(fs::exists(Site));
        EXPECT_FALSE(fs::exists(Site + "-journal"));
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, ProjectLossJourneyTest, ::testing::ValuesIn(kLossCases),
                         [](const ::testing::TestParamInfo<typLossCase>& p) {
                             return std::string(p.param.Name);
                         });

// With no dialog open, the user is told as the main window comes to the front (back from the
// terminal that ran the checkout), once. File, New, which closes the open project and opens it
// again by its path when no new project comes of it, asks again rather than open the file now
// under the path in its place.
TEST_F(ProjectReplacedJourneyTest, TheMainWindowComingToTheFrontTellsOnce) {
    const std::string otherBefore = TempFolder::ReadAll(Other);
    Lose(enmLoss::RenamedOver);
    Presenter.Answers = {kResultCancel};
    Activate();
    ASSERT_TRUE(Until([&] { return !Presenter.Boxes.empty(); }));
    EXPECT_EQ(Shown(), std::vector<std::string>{fn_Msg(kReplaced, Site)});
    Activate();
    QApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_FALSE(fs::exists(Site + "-journal"));

    Presenter.Answers = {kResultCancel};
    Window->ItemAction(kMenuFile, 0)->trigger();
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{fn_Msg(kReplaced, Site), fn_Msg(kReplaced, Site)}));
    EXPECT_TRUE(Dialog.Requests.empty()) << "File, New went on";
    EXPECT_TRUE(g_ProjectDb.PathLost());
    EXPECT_EQ(g_ProjectDb.FileName(), Site);
    EXPECT_EQ(TempFolder::ReadAll(Site), otherBefore);
}

// The lines of the git recipe the README gives under "Project files in version control", and
// those of the man page's example, each without its comment.
std::vector<std::string> fn_Recipe(const std::string& file, const std::string& after,
                                   const std::string& open, const std::string& close) {
    std::istringstream text(TempFolder::ReadAll(file));
    std::vector<std::string> lines;
    bool seen = false;
    bool inside = false;
    for (std::string line; std::getline(text, line);) {
        if (!seen) {
            seen = line == after;
        } else if (!inside) {
            inside = line == open;
        } else if (line == close) {
            break;
        } else {
            line = line.substr(0, line.find("  #"));
            for (size_t at; (at = line.find("\\-")) != std::string::npos;) {
                line.erase(at, 1);
            }
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
    }
    return lines;
}

class ProjectInGitJourneyTest : public HeldProjectJourney {
  protected:
    // Runs a command line in the repository, as a user's shell would, with the built program
    // first on the search path; its standard output, and its exit code in code.
    std::string Git(const std::string& line, int* code = nullptr) {
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const fs::path bin = fs::path(TERON_PROGRAM).parent_path();
        env.insert("PATH", QString::fromStdString(bin.string()) + ":" + env.value("PATH"));
        // No configuration of the machine's or the user's.
        env.insert("HOME", QString::fromStdString(Folder.Path()));
        env.insert("GIT_CONFIG_NOSYSTEM", "1");
        // The program started by git is the built one, beside its own master text database
        // (the test's program folder holds its copy open).
        env.remove("TERON_HOME");
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(QString::fromStdString(Repo));
        shell.start("sh", {"-c", QString::fromStdString(line)});
        EXPECT_TRUE(gfn_WaitForExit(shell)) << line;
        const int exit = shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
        if (code != nullptr) {
            *code = exit;
        } else {
            EXPECT_EQ(exit, 0) << line << "\n" << shell.readAllStandardError().toStdString();
        }
        return shell.readAllStandardOutput().toStdString();
    }

    const std::string Repo = Folder.File("repo");
    const std::string Site = Folder.File("repo/site.md2");
};

// The README's recipe in a real repository, on a project the program holds open: the man page
// gives the same; after edits in the program git sees the project alone, a commit made while
// it is open holds a whole project, the history reads as settings, and a checkout under the
// running program is told before anything is written.
TEST_F(ProjectInGitJourneyTest, TheReadmeRecipeKeepsTheProjectWholeAndAlone) {
    const std::string source = fs::path(TERON_SOURCE_DIR).parent_path().string();
    const std::vector<std::string> recipe =
        fn_Recipe(source + "/README.md", "### Project files in version control", "```sh", "```");
    ASSERT_GE(recipe.size(), 3U);
    EXPECT_EQ(fn_Recipe(source + "/desktop/Teron.1.in", ".SH EXAMPLES", ".nf", ".fi"), recipe);

    fs::create_directory(Repo);
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(Site, demo::enmSampleSize::Small, error)) << error;
    Git("git init -q && git config user.name Ann && git config user.email ann@example.com");
    for (const std::string& line : recipe) {
        Git(line);
    }
    Git("git add -A && git commit -qm 'The site as delivered'");

    g_ProjectPath = Site;
    Start();
    ASSERT_EQ(g_ProjectDb.FileName(), Site);
    RenameOutput("Renamed", {});
    ASSERT_EQ(Named("Renamed"), "1");
    // The journal the lock keeps stands beside the project, ignored.
    EXPECT_EQ(Git("git status --porcelain --ignored"), " M site.md2\n!! site.md2-journal\n");
    Git("git add -A && git commit -qm 'Output renamed'");
    EXPECT_EQ(Git("git show --name-only --format= HEAD"), "site.md2\n");

    // The commit holds the project whole, as the program's last save left it.
    Git("git show HEAD:site.md2 > ../committed.md2");
    int code = -1;
    const std::string checked = Git("Teron --check --language en ../committed.md2", &code);
    EXPECT_EQ(code, 0) << checked;
    EXPECT_NE(Git("git log -p -1").find("Renamed"), std::string::npos);
    EXPECT_NE(Git("git diff --stat HEAD~1 HEAD").find("Bin "), std::string::npos);

    // A checkout under the running program: told as the window comes to the front, and
    // neither file is written.
    Git("git checkout -q HEAD~1 -- site.md2");
    const std::string checkedOut = TempFolder::ReadAll(Site);
    Presenter.Answers = {kResultCancel};
    Activate();
    ASSERT_TRUE(Until([&] { return !Presenter.Boxes.empty(); }));
    EXPECT_EQ(Shown(), std::vector<std::string>{fn_Msg(kReplaced, Site)});
    // Asked again at the save; kept, the dialog closes without its changes.
    Presenter.Answers = {kResultCancel, kResultNo};
    RenameOutput("Again", {});
    EXPECT_EQ(Shown(), (std::vector<std::string>{fn_Msg(kReplaced, Site), fn_Msg(kReplaced, Site),
                                                 fn_Msg(kSaveChanges, "")}));
    EXPECT_EQ(TempFolder::ReadAll(Site), checkedOut);
    EXPECT_EQ(Git("git status --porcelain --ignored"), "M  site.md2\n");
}

}  // namespace
