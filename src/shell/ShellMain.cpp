#include "shell/ShellMain.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/ProgramFolder.h"
#include "shell/ProjectHandOver.h"
#include "shell/ShellGlobals.h"
#include "shell/Startup.h"
#include "shell/UnitLink.h"

enmStartOutcome Main(SingleInstance& instance, ProjectHandOver* handOver, const std::string& file) {
    return gfn_Guard("Main", enmStartOutcome::End, [&] {
        // A settings folder that cannot be made is named by the first save of the settings; the
        // lock then is not taken, and the program starts all the same.
        gfn_MakeProgramFolder(enmProgramFiles::Settings);
        const std::string folder = gfn_ProgramFolder(enmProgramFiles::Settings);
        switch (instance.Acquire(folder)) {
            case enmInstanceLock::Busy:
                if (!file.empty() && ProjectHandOver::Send(folder, file)) {
                    return enmStartOutcome::Handed;
                }
                if (file.empty()) {
                    // The running window comes to the front, behind the box that says it runs.
                    ProjectHandOver::Send(folder, "");
                }
                gsb_TellAlreadyStarting();
                return enmStartOutcome::End;
            case enmInstanceLock::NoFile:
                // No lock that another copy would see can be taken, so none may start.
                gsb_TellStartRefused(instance.Path(), instance.Holds());
                return enmStartOutcome::End;
            case enmInstanceLock::Taken:
                if (handOver != nullptr) {
                    handOver->Listen(folder);
                }
                break;
            case enmInstanceLock::Unmade:
                break;
        }
        g_StartupState = 2;
        g_SplashCloseOk = 0;
        g_RmClipFlag = 0;
        g_CommState = 0;
        g_NewUploadFileKeep = 0;
        g_NewUploadFile = 0;
        // The settings file, the display and unit-count records, the error-log mode, the
        // setting mode and the master text database.
        if (!gfn_StartUp()) {
            return enmStartOutcome::End;
        }
        return enmStartOutcome::ShowSplash;
    });
}
