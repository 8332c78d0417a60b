#include <QApplication>

#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/QtMessagePresenter.h"
#include "shell/ShellMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMessagePresenter presenter;
    gsb_SetPresenter(&presenter);

    SingleInstance instance;
    if (Main(instance) == enmStartOutcome::End) {
        return 1;
    }
    presenter.Show("Teron",
                   "The program's files are in order, but its main window is not there yet. "
                   "The program ends here.",
                   kStyleInformation);
    g_MasterDb.CloseDB();
    return 0;
}
