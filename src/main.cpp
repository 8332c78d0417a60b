#include <QApplication>
#include <QTimer>
#include <memory>

#include "diagram/view/DgmHost.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/QtMessagePresenter.h"
#include "print/engine/QtReportPresenters.h"
#include "shell/ShellMain.h"
#include "shell/TestHook.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMessagePresenter presenter;
    std::unique_ptr<IMessagePresenter> recorder = gfn_TestHookPresenter();
    gsb_SetPresenter(recorder ? recorder.get() : &presenter);
    // Reports go to the modal preview (or, for tests without a screen, to PDF files).
    gsb_InstallProgramReportPresenter();

    SingleInstance instance;
    if (Main(instance) == enmStartOutcome::End) {
        return 1;
    }
    // The diagram is the main window's central area: its host is in place before the window.
    DgmHost diagram;
    gsb_SetDiagramHost(&diagram);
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
    gsb_SetDiagramHost(nullptr);
    gsb_SetPresenter(nullptr);
    return result;
}
