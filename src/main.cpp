#include <QApplication>

#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/QtMessagePresenter.h"
#include "shell/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMessagePresenter presenter;
    gsb_SetPresenter(&presenter);

    if (!gfn_StartUp()) {
        return 1;
    }

    presenter.Show("Teron",
                   "The program's files are in order, but its main window is not there yet. "
                   "The program ends here.",
                   kStyleInformation);
    g_MasterDb.CloseDB();
    return 0;
}
