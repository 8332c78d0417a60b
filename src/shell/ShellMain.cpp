#include "shell/ShellMain.h"

#include "data/app/Guard.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"
#include "platform/ProgramFolder.h"
#include "shell/ProjectHandOver.h"
#include "shell/ShellGlobals.h"
#include "shell/Startup.h"
#include "shell/TestHook.h"
#include "shell/UnitLink.h"

enmInstanceLock gfn_TakeStartLock(SingleInstance& instance) {
    // A settings folder that cannot be made is named by the first save of the settings; the
    // lock then is not taken, and the program starts all the same.
    gfn_MakeProgramFolder(enmProgramFiles::Settings);
    return instance.Acquire(gfn_ProgramFolder(enmProgramFiles::Settings));
}

enmStartOutcome Main(const SingleInstance& instance, enmInstanceLock lock,
                     ProjectHandOver* handOver, const std::string& file) {
    return gfn_Guard("Main", enmStartOutcome::End, [&] {
        const std::string folder = gfn_ProgramFolder(enmProgramFiles::Settings);
        switch (lock) {
            case enmInstanceLock::Busy: {
                if (file.empty()) {
                    // The running window comes to the front, behind the box that says it runs.
                    const int front = gfn_TestHookHandOverMs(ProjectHandOver::kFrontMs);
                    ProjectHandOver::Send(folder, "", front, front);
                    gsb_TellAlreadyStarting();
                    return enmStartOutcome::End;
                }
                const typHandOver handed = ProjectHandOver::Send(
                    folder, file, gfn_TestHookHandOverMs(ProjectHandOver::kConnectMs),
                    gfn_TestHookHandOverMs(ProjectHandOver::kAnswerMs));
                if (handed.Result == enmHandOver::Taken) {
                    return enmStartOutcome::Handed;
                }
                gsb_TellNotHanded(file, ProjectHandOver::SocketPath(folder), handed);
                return enmStartOutcome::End;
            }
            case enmInstanceLock::NoFile:
            case enmInstanceLock::Unopened:
                // No lock that another copy would see can be taken, so none may start.
                gsb_TellStartRefused(instance.Path(), instance.Holds(), instance.Error());
                return enmStartOutcome::End;
            case enmInstanceLock::Taken:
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
        // Once the words are there, so that a socket that cannot be listened on is named.
        if (lock == enmInstanceLock::Taken && handOver != nullptr && !handOver->Listen(folder)) {
            const typListenFault& fault = handOver->Fault();
            gsb_TellOwnFileProblem(enmOwnFileRole::HandOver, ProjectHandOver::SocketPath(folder),
                                   typOwnFileFault{.Holds = fault.Holds, .Error = fault.Error});
        }
        return enmStartOutcome::ShowSplash;
    });
}
