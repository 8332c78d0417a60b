// The program holds its project whatever else it opens. A file dialog of the real main window
// reads the files it lists to show their type, and the system drops the record locks a
// process holds on a file once the process closes any descriptor of that file: after each
// dialog the program has was shown on the project's folder and cancelled, another process
// still cannot write the project, and a second copy of the program, started from another
// program folder, is refused with the message that says the file is in use.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "ProgramFixture.h"
#include "ProgramProcess.h"
#include "data/db/DbGlobals.h"
#include "log/qt/frmLog.h"
#include "shell/ShellGlobals.h"
#include "support/MasterFixture.h"
#include "support/ProcessWait.h"

namespace {

using ::testing::HasSubstr;

// Runs show, which shows a file dialog, and cancels the dialog once its list shows the type
// of the file at listed: the dialog has read the files it lists. False when no file dialog
// showed that type (the dialog is cancelled after 20 s).
bool fn_ShownAndCancelled(const std::string& listed, const std::function<void()>& show) {
    bool seen = false;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto* list = dialog != nullptr ? dialog->findChild<QFileSystemModel*>() : nullptr;
        if (list == nullptr) {
            return;
        }
        const QModelIndex file = list->index(QString::fromStdString(listed));
        seen = file.isValid() && !list->type(file).isEmpty();
        if (seen || since.elapsed() > 20000) {
            dialog->reject();
        }
    });
    poll.start(10);
    show();
    return seen;
}

// What another process says when it asks for the write lock of the file at path
// (sqlite3 FILE "BEGIN IMMEDIATE"); empty when it got it.
std::string fn_OtherWriter(const std::string& path) {
    QProcess cli;
    cli.start("sqlite3", {QString::fromStdString(path), "BEGIN IMMEDIATE; ROLLBACK;"});
    EXPECT_TRUE(gfn_WaitForExit(cli));
    return cli.exitCode() == 0 ? "" : cli.readAllStandardError().toStdString();
}

class ProjectHoldTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // A history-log record, so that the log window offers to save the log.
        gsb_ExecRaw(Project,
                    "INSERT INTO log_tbl VALUES (1, '20260301', '101010', 1, 1, 22, 4, 0, 0, "
                    "0, 0, 0, 0)");
        // What the save dialog of the log lists beside the project: text files only.
        TempFolder::WriteAll(Notes, "notes");
    }

    // Triggers a menu item of the main window.
    void Menu(enmMenu menu, int index) {
        QAction* item = Window->ItemAction(menu, index);
        ASSERT_TRUE(item->isEnabled()) << menu << "/" << index;
        item->trigger();
    }

    // Tools, History log: Save shows its file dialog; Esc then closes the log window.
    void SaveLog() {
        QTimer::singleShot(0, [] {
            if (auto* log = qobject_cast<frmLog*>(QApplication::activeModalWidget())) {
                QTest::mouseClick(log->cmdSave(), Qt::LeftButton);
                QTest::keyClick(log, Qt::Key_Escape);
            }
        });
        Menu(kMenuTool, 8);
    }

    // Runs a second copy of the program from a program folder of its own, with the project
    // as the one to reopen; gives the boxes it showed.
    std::string SecondCopy() {
        const std::string home = Folder.File("second");
        std::filesystem::create_directory(home);
        std::filesystem::copy_file(Folder.File("Teron.mdb"), home + "/Teron.mdb");
        gsb_CopyDevicePictures(home);
        TempFolder::WriteAll(home + "/Teron.ini",
                             "[System]\nLanguage=1\n[File]\nDataBase=" + Project +
                                 "\n[Comm]\nDevice=" + home + "/no-port\n");
        EXPECT_EQ(gfn_RunProgram(home, home + "/messages.txt"), 0);
        return TempFolder::ReadAll(home + "/messages.txt");
    }

    const std::string Project = Folder.File("site.md2");
    const std::string Notes = Folder.File("notes.txt");
};

TEST_F(ProjectHoldTest, NoFileDialogLetsAnotherProcessOrASecondCopyIntoTheProject) {
    Start();
    ASSERT_EQ(g_ProjectDb.FileName(), Project);
    ASSERT_THAT(fn_OtherWriter(Project), HasSubstr("database is locked"));

    // Each dialog, and the file whose type its list shows once it has read the files it lists.
    // The upload asks first, and shows its dialog on OK (the box's default).
    Presenter.Expect("uploaded into a new project file");
    const struct {
        const char* Name;
        std::function<void()> Show;
        std::string Listed;
    } dialogs[] = {
        {"File, Open", [&] { Menu(kMenuFile, 1); }, Project},
        {"File, Compare with file", [&] { Menu(kMenuFile, kFileCompare); }, Project},
        {"File, New", [&] { Menu(kMenuFile, 0); }, Project},
        {"Communication, Upload", [&] { Menu(kMenuComm, 4); }, Project},
        {"History log, Save", [&] { SaveLog(); }, Notes},
    };
    for (const auto& [name, show, listed] : dialogs) {
        EXPECT_TRUE(fn_ShownAndCancelled(listed, show)) << name;
        EXPECT_EQ(g_ProjectDb.FileName(), Project) << name;
        EXPECT_THAT(fn_OtherWriter(Project), HasSubstr("database is locked")) << name;
    }
    EXPECT_THAT(SecondCopy(), HasSubstr("The project file " + Project +
                                        " cannot be opened.\\nThe file is in use by another "
                                        "program or by another copy of this program."));
    EXPECT_EQ(g_ProjectPath, Project);
}

}  // namespace
