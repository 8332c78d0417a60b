#include <QApplication>
#include <QTimer>
#include <memory>

#include "platform/qt/AppFace.h"
#include "shell/ProgramWiring.h"
#include "shell/ShellMain.h"
#include "shell/TestHook.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    gsb_UseAppFace(app);
    ProgramWiring wiring;

    SingleInstance instance;
    if (Main(instance) == enmStartOutcome::End) {
        return 1;
    }
    std::unique_ptr<frmMain> mainWindow;
    frmSplash splash([&] {
        mainWindow = std::make_unique<frmMain>();
        mainWindow->Load();
        if (gfn_TestHookOn()) {
            QTimer::singleShot(0, mainWindow.get(), [&] { mainWindow->close(); });
        }
    });
    splash.ShowStarted();
    const int result = app.exec();
    mainWindow.reset();
    return result;
}
