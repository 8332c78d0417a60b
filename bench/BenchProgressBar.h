#pragma once
// The status-bar progress bar as the main window has it: a bar on a window that is on screen,
// drawn by the program's progress job with no end hold, installed as the progress sink while
// this object lives.
#include <QApplication>
#include <QWidget>
#include <chrono>

#include "BenchApp.h"
#include "data/records/DspCtrlInf.h"
#include "platform/ProgressSink.h"
#include "ui/common/MainProgress.h"
#include "ui/common/ProgressBarBox.h"

class BenchProgressBar {
  public:
    BenchProgressBar() : m_Bar(&m_Window), m_Progress(m_Bar, std::chrono::milliseconds(0)) {
        g_MainProgress.PrgCaption[0] = "Saving";
        m_Window.resize(400, 60);
        m_Bar.setGeometry(10, 20, 300, 18);
        m_Window.show();
        QApplication::processEvents();
        gsb_SetProgressSink(&m_Progress);
    }
    ~BenchProgressBar() { gsb_SetProgressSink(nullptr); }
    BenchProgressBar(const BenchProgressBar&) = delete;
    BenchProgressBar& operator=(const BenchProgressBar&) = delete;

    ProgressBarBox& Bar() { return m_Bar; }

  private:
    QWidget m_Window;
    ProgressBarBox m_Bar;
    clsMainProgress m_Progress;
};
