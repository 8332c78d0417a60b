#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/PrivateTemp.h"
#include "platform/qt/AppFace.h"
#include "shell/CommandLine.h"
#include "shell/FileCommands.h"
#include "shell/ProgramWiring.h"
#include "shell/ProjectHandOver.h"
#include "shell/ShellMain.h"
#include "shell/TestHook.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

int main(int argc, char* argv[]) {
    // Read before the application exists: --help and --version need no screen.
    const typCommandLine line = gfn_ReadCommandLine(argc, argv);
    // A copy of the program that was killed left its private temporary folders behind, which
    // hold a project's settings: gone before this run makes its own.
    if (line.Action == enmCommandLine::Run || gfn_IsFileCommand(line.Action)) {
        gsb_RemoveDeadTempFolders();
    }
    // The commands on project files neither: no application object, no lock, no socket.
    if (gfn_IsFileCommand(line.Action)) {
        return gfn_RunFileCommand(line);
    }
    if (line.Action == enmCommandLine::Version) {
        return gfn_RunVersionCommand();
    }
    if (line.Action != enmCommandLine::Run) {
        return gfn_EndByCommandLine(line);
    }
    // The lock first, before the application connects to the screen: of two copies started one
    // after the other, the later one must never run in the first one's place (and open its
    // file there with no question) because the first one was slow to reach the screen.
    SingleInstance instance;
    const enmInstanceLock lock = gfn_TakeStartLock(instance);
    QApplication app(argc, argv);
    gsb_UseAppFace(app);
    ProgramWiring wiring;

    ProjectHandOver handOver;
    switch (Main(instance, lock, &handOver, line.File)) {
        case enmStartOutcome::Handed:
            return 0;
        case enmStartOutcome::End:
            return 1;
        case enmStartOutcome::ShowSplash:
            break;
    }
    std::unique_ptr<frmMain> mainWindow;
    // Files handed over before the main window is loaded wait for it.
    std::vector<std::string> handed;
    QObject::connect(&handOver, &ProjectHandOver::FrontAsked, [&] {
        if (mainWindow != nullptr && mainWindow->isVisible()) {
            mainWindow->ComeToFront();
        }
    });
    QObject::connect(&handOver, &ProjectHandOver::FileHanded, [&](const QByteArray& file) {
        if (mainWindow != nullptr && mainWindow->isVisible()) {
            mainWindow->OpenHandedFile(file.toStdString());
        } else {
            handed.push_back(file.toStdString());
        }
    });
    frmSplash splash([&] {
        mainWindow = std::make_unique<frmMain>();
        mainWindow->Controller().SetStartFile(line.File);
        mainWindow->Load();
        for (const std::string& file : handed) {
            mainWindow->OpenHandedFile(file);
        }
        handed.clear();
        if (gfn_TestHookOn()) {
            QTimer::singleShot(0, mainWindow.get(), [&] { mainWindow->close(); });
        }
    });
    splash.ShowStarted();
    const int result = app.exec();
    mainWindow.reset();
    return result;
}
