/*
 * Lets the user edit the descriptive fields of the open project's system row and writes them back.
 * gsb_CtrlProperty sets the globals and runs the dialog; the constructor reads the row into m_Rec
 * and fills the boxes from it. OK merges the box texts into a copy of m_Rec and writes that copy,
 * and only then do m_Rec and g_System take it over.
 */
#include "shell/lifecycle/frmProperty1.h"

#include <stdexcept>

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/model/SystemTexts.h"
#include "data/model/Topology.h"
#include "data/tables/SystemTable.h"
#include "data/tables/SystemUpdate.h"
#include "platform/ProgressSink.h"
#include "platform/qt/MousePointer.h"
#include "shell/DiagramHost.h"
#include "shell/FileDialogService.h"
#include "shell/lifecycle/CtrlNew.h"
#include "shell/lifecycle/SystemInfWriter.h"
#include "shell/lifecycle/VersionBox.h"

namespace {

constexpr int16_t kProperty1Owner = 2;

}  // namespace

frmProperty1::frmProperty1(QWidget* parent) : SystemInfForm(true, parent) {
    setObjectName("frmProperty1");
    connect(OkButton(), &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(CancelButton(), &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // A failure while loading captions is caught here, so the buttons are still placed and the row
    // is still read.
    gsb_Guard("Form_Load", [&] { Form_LoadCaptions(); });
    PlacePropertyButtons();
    sb_InitControl();
    gsb_SetHourglass(false);
}

void frmProperty1::sb_InitControl() {
    gsb_InitSystem(m_Rec);
    const int16_t read = gfn_SystemSelectRs(m_Rec);
    if (read == -2) {
        gsb_ReportFailure("sb_InitControl",
                          std::runtime_error("The system row could not be read."));
        // Writing now would replace every other column of the row with reset values.
        OkButton()->setEnabled(false);
        return;
    }
    // With -1 the page starts from a fresh typSystem and OK stays enabled, unlike -2 above.
    if (read == -1) {
        m_Rec = typSystem{};
    }
    DateLabel()->setText(QString::fromStdString(gfn_MakeDateText(m_Rec.MakeDate.str())));
    SystemBox(0)->SetText(m_Rec.ProjName);
    SystemBox(1)->SetText(m_Rec.MakePerson);
    SystemBox(2)->SetText(gfn_VersionText(m_Rec.Version));
    ApplyCompactLayout(2600);
}

bool frmProperty1::sb_CtrlUpdate() {
    // The copy also carries along the columns the page does not show.
    typSystem rec = m_Rec;
    gsb_SetSystemFields(rec, gfn_TodayText(), SystemBox(0)->Text(), SystemBox(1)->Text(),
                        SystemBox(2)->Text(), DefTexts());
    // One KZ unit and two SF units give a range of 150 * (1 + 1 + 2) = 600.
    gsb_InitMainProgress(150 * (1 + g_KzStatus.KzCnt + g_KzStatus.SfCnt), kProperty1Owner, 0, 1);
    const int16_t result = fnc_SystemUpdate(rec);
    if (result != 0) {
        gsb_EndMainProgress(0);
        gsb_ReportSystemWriteFailure();
        return false;
    }
    m_Rec = rec;
    g_System = rec;
    for (const int32_t steps : {150, 200, 50, 50, 150, 150}) {
        gsb_UpdMainProgress(steps, kProperty1Owner, 0);
    }
    gsb_EndMainProgress(0);
    return true;
}

void frmProperty1::cmdOK_Click() {
    gsb_Guard("cmdOK_Click", [&] {
        gsb_SetHourglass(true);
        const bool written = sb_CtrlUpdate();
        gsb_SetHourglass(false);
        if (written) {
            Unload();
            gfn_DiagramHost().HideTitle();
        }
    });
}

void frmProperty1::cmdCancel_Click() {
    gsb_SetHourglass(true);
    Unload();
    gsb_SetHourglass(false);
}

void gsb_CtrlProperty(int16_t flag, QWidget* parent) {
    gsb_Guard("gsb_CtrlProperty", [&] {
        // Both globals are set before the dialog is built, so its constructor already finds them.
        g_DspCtrlInf.g_NewForUpload = flag != 0 ? 1 : 0;
        g_NewFilePath = gfn_FileDialogLastName();
        gsb_SetHourglass(true);
        frmProperty1 dialog(parent);
        dialog.ShowModal();
    });
    // Outside the guard, so the pointer is also reset after a failure in the dialog.
    gsb_SetHourglass(false);
}
