// A second start of the built program while a copy runs: the running copy is the real main
// window in this process, holding the lock and listening as the program does; the second start
// is the built program, started with a project file, whose file the running copy opens once
// the user agrees to close the open project. A second start without a file brings the running
// window to the front, says that the program runs, and leaves the running copy's socket. A
// running copy that does not answer in time is told busy by the second start, and never acts
// later on the file; the copy started first is the one that runs, however slowly it reaches the
// screen; what stands under the socket's name is named by both copies.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "ProgramFixture.h"
#include "ProgramProcess.h"
#include "data/app/IniFile.h"
#include "data/db/DbGlobals.h"
#include "data/db/JournalPath.h"
#include "platform/MessagePresenter.h"
#include "platform/OwnFile.h"
#include "shell/IniSettings.h"
#include "shell/ProjectHandOver.h"
#include "shell/ShellGlobals.h"
#include "shell/SingleInstance.h"
#include "support/CrashedCopy.h"
#include "support/FileNewProject.h"
#include "support/ProcessWait.h"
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
        // Read-only, as the program opens it: a second start reads its words beside it, in the
        // settings' language.
        ASSERT_FALSE(gfn_IniWrite("System", "Language", "1", gfn_IniFilePath()));
        g_MasterDb.CloseDB();
        ASSERT_EQ(g_MasterDb.OpenDBReadOnly(Folder.File("Teron.mdb")), kTrue);
        Start();
        ASSERT_EQ(g_ProjectPath, Site);
        ASSERT_EQ(Lock.Acquire(Folder.Path()), enmInstanceLock::Taken);
        ASSERT_TRUE(HandOver.Listen(Folder.Path()));
        // As main.cpp passes them on.
        QObject::connect(
            &HandOver, &ProjectHandOver::FileHanded, Window.get(),
            [this](const QByteArray& file) { Window->OpenHandedFile(file.toStdString()); });
    }

    // The environment of a second start for this folder, its boxes recorded in second.txt.
    QProcessEnvironment SecondEnv() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(Folder.Path()));
        env.insert("TERON_TEST_RECORD", QString::fromStdString(Folder.File("second.txt")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // Starts the built program with args as a second start for this folder and runs this
    // copy's event loop until it has ended and done is true; its exit code.
    int SecondStart(const QStringList& args, const std::function<bool()>& done) {
        QProcess second;
        second.setProcessEnvironment(SecondEnv());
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
// nothing and leaves the open project; the latter is refused with its words, which ask nothing
// of a file dialog, since none is open.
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
            EXPECT_EQ(Presenter.Boxes[0].Text.find("Choose"), std::string::npos)
                << Presenter.Boxes[0].Text;
        }
        EXPECT_EQ(g_ProjectPath, Site);
    }
}

// The check made before the question is the open's while the file stays as it was; a handed
// file changed while the user reads the question is checked again once the user agrees, and
// refused as it is now, the open project staying.
TEST_F(HandOverRunTest, AHandedFileChangedDuringTheQuestionIsCheckedAgain) {
    struct ChangeAtQuestion : IMessagePresenter {
        int Show(const std::string& title, const std::string& text, int style) override {
            if (!Changed.empty()) {
                TempFolder::WriteAll(Changed, "a note");
                Changed.clear();
            }
            return Answering->Show(title, text, style);
        }
        void Beep() override {}
        std::string Changed;
        IMessagePresenter* Answering = nullptr;
    } change;
    change.Changed = Other;
    change.Answering = &Presenter;
    gsb_SetPresenter(&change);
    Presenter.Answers = {kResultYes};
    Window->OpenHandedFile(Other);
    const QDeadlineTimer deadline(10000);
    while (Presenter.Boxes.size() < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    gsb_SetPresenter(&Presenter);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[0].Text, Question());
    EXPECT_NE(Presenter.Boxes[1].Text.find(Other + " is not a project file of this program"),
              std::string::npos)
        << Presenter.Boxes[1].Text;
    EXPECT_EQ(g_ProjectPath, Site);
}

// A handed file left by a save that did not end, its journal beside it, is brought back to its
// state before that save only once the user agrees to open it: while the question waits, and
// after No, the file and its journal are byte for byte as they were.
TEST_F(HandOverRunTest, AHandedFileLeftByAnInterruptedSaveIsWrittenOnlyOnceTheUserAgrees) {
    const std::string crashed = gfn_CrashedCopy(Other);
    const std::string file = TempFolder::ReadAll(crashed);
    const std::string journal = TempFolder::ReadAll(crashed + "-journal");
    const std::string question =
        "The project " + Site + " is open.\rClose it and open the project file " + crashed + "?";
    for (const int answer : {kResultNo, kResultYes}) {
        Presenter.Boxes.clear();
        std::string fileAtQuestion;
        std::string journalAtQuestion;
        struct AtQuestion : IMessagePresenter {
            int Show(const std::string& title, const std::string& text, int style) override {
                Seen();
                return Answering->Show(title, text, style);
            }
            void Beep() override {}
            std::function<void()> Seen;
            IMessagePresenter* Answering = nullptr;
        } atQuestion;
        atQuestion.Seen = [&] {
            fileAtQuestion = TempFolder::ReadAll(crashed);
            journalAtQuestion = TempFolder::ReadAll(crashed + "-journal");
        };
        atQuestion.Answering = &Presenter;
        gsb_SetPresenter(&atQuestion);
        Presenter.Answers = {answer};
        Window->OpenHandedFile(crashed);
        const QDeadlineTimer deadline(10000);
        while (Presenter.Boxes.empty() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        gsb_SetPresenter(&Presenter);
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text, question);
        EXPECT_EQ(fileAtQuestion, file);
        EXPECT_EQ(journalAtQuestion, journal);
        if (answer == kResultNo) {
            EXPECT_EQ(TempFolder::ReadAll(crashed), file);
            EXPECT_EQ(TempFolder::ReadAll(crashed + "-journal"), journal);
            EXPECT_EQ(g_ProjectPath, Site);
        }
    }
    EXPECT_EQ(g_ProjectPath, crashed);
    // Opened, the file holds its state from before the interrupted save.
    std::unique_ptr<clsRecordSet> rs;
    EXPECT_EQ(g_ProjectDb.SelectDB(rs, "*", "sqlite_master", "", "name='spill'", ""), kDbNoRows);
    EXPECT_FALSE(gfn_HasHotJournal(crashed));
}

// A file whose name is not UTF-8 (Shift-JIS bytes from an old archive) is handed over and
// opened by the bytes the system gave, not by a name with U+FFFD in it.
TEST_F(HandOverRunTest, AFileNamedInBytesThatAreNotUtf8IsHandedAndOpened) {
    const std::string named = Folder.File("\x95\xFA\x91\x97.md2");  // 放送 in Shift-JIS
    fs::copy_file(Other, named);
    Presenter.Answers = {kResultYes};
    bool sent = false;
    std::thread second(
        [&] { sent = ProjectHandOver::Send(Folder.Path(), named).Result == enmHandOver::Taken; });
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
              "Teron\tThis System is starting already.\t" +
                  std::to_string(kStyleCritical + kStyleForeground) + "\n");
    EXPECT_EQ(gfn_OwnFileHolds(ProjectHandOver::SocketPath(Folder.Path())),
              enmOwnFileHolds::Socket);
    Presenter.Answers = {kResultYes};
    EXPECT_EQ(SecondStart({QString::fromStdString(Other)}, [&] { return g_ProjectPath == Other; }),
              0);
    EXPECT_EQ(Presenter.Boxes[0].Text, Question());
}

// A running copy busy with a long step answers nothing: its event loop does not run while the
// second start waits. The second start says that the copy is busy and that the file was not
// handed over, and ends; when the running copy comes to read the file later, its sender has
// gone, and it neither asks nor opens anything. A later hand-over is taken as before.
TEST_F(HandOverRunTest, ASecondStartWithoutAnAnswerSaysSoAndTheRunningCopyDropsItsFile) {
    QProcess second;
    QProcessEnvironment env = SecondEnv();
    env.insert("TERON_TEST_HANDOVER_MS", "300");
    second.setProcessEnvironment(env);
    second.start(TERON_PROGRAM, {QString::fromStdString(Other)});
    // This copy's event loop stands still until the second start has ended.
    ASSERT_TRUE(gfn_WaitForExit(second));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(TempFolder::ReadAll(Folder.File("second.txt")),
              "Teron\tThe program is running already and is busy: the project file " + Other +
                  " was not handed over to it.\\nOpen the file again once the program is free.\t" +
                  std::to_string(kStyleExclamation + kStyleForeground) + "\n");
    for (int turn = 0; turn < 30; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(10);
    }
    EXPECT_TRUE(Presenter.Boxes.empty()) << Presenter.Boxes.front().Text;
    EXPECT_EQ(g_ProjectPath, Site);

    fs::remove(Folder.File("second.txt"));
    Presenter.Answers = {kResultYes};
    EXPECT_EQ(SecondStart({QString::fromStdString(Other)}, [&] { return g_ProjectPath == Other; }),
              0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, Question());
}

// A program folder for a spawned run: the master database, the device pictures and English
// settings with a serial device that is not there.
void fn_MakeProgramFolder(const std::string& home) {
    fs::create_directories(home);
    fs::copy_file(TERON_BUILT_MASTERDB, home + "/Teron.mdb");
    gsb_CopyDevicePictures(home);
    TempFolder::WriteAll(home + "/Teron.ini",
                         "[System]\nLanguage=1\n[Comm]\nDevice=" + home + "/no-port\n");
}

// The boxes a spawned run recorded in record, those about the serial port left out.
std::vector<std::string> fn_BoxesBesidePort(const std::string& record) {
    std::vector<std::string> boxes;
    std::istringstream lines(TempFolder::ReadAll(record));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("InitMSComm") == std::string::npos) {
            boxes.push_back(line);
        }
    }
    return boxes;
}

// A screen that takes a connection and never answers it: a program started on it stays in its
// connection to the screen, as a program on a busy machine does for seconds.
class StuckScreen {
  public:
    StuckScreen() {
        // An abstract socket under the name a display's number gives, which the screen
        // library tries first; nothing is made in the file system.
        for (int n = 4000 + ::getpid() % 4000, tries = 0; tries < 100; ++n, ++tries) {
            m_Fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
            name.copy(address.sun_path + 1, sizeof(address.sun_path) - 2);
            const auto size =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
            if (::bind(m_Fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                ::listen(m_Fd, 4) == 0) {
                m_Display = n;
                return;
            }
            ::close(m_Fd);
            m_Fd = -1;
        }
    }
    ~StuckScreen() {
        for (int fd : {m_Client, m_Fd}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    StuckScreen(const StuckScreen&) = delete;
    StuckScreen& operator=(const StuckScreen&) = delete;

    QString Display() const { return ":" + QString::number(m_Display); }
    // True once a program has connected, within ms.
    bool Reached(int ms) {
        pollfd wait{m_Fd, POLLIN, 0};
        if (m_Fd < 0 || ::poll(&wait, 1, ms) != 1) {
            return false;
        }
        m_Client = ::accept(m_Fd, nullptr, nullptr);
        return m_Client >= 0;
    }

  private:
    int m_Fd = -1;
    int m_Client = -1;
    int m_Display = 0;
};

// Two fresh starts, the second with a file while the first is still reaching the screen (a
// busy machine, a screen and its window manager just started): the first one holds the lock
// from its first moment, so the second hands its file to it or says that it is busy, and never
// runs in its place, which would open the file there with no question at all.
TEST(HandOverStartTest, TheCopyStartedFirstRunsHoweverLateItReachesTheScreen) {
    TempFolder folder;
    const std::string home = folder.File("home");
    fn_MakeProgramFolder(home);
    const std::string other = folder.File("other.md2");
    gsb_WriteFileNewProject(other);
    StuckScreen screen;
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERON_HOME", QString::fromStdString(home));
    env.insert("TERON_TEST_RECORD", QString::fromStdString(folder.File("first.txt")));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", screen.Display());
    env.remove("WAYLAND_DISPLAY");
    first.setProcessEnvironment(env);
    first.start(TERON_PROGRAM, {});
    ASSERT_TRUE(screen.Reached(30000)) << "the first start never reached the screen";
    {
        SingleInstance probe;
        EXPECT_EQ(probe.Acquire(home), enmInstanceLock::Busy);
    }
    QProcessEnvironment secondEnv = QProcessEnvironment::systemEnvironment();
    secondEnv.insert("TERON_HOME", QString::fromStdString(home));
    secondEnv.insert("TERON_TEST_HANDOVER_MS", "300");
    EXPECT_EQ(gfn_RunProgramAt(TERON_PROGRAM, secondEnv, folder.File("second.txt"),
                               {QString::fromStdString(other)}),
              1);
    EXPECT_THAT(fn_BoxesBesidePort(folder.File("second.txt")),
                testing::ElementsAre(testing::HasSubstr(
                    "The program is running already and is busy: the project file " + other)));
    first.kill();
    first.waitForFinished(10000);
}

// Something other than a socket under the socket's name, or a settings folder whose path is too
// long for a socket's name: the running copy names it once and runs without taking files; a
// second start with a file says why it could not hand it over. What stands there stays.
TEST(HandOverSocketTest, WhatKeepsTheSocketFromBeingUsedIsNamedByBothCopies) {
    TempFolder folder;
    struct typCase {
        std::string Name;
        std::string Words;  // what stands there, in the running copy's box; empty: too long
        void (*Put)(const std::string& at);
    };
    const typCase cases[] = {
        {"folder", "a folder", [](const std::string& at) { fs::create_directory(at); }},
        {"pipe", "a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"file", "a file", [](const std::string& at) { TempFolder::WriteAll(at, "notes"); }},
        {"link", "a link to a missing file",
         [](const std::string& at) { fs::create_symlink(at + ".gone", at); }},
        {std::string(120, 'x'), "", [](const std::string&) {}},
    };
    std::vector<std::string> homes;
    for (const typCase& c : cases) {
        homes.push_back(folder.File(c.Name));
        fn_MakeProgramFolder(homes.back());
        c.Put(ProjectHandOver::SocketPath(homes.back()));
    }
    const std::vector<int> codes = gfn_RunPrograms(homes);
    const std::string other = folder.File("other.md2");
    gsb_WriteFileNewProject(other);
    for (size_t i = 0; i < homes.size(); ++i) {
        const typCase& c = cases[i];
        SCOPED_TRACE(c.Name.substr(0, 10));
        const std::string socket = ProjectHandOver::SocketPath(homes[i]);
        const std::string stood = fs::is_symlink(socket) ? fs::read_symlink(socket).string() : "";
        EXPECT_EQ(codes[i], 0);
        const std::string told =
            c.Words.empty() ? "Project files opened while the program runs cannot be handed over "
                              "to it through " +
                                  socket + ".\\nFile name too long"
                            : "Project files opened while the program runs cannot be handed over "
                              "to it: " +
                                  socket + " is " + c.Words + ", not a socket.";
        EXPECT_THAT(fn_BoxesBesidePort(homes[i] + "/messages.txt"),
                    testing::ElementsAre(testing::HasSubstr(told)));

        SingleInstance running;
        ASSERT_EQ(running.Acquire(homes[i]), enmInstanceLock::Taken);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(homes[i]));
        const std::string record = homes[i] + "/second.txt";
        EXPECT_EQ(gfn_RunProgramAt(TERON_PROGRAM, env, record, {QString::fromStdString(other)}), 1);
        const std::string why = c.Words.empty()
                                    ? "the name " + socket + " is too long for a socket."
                                    : socket + " is " + c.Words + ", not a socket.";
        EXPECT_THAT(fn_BoxesBesidePort(record),
                    testing::ElementsAre(
                        testing::HasSubstr("The program is running already, but the project file " +
                                           other + " could not be handed over to it: " + why)));
        if (!c.Words.empty()) {
            EXPECT_NE(gfn_OwnFileHolds(socket), enmOwnFileHolds::Socket);
            EXPECT_NE(gfn_OwnFileHolds(socket), enmOwnFileHolds::Nothing);
            EXPECT_EQ(fs::is_symlink(socket) ? fs::read_symlink(socket).string() : "", stood);
        }
    }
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
    EXPECT_EQ(ProjectHandOver::Send(folder.Path(), folder.File("site.md2")).Result,
              enmHandOver::NotASocket);
}

// A folder the socket cannot be made in is told by the system's own reason: a name in its path
// that is a file, a folder that is not there, a name one byte longer than Qt's local server takes
// (the system would take it). Qt's failure path removes the name again, which leaves its own
// reason ("no such file") behind.
TEST(ProjectHandOverTest, AFolderThatTakesNoSocketIsToldByItsOwnReason) {
    TempFolder folder;
    const std::string notes = folder.File("notes");
    TempFolder::WriteAll(notes, "notes");
    // Its socket's name takes all but the ending zero of what the system takes.
    const size_t room =
        sizeof(sockaddr_un::sun_path) - 1 - ProjectHandOver::SocketPath(folder.Path()).size();
    const std::string longest = folder.File(std::string(room - 1, 'd'));
    ASSERT_EQ(ProjectHandOver::SocketPath(longest).size(), sizeof(sockaddr_un::sun_path) - 1);
    fs::create_directory(longest);
    const std::pair<std::string, int> cases[] = {{notes, ENOTDIR},
                                                 {notes + "/sub", ENOTDIR},
                                                 {folder.File("gone"), ENOENT},
                                                 {longest, ENAMETOOLONG}};
    for (const auto& [in, error] : cases) {
        SCOPED_TRACE(in);
        ProjectHandOver handOver;
        EXPECT_FALSE(handOver.Listen(in));
        EXPECT_EQ(handOver.Fault().Error, error) << std::strerror(handOver.Fault().Error);
        EXPECT_EQ(handOver.Fault().Holds, enmOwnFileHolds::Nothing);
    }
}

}  // namespace
