#include <QApplication>

#include "data/DbGlobals.h"
#include "data/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/QtMessagePresenter.h"
#include "shell/IniSettings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMessagePresenter presenter;
    gsb_SetPresenter(&presenter);

    IniFileLoad(gfn_IniFilePath());
    gsb_InitDspCtrlInf(g_DspCtrlInf);
    g_DbErrFlag = 1;
    g_SetMode = kModeConfig;

    const std::string master = gfn_ProgramFile("Teron.mdb");
    if (g_MasterDb.OpenDB(master) == kFalse) {
        presenter.Show("Teron", "The master text database " + master + " cannot be opened.",
                       kStyleCritical);
        return 1;
    }
    std::unique_ptr<clsRecordSet> rs;
    if (g_MasterDb.SelectDB(rs, "1", "CapFile", "", "", "") == kDbFailure) {
        presenter.Show("Teron", "This System File is too old to start this system.",
                       kStyleCritical);
        return 1;
    }

    presenter.Show("Teron",
                   "The program's files are in order, but its main window is not there yet. "
                   "The program ends here.",
                   kStyleInformation);
    g_MasterDb.CloseDB();
    return 0;
}
