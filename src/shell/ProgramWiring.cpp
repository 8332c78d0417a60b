#include "shell/ProgramWiring.h"

#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "shell/DiagramHost.h"
#include "shell/TestHook.h"

ProgramWiring::ProgramWiring() : m_Recorder(gfn_TestHookPresenter()) {
    gsb_SetPresenter(m_Recorder ? m_Recorder.get() : &m_Boxes);
    // Reports go to the modal preview (or, for tests without a screen, to PDF files).
    gsb_InstallProgramReportPresenter();
    // The diagram is the main window's central area: its host is in place before the window.
    gsb_SetDiagramHost(&m_Diagram);
    // The options dialog offers the serial devices the machine has.
    gsb_SetSerialDevices(&m_SerialDevices);
}

ProgramWiring::~ProgramWiring() {
    gsb_SetSerialDevices(nullptr);
    gsb_SetDiagramHost(nullptr);
    gsb_SetReportPresenter(nullptr);
    gsb_SetPresenter(nullptr);
}
