#include "log/LogViewer.h"

#include <filesystem>

#include "comm/CommEnd.h"
#include "comm/CommState.h"
#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/LogInf.h"
#include "data/records/PrintLists.h"
#include "data/tables/LogTable.h"
#include "log/LogDecode.h"
#include "log/LogExport.h"
#include "platform/ProgressSink.h"
#include "platform/Seam.h"
#include "print/front/PrintDialogModel.h"
#include "print/reports/PrintNameLists.h"
#include "shell/FileDialogService.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "ui/common/PathsAndLists.h"

namespace {

// The viewer's messages (form 21) and its owner of the status-bar progress.
constexpr int16_t kLogForm = 21;
constexpr int16_t kMsgFileExists = 0;
constexpr int16_t kMsgDeleteFailed = 1;
constexpr int16_t kMsgTextsMissing = 2;
constexpr int16_t kMsgReceiveFailed = 3;
constexpr int16_t kMsgExportFailed = 4;
constexpr int16_t kProgressOwner = 2;
constexpr int16_t kAnswerYes = 6;
constexpr int16_t kAnswerNo = 7;
// Message 420 of the database error log: reading the history log failed.
constexpr int16_t kMsgReadFailed = 420;
constexpr int32_t kLogNameLists = kPrintRm | kPrintMusic | kPrintAmp | kPrintCIn;
constexpr int16_t kPrintModePreview = 2;

void sb_Msg(int16_t no, const std::string& ins1 = "", const std::string& ins2 = "") {
    gfn_DspMsg(kLogForm, no, kTrue, ins1, ins2, "");
}

// The file the user chooses for the export; empty when cancelled. An existing file is
// chosen only after message 21/0 is answered Yes; No shows the dialog again with its name.
std::string fn_ChooseExportFile() {
    gfn_CaptionSelectRs("CmnDlg");
    typFileDialogRequest req;
    req.Filter = g_Caption.size() > 1 ? g_Caption[1] : "";
    req.InitDir = gfn_GetPath();
    req.FileName = "*.txt";
    for (;;) {
        const typFileDialogResult r = gfn_FileDialog().ShowSave(req);
        if (r.Cancelled || r.FileName.empty()) {
            return "";
        }
        std::error_code ec;
        if (!std::filesystem::exists(r.FileName, ec)) {
            return r.FileName;
        }
        req.FileName = r.FileName;
        const int16_t answer =
            gfn_DspMsg(kLogForm, kMsgFileExists, kTrue, gfn_GetFileName(r.FileName), "", "");
        if (answer == kAnswerYes) {
            return r.FileName;
        }
        if (answer != kAnswerNo) {
            return "";
        }
    }
}

}  // namespace

namespace {

// The print part puts the log report in when its commands are registered.
clsSeam<typPrintLogFn> g_PrintLogSeam{kSeamAtStart, {"gfn_PrintLogSeam"}};

}  // namespace

typPrintLogFn& gfn_PrintLogSeam() {
    return g_PrintLogSeam.Edit();
}

void clsLogViewer::sb_CtrlReadDB(const std::string& where, bool refresh) {
    gsb_Guard("sb_CtrlReadDB", [&] {
        gsb_InitMainProgress(refresh ? 100 : 200, kProgressOwner, 1, 1);
        const int32_t n = gfn_LogSelectRs(m_LogRec, where);
        if (n == -2) {
            gsb_CtrlDBErr(g_DbErrFlag, kMsgReadFailed, kLogForm, 0, 0);
        }
        if (n < 0) {
            m_LogRec.clear();
        }
        m_LogCnt = static_cast<int32_t>(m_LogRec.size());
        m_ListedWhere = where;
        m_Shown = true;
        gsb_UpdMainProgress(100, kProgressOwner, 1);
    });
}

void clsLogViewer::Load() {
    gsb_Guard("sb_InitData", [&] {
        Filter = typLogFilter{};
        sb_CtrlReadDB("", false);
        if (gfn_GetLogInf() == -2) {
            sb_Msg(kMsgTextsMissing);
        }
        gsb_UpdMainProgress(50, kProgressOwner, 1);
        gsb_SetPrintInf(kLogNameLists);
        gsb_UpdMainProgress(50, kProgressOwner, 1);
    });
}

void clsLogViewer::Refresh() {
    sb_CtrlReadDB(fn_GetSqlWhr(Filter), true);
}

bool clsLogViewer::fn_ReceiveInTrans() {
    if (gfn_LogDeleteRs() == -2) {
        g_ProjectDb.Rollback();
        sb_Msg(kMsgDeleteFailed);
        return false;
    }
    // A link that cannot start the operation leaves this code: the receive did not happen.
    g_CommResult = kCommBusy;
    gfn_StartIfOffered(kCommGetLog);
    // A receive that succeeded has committed this transaction before its result was shown,
    // so that the log the message reports is the file's even if the program ends meanwhile.
    if (g_CommResult == kCommOk && !g_ProjectDb.InTransaction()) {
        Filter.Option = 0;
        Refresh();
        return true;
    }
    // log_tbl goes back to exactly the rows it held before the delete.
    g_ProjectDb.Rollback();
    sb_Msg(kMsgReceiveFailed);
    return false;
}

bool clsLogViewer::Receive() {
    return gfn_Guard("cmdRcv_Click", false, [&] {
        if (g_ProjectDb.BeginTrans() != kTrue) {
            sb_Msg(kMsgDeleteFailed);
            return false;
        }
        try {
            return fn_ReceiveInTrans();
        } catch (...) {
            g_ProjectDb.Rollback();
            throw;
        }
    });
}

bool clsLogViewer::Export() {
    return gfn_Guard("cmdSave_Click", false, [&] {
        const std::string path = fn_ChooseExportFile();
        if (path.empty()) {
            return false;
        }
        try {
            gsb_WriteFileWhole(path, gfn_LogExportText(m_LogRec, g_LangIdx));
        } catch (const clsFileWriteFault& f) {
            // The file named, the cause in words; an existing file is left as it was.
            sb_Msg(kMsgExportFailed, path, gfn_FileWriteWords(f.Errno()));
            return false;
        }
        m_Shown = false;
        return true;
    });
}

void clsLogViewer::Print(bool printerReady) {
    gsb_Guard("cmdPrint_Click", [&] {
        if (!printerReady) {
            gsb_DspPrinterNotSetUp();
        }
        g_PrintMode = kPrintModePreview;
        if (const typPrintLogFn& print = gfn_PrintLogSeam()) {
            print(kTrue, m_ListedWhere);
        }
    });
}

void clsLogViewer::Unload() {
    m_LogRec.clear();
    m_LogCnt = 0;
    m_Shown = false;
    gsb_InitLogInf();
    gsb_InitPrintInf();
}

void clsLogViewer::FillRows(
    const std::function<void(int32_t row, const typLogLine& line)>& put) const {
    gsb_Guard("sb_SetFlexGrid", [&] {
        clsLogLineWriter writer;
        for (int32_t i = 0; i < ListedCount(); ++i) {
            put(i + 1, writer.Line(m_LogRec[static_cast<size_t>(i)], i + 1));
            gsb_UpdMainProgress(1, kProgressOwner, 2);
        }
    });
}
