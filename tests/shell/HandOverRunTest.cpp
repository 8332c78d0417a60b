// A second start of the built program while a copy runs: the running copy is the real main
// window in this process, holding the lock and listening as the program does; the second start
// is the built program, started with a project file, whose file the running copy opens once
// the user agrees to close the open project. A second start without a file brings the running
// window to the front, says that the program runs, and leaves the running copy's socket.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <functional>
#include <thread>

#include "ProgramFixture.h"
#include "platform/MessagePresenter.h"
#include "platform/OwnFile.h"
#include "shell/ProjectHandOver.h"
#include "shell/ShellGlobals.h"
#include "shell/SingleInstance.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class HandOverRunTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Site = Folder.File("site.md2");
        Other = Folder.File("other.md2");
        fs::copy_file(Site, Other);
        Start();
        ASSERT_EQ(g_ProjectPath, Site);
        ASSERT_EQ(Lock.Acquire(Folder.Path()), enmInstanceLock::Taken);
        ASSERT_TRUE(HandOver.Listen(Folder.Path()));
        // As main.cpp passes them on.
        QObject::connect(
            &HandOver, &ProjectHandOver::FileHanded, Window.get(),
            [this](const QByteArray& file) { Window->OpenHandedFile(file.toStdString()); });
    }

    // Starts the built program with args as a second start for this folder and runs this
    // copy's event loop until it has ended and done is true; its exit code.
    int SecondStart(const QStringList& args, const std::function<bool()>& done) {
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(Folder.Path()));
        env.insert("TERON_TEST_RECORD", QString::fromStdString(Folder.File("second.txt")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.start(TERON_PROGRAM, args);
        Running = &second;
        const QDeadlineTimer deadline(30000);
        while (!(second.state() == QProcess::NotRunning && done()) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        Running = nullptr;
        EXPECT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
        EXPECT_TRUE(done()) << "the open project is " << g_ProjectPath;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    std::string Question() const {
        return "The project " + Site + " is open.\rClose it and open the project file " + Other +
               "?";
    }

    std::string Site;
    std::string Other;
    QProcess* Running = nullptr;  // the second start while it runs
    SingleInstance Lock;
    ProjectHandOver HandOver;
};

TEST_F(HandOverRunTest, TheRunningCopyOpensAHandedFileOnceTheUserAgrees) {
    // The question's default is No: a box answered by its default (Enter, a stray key) keeps
    // the open project.
    Presenter.Answers = {};
    EXPECT_EQ(
        SecondStart({QString::fromStdString(Other)}, [&] { return Presenter.Boxes.size() == 1; }),
        0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(gfn_DefaultButton(Presenter.Boxes[0].Style), kResultNo);
    EXPECT_EQ(g_ProjectPath, Site);
    Presenter.Boxes.clear();

    // No: the open project stays.
    Presenter.Answers = {kResultNo};
    EXPECT_EQ(
        SecondStart({QString::fromStdString(Other)}, [&] { return Presenter.Boxes.size() == 1; }),
        0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, Question());
    EXPECT_EQ(g_ProjectPath, Site);

    // Yes: the handed file is the open project.
    Presenter.Answers = {kResultYes};
    EXPECT_EQ(SecondStart({QString::fromStdString(Other)}, [&] { return g_ProjectPath == Other; }),
              0);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[1].Text, Question());
    EXPECT_FALSE(fs::exists(Folder.File("second.txt")));
}

// Only a file that may be a project asks: the open project handed again, or a file that is no
// project (a text file, a folder, a missing file, a file without a project's mark), asks
// nothing and leaves the open project; the latter is refused with its words.
TEST_F(HandOverRunTest, AHandedFileThatCannotBeOpenedOrIsOpenAlreadyAsksNothing) {
    TempFolder::WriteAll(Folder.File("notes.txt"), "a note");
    TempFolder::WriteAll(Folder.File("notes.md2"), "a note");
    fs::create_directory(Folder.File("folder.md2"));
    struct typCase {
        std::string File;
        std::string Said;  // part of the refusal; empty for none
    };
    const typCase cases[] = {
        {Site, ""},
        {Folder.File("notes.txt"), " is not a project file (*.md2, or an older *.mdb)"},
        {Folder.File("notes.md2"), " is not a project file of this program"},
        {Folder.File("gone.md2"), " does not exist."},
        {Folder.File("folder.md2"), "folder"},
    };
    for (const typCase& c : cases) {
        SCOPED_TRACE(c.File);
        Presenter.Boxes.clear();
        Presenter.Answers = {kResultYes};
        EXPECT_EQ(SecondStart({QString::fromStdString(c.File)},
                              [&] { return c.Said.empty() || !Presenter.Boxes.empty(); }),
                  0);
        if (c.Said.empty()) {
            // Whatever the second start needed, nothing came up here.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
            EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
        } else {
            ASSERT_EQ(Presenter.Boxes.size(), 1U);
            EXPECT_NE(Presenter.Boxes[0].Text.find(c.Said), std::string::npos)
                << Presenter.Boxes[0].Text;
        }
        EXPECT_EQ(g_ProjectPath, Site);
    }
}

// A file whose name is not UTF-8 (Shift-JIS bytes from an old archive) is handed over and
// opened by the bytes the system gave, not by a name with U+FFFD in it.
TEST_F(HandOverRunTest, AFileNamedInBytesThatAreNotUtf8IsHandedAndOpened) {
    const std::string named = Folder.File("\x95\xFA\x91\x97.md2");  // 放送 in Shift-JIS
    fs::copy_file(Other, named);
    Presenter.Answers = {kResultYes};
    bool sent = false;
    std::thread second([&] { sent = ProjectHandOver::Send(Folder.Path(), named); });
    const QDeadlineTimer deadline(30000);
    while (g_ProjectPath != named && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    second.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(g_ProjectPath, named);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("Close it and open the project file"),
              std::string::npos);
}

// The question is a modal box: while the user reads it, the second start has its answer and
// ends, and its connection closes. The running copy goes on whole when the user then agrees.
TEST_F(HandOverRunTest, TheQuestionWaitsForTheUserAfterTheSecondStartHasEnded) {
    struct ModalPresenter : IMessagePresenter {
        int Show(const std::string& title, const std::string& text, int style) override {
            const QDeadlineTimer deadline(30000);
            while (Second() != nullptr && Second()->state() != QProcess::NotRunning &&
                   !deadline.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            }
            // The user takes a moment more: the closed connection is seen by now.
            for (int turn = 0; turn < 20; ++turn) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            return Answering->Show(title, text, style);
        }
        void Beep() override {}
        std::function<QProcess*()> Second;
        IMessagePresenter* Answering = nullptr;
    } modal;
    modal.Second = [this] { return Running; };
    modal.Answering = &Presenter;
    gsb_SetPresenter(&modal);
    Presenter.Answers = {kResultYes};
    EXPECT_EQ(SecondStart({QString::fromStdString(Other)}, [&] { return g_ProjectPath == Other; }),
              0);
    gsb_SetPresenter(&Presenter);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, Question());
}

// A dialog open in the running copy holds the handed file until it closes.
TEST_F(HandOverRunTest, AHandedFileWaitsForTheOpenDialog) {
    Presenter.Answers = {kResultYes};
    QDialog dialog(Window.get());
    dialog.setModal(true);
    bool handed = false;
    QObject::connect(&HandOver, &ProjectHandOver::FileHanded, &dialog, [&] { handed = true; });
    dialog.show();
    EXPECT_EQ(SecondStart({QString::fromStdString(Other)}, [&] { return handed; }), 0);
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(g_ProjectPath, Site);
    dialog.close();
    const QDeadlineTimer deadline(10000);
    while (g_ProjectPath != Other && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(g_ProjectPath, Other);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, Question());
}

// Without a file the second start is refused as it always was; the running copy keeps its
// socket and still takes the file of a later start.
TEST_F(HandOverRunTest, ASecondStartWithoutAFileIsRefusedAndLeavesTheSocket) {
    // As main.cpp passes it on: the running window comes to the front.
    int front = 0;
    QObject::connect(&HandOver, &ProjectHandOver::FrontAsked, Window.get(), [&] {
        ++front;
        Window->ComeToFront();
    });
    EXPECT_EQ(SecondStart({}, [&] { return front == 1; }), 1);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(TempFolder::ReadAll(Folder.File("second.txt")),
              "Teron\tThis System is starting already.\t16\n");
    EXPECT_EQ(gfn_OwnFileHolds(ProjectHandOver::SocketPath(Folder.Path())),
              enmOwnFileHolds::Socket);
    Presenter.Answers = {kResultYes};
    EXPECT_EQ(SecondStart({QString::fromStdString(Other)}, [&] { return g_ProjectPath == Other; }),
              0);
    EXPECT_EQ(Presenter.Boxes[0].Text, Question());
}

// The socket's name is looked at before it is used: a socket a killed copy left is removed by
// the copy that holds the lock; anything else stays as it is, and no file can be handed.
TEST(ProjectHandOverTest, OnlyALeftSocketIsTakenOver) {
    TempFolder folder;
    const std::string path = ProjectHandOver::SocketPath(folder.Path());
    {
        // A socket bound and never listened on or removed, as a killed copy leaves one.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_EQ(gfn_OwnFileHolds(path), enmOwnFileHolds::Socket);
    {
        ProjectHandOver handOver;
        EXPECT_TRUE(handOver.Listen(folder.Path()));
    }
    fs::remove(path);
    TempFolder::WriteAll(path, "notes");
    ProjectHandOver handOver;
    EXPECT_FALSE(handOver.Listen(folder.Path()));
    EXPECT_EQ(TempFolder::ReadAll(path), "notes");
    EXPECT_FALSE(ProjectHandOver::Send(folder.Path(), folder.File("site.md2")));
}

}  // namespace
