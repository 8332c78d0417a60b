#pragma once
// The shell's test fixture: a program folder of its own holding the delivered master text
// database, opened in g_MasterDb; a recording presenter; a scripted file dialog; recording
// doubles of the diagram host, the unit link and the main window; and project files made
// through the program's own creator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PtyUnitRunner.h"
#include "comm/sim/SimKzUnit.h"
#include "data/model/ViewPorts.h"
#include "shell/DiagramHost.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "support/ModalAnswer.h"
#include "support/PrivatePty.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

// Answers each dialog from a queue (cancel when it is empty) and records every request.
class ScriptedFileDialog : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest& request) override;
    typFileDialogResult ShowSave(const typFileDialogRequest& request) override;
    // Queues the choice of a path; an empty path queues a cancel.
    void Choose(const std::string& path);
    std::deque<typFileDialogResult> Answers;
    std::vector<typFileDialogRequest> Requests;
};

// Records what the window is asked to do, and the file name shown in status panel 3.
class RecordingWindowUi : public IMainWindowUi, public IStatusBarView {
  public:
    void SetWaitCursor(bool wait) override { Wait = wait; }
    void SizeToStart() override { ++Sized; }
    void SetPanelText(int16_t panel, const std::string& text) override {
        if (panel == 3) {
            FileName = text;
        }
    }
    void CloseWindow() override { ++Closed; }
    bool Wait = false;
    int Sized = 0;
    int Closed = 0;
    std::string FileName = "(none)";
};

// The title host, counting redraws and zooms, with a navigator that can be switched on.
class RecordingHost : public TitleDiagramHost {
  public:
    void DspControls() override {
        ++Redraws;
        TitleDiagramHost::DspControls();
    }
    void CtrlZoom(int16_t step, bool useStep, float factor, bool adjustScroll) override {
        ++Zooms;
        TitleDiagramHost::CtrlZoom(step, useStep, factor, adjustScroll);
    }
    void SetNameEditEnabled(bool enabled) override { NameEdit = enabled; }
    void HideTitle() override { ++TitleHidden; }
    void SetScbStateH(int16_t s) override { Scroll.push_back(100 + s); }
    void SetScbStateV(int16_t s) override { Scroll.push_back(200 + s); }
    bool HasNavigator() const override {
        Navigable = true;
        return WithNavigator;
    }
    void ShowNavigator() override { NavigatorShown = true; }
    void UnloadNavigator() override { NavigatorShown = false; }
    bool UnloadWindow() override {
        g_RMCloseRefused = RefuseUnload ? 1 : 0;
        return !RefuseUnload;
    }
    int Redraws = 0;
    int Zooms = 0;
    int TitleHidden = 0;
    bool NameEdit = true;
    std::vector<int> Scroll;
    bool WithNavigator = false;
    mutable bool Navigable = false;
    bool NavigatorShown = false;
    bool RefuseUnload = false;
};

// A link that offers the kinds it is told to and records every operation it is asked for.
class RecordingLink : public IUnitLink {
  public:
    bool Supports(uint8_t kind) const override;
    void CtrlComm(uint8_t& kind, int32_t& unit) override;
    void EndComm(uint8_t& result, std::string& insert) override;
    void SetClockView(IUnitClockView* view) override { Clock = view; }
    void SetFirmwareView(IFirmwareView* view) override { Firmware = view; }
    std::vector<int> Kinds;    // offered
    std::vector<int> Started;  // kinds started, in order
    std::vector<std::pair<int, std::string>> Ended;
    // While True an operation other than kind 1 stays running (g_CommState 2) until ended.
    bool Hold = false;
    IUnitClockView* Clock = nullptr;
    IFirmwareView* Firmware = nullptr;
    // Whether the project database was open when each operation started.
    std::vector<bool> ProjectOpenAtStart;
};

// The message that opening a file shows once it brought the control lines of `units` ("SF
// unit 3") under KZ unit 1.
std::string gfn_SfLinesMovedText(const std::string& units, const std::string& path);

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A new current project file in the folder (closed), its system row naming systemName.
    std::string NewProject(const std::string& name, const std::string& systemName = "Site");
    // An older project file: a current one without the fields later versions added.
    std::string OlderProject(const std::string& name);
    // The texts of the boxes shown so far, and their count.
    BoxTexts Shown() const { return Presenter.Texts(); }
    // Registers a command that records its name in Ran.
    void Record(int16_t shellCommand, const std::string& name);
    // Acts on the next modal dialog of type T once it runs; a dialog an assertion of act
    // failed on is closed (support/ModalAnswer.h).
    template <class T>
    static void AnswerModal(std::function<void(T&)> act) {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                gsb_AnswerWindow(*d, act);
            }
        });
        timer->start();
    }
    // Gives the main window a serial device of its own: a pseudo-terminal named in the
    // program folder's Teron.ini, on which the simulated unit answers once Serve runs. Test
    // programs running side by side then never share, or wait for, a port of the machine.
    void UsePrivatePort();
    // Runs the simulated unit on the private port until the test ends.
    void Serve();
    // Stops the simulated unit and lets go of its line, as the end of the test does.
    void EndServing();
    std::unique_ptr<PtyUnitRunner> Port;
    std::unique_ptr<SimKzUnit> Unit;
    // A serial device of the test's own for a main window that opens its port at start (a
    // port of the machine may be held locked by another program).
    PrivatePty Pty;

    TempFolder Folder;
    RecordingPresenter Presenter;
    ScriptedFileDialog Dialog;
    RecordingWindowUi Ui;
    RecordingHost Host;
    RecordingLink Link;
    std::vector<std::string> Ran;

  private:
    std::thread m_PortThread;
};

// Runs the shell's RM key step for key 3 of RM 1 on KZ unit 1's slot 1, as the RM's property
// window runs it: the key function dialog opens modally.
void gsb_RunRmKeyStep();

// Asks for the window to be made the active one and waits (up to 5 s) until it is: what a
// test types goes to the focus widget of the active window. The offscreen window system
// activates a window shown or asked for only when its queued events are handled, and on it
// QTest::qWaitForWindowActive waits for no more than the window's exposure, so a test run on a
// busy machine could type into the window that was active before.
bool gfn_MakeActive(QWidget& window);

// Waits up to ms for the communication operation under way to end (the link idle, its
// communication dialog unloaded); fails saying where it stood when it did not.
::testing::AssertionResult gfn_CommEnds(int ms);
