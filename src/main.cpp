#include <QApplication>

#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/QtMessagePresenter.h"
#include "shell/IniSettings.h"
#include "shell/MasterDbStartup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMessagePresenter presenter;
    gsb_SetPresenter(&presenter);

    IniFileLoad(gfn_IniFilePath());
    gsb_InitDspCtrlInf(g_DspCtrlInf);
    g_DbErrFlag = 1;
    g_SetMode = kModeConfig;

    if (!gfn_OpenMasterDb(gfn_ProgramFile("Teron.mdb"))) {
        return 1;
    }

    presenter.Show("Teron",
                   "The program's files are in order, but its main window is not there yet. "
                   "The program ends here.",
                   kStyleInformation);
    g_MasterDb.CloseDB();
    return 0;
}
