#pragma once
// The history log viewer without its window: the records listed, the filter, the states of
// the controls, and the load, refresh, receive, export and print flows. It reaches the user
// through the message presenter, the file-dialog service, the status-bar progress, the unit
// link and the log report's seam; the form (frmLog) shows its state in controls.
//
// The list is Listing while ListedCount() > 0 and Empty otherwise:
//
//     Load / Refresh        read log_tbl with the filter's WHERE text (Load: all)
//     Receive, end code 0   the unit's log replaces log_tbl (stored by the end of the
//                           receive, before its result is shown); filter back to all, read
//                           again
//     Receive, other code   log_tbl back to its earlier rows; the list stays
//     Export, written       the list shows empty; the records stay for the next Refresh
//
// Print prints what the list shows: the WHERE text of the last read, not the boxes as they
// stand.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"
#include "log/LogFilter.h"
#include "log/LogLine.h"

// The log report (kind 28): from viewer True, the WHERE text. Empty while the program has no
// log report; the viewer's Print is then disabled.
using typPrintLogFn = std::function<int16_t(int16_t fromViewer, const std::string& where)>;
typPrintLogFn& gfn_PrintLogSeam();

class clsLogViewer {
  public:
    // sb_InitData: reads every record, loads the log texts (message 21/2 when incomplete)
    // and the RM, music, amplifier and control-input name lists.
    void Load();
    // cmdDsp_Click's read: the records of the current filter.
    void Refresh();
    // cmdRcv_Click: empties log_tbl and receives the unit's log in one transaction. True
    // when it succeeded and the list was read again.
    bool Receive();
    // cmdSave_Click: writes the listed records to a file the user chooses. True when
    // written; the list then shows empty.
    bool Export();
    // cmdPrint_Click after the printer set-up (message 32/0 when it failed): the log report
    // of the last read's WHERE text in preview mode.
    void Print(bool printerReady);
    // Form_Unload: the records and the text and name lists are released.
    void Unload();

    // The row texts of every listed record, numbered from 1, advancing the status-bar
    // progress one step per row (owner 2, caption 2).
    void FillRows(const std::function<void(int32_t row, const typLogLine& line)>& put) const;

    // Filter handlers (optLog_Click, chkSelData_Click and the value of chkSelEvent).
    typLogFilter Filter;
    bool KindBoxesEnabled() const { return Filter.Option == 1; }
    bool ModeBoxesEnabled() const { return Filter.Option == 1 && Filter.SelData[0] != 0; }

    int32_t ListedCount() const { return m_Shown ? m_LogCnt : 0; }
    bool SaveEnabled() const { return ListedCount() > 0; }
    bool PrintEnabled() const { return ListedCount() > 0 && static_cast<bool>(gfn_PrintLogSeam()); }
    const std::vector<typLog>& Records() const { return m_LogRec; }
    int32_t LogCnt() const { return m_LogCnt; }
    const std::string& ListedWhere() const { return m_ListedWhere; }

  private:
    // sb_CtrlReadDB: a failed read logs 420/21 in Teron.log and leaves the list empty.
    void sb_CtrlReadDB(const std::string& where, bool refresh);
    bool fn_ReceiveInTrans();

    std::vector<typLog> m_LogRec;
    int32_t m_LogCnt = 0;
    bool m_Shown = false;
    std::string m_ListedWhere;
};
