/*
 * Connects the sequencer to the Qt windows. SequencerLink enters its QtCommUi in the shared
 * gfn_CommUi() record, so the sequencer's dialog, bar, deferred-call and answer output arrives
 * here. Step, detail and bar output goes to the dialog between Load and Unload and is dropped at
 * other times. Clock and version answers go to whichever view is registered at that moment. The
 * shell works the other way, starting and ending operations through the link.
 */
#include "comm/qt/QtCommUi.h"

#include <QTimer>

#include "comm/CommEnd.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"
#include "platform/Seam.h"

void QtCommUi::Load() {
    m_Dlg = std::make_unique<frmCommDlg>();
}

// The callback is stored before the dialog is shown because Unload, which takes it, can run while
// the modal call has not yet returned.
void QtCommUi::ShowModal(std::function<void()> afterUnload) {
    m_After = std::move(afterUnload);
    if (m_Dlg) {
        m_Dlg->ShowModal();
    }
}

void QtCommUi::Unload() {
    if (m_Dlg) {
        m_Dlg->Unload();
        // The dialog may still be inside its modal loop: it goes once that loop returns.
        m_Dlg.release()->deleteLater();
    }
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself load a dialog and store a new callback. It also runs when no dialog was loaded.
    if (m_After) {
        auto after = std::move(m_After);
        m_After = nullptr;
        after();
    }
}

void QtCommUi::SetStepText(const std::string& text) {
    if (m_Dlg)
        m_Dlg->lblCom()->setText(QString::fromStdString(text));
}

void QtCommUi::SetDetailText(const std::string& text) {
    if (m_Dlg)
        m_Dlg->lblDtl()->setText(QString::fromStdString(text));
}

void QtCommUi::HideCancel() {
    if (m_Dlg)
        m_Dlg->cmdCancel()->hide();
}

void QtCommUi::Start(const std::string& text) {
    if (m_Dlg)
        m_Dlg->picBG()->Show(QString::fromStdString(text), 0);
}

void QtCommUi::Draw(const std::string& text, float fraction) {
    if (m_Dlg)
        m_Dlg->picBG()->Show(QString::fromStdString(text), fraction);
}

void QtCommUi::Clear() {
    if (m_Dlg)
        m_Dlg->picBG()->hide();
}

void QtCommUi::Post(std::function<void()> work) {
    // A zero timer runs the work from the event loop, after the current call chain has returned to
    // it.
    QTimer::singleShot(0, [work = std::move(work)] { work(); });
}

namespace {
// The options and version dialogs take the unit's answers while they are open.
clsSeam<IUnitClockView*> g_ClockView{kSeamWhileOpen, {"IUnitLink::SetClockView"}};
clsSeam<IFirmwareView*> g_FirmwareView{kSeamWhileOpen, {"IUnitLink::SetFirmwareView"}};
}  // namespace

void QtCommUi::SetUnitClock(const std::array<std::string, 5>& texts) {
    if (IUnitClockView* view = g_ClockView.Get(); view != nullptr)
        view->SetUnitClock(texts);
}

void QtCommUi::SetKZVersion(const std::string& text) {
    if (IFirmwareView* view = g_FirmwareView.Get(); view != nullptr)
        view->SetKZVersion(text);
}

void SequencerLink::SetClockView(IUnitClockView* view) {
    g_ClockView.Fill(view);
}

void SequencerLink::SetFirmwareView(IFirmwareView* view) {
    g_FirmwareView.Fill(view);
}

IUnitClockView* SequencerLink::ClockView() const {
    return g_ClockView.Get();
}

IFirmwareView* SequencerLink::FirmwareView() const {
    return g_FirmwareView.Get();
}

SequencerLink::SequencerLink() {
    typCommUi& ui = gfn_CommUi();
    ui.Dialog = &m_Ui;
    ui.Bar = &m_Ui;
    ui.Deferred = &m_Ui;
    ui.Answers = &m_Ui;
}

SequencerLink::~SequencerLink() {
    gfn_CommUi() = {};
}

void SequencerLink::SetPort(ICommPort* port, ICommTimers* timers) {
    // Replace must come before Fill: it reads the outgoing port and timers from the seam, which
    // Fill then overwrites. The other way round, the new pair would be passed as the old one.
    g_CommDrv.Replace(g_CommDrvPort.Get().Port, g_CommDrvPort.Get().Timers, port, timers);
    g_CommDrvPort.Fill({port, timers});
}

namespace {

// The operations that carry the configuration kinds: download, upload, and the initial
// volumes and the EQ of one amplifier on their own.
bool fn_SendsConfiguration(uint8_t kind) {
    return kind == kCommDownload || kind == kCommUpload || kind == kCommInitVol || kind == kCommEq;
}

}  // namespace

void SequencerLink::SetProjectHost(ICommProjectHost* host) {
    gfn_CommUi().Project = host;
}

bool SequencerLink::Supports(uint8_t kind) const {
    // The checks are accepted as one range, so their constants must stay contiguous from
    // kCommSvIni to kCommCnctChk.
    return kind == kCommInit || kind == kCommSetClock || kind == kCommFirmware ||
           kind == kCommReadClock || kind == kCommGetLog || fn_SendsConfiguration(kind) ||
           (kind >= kCommSvIni && kind <= kCommCnctChk);
}

void SequencerLink::CtrlComm(uint8_t& kind, int32_t& unit) {
    gsb_CtrlComm(kind, unit);
}

void SequencerLink::EndComm(uint8_t& result, std::string& insert) {
    gsb_EndComm(result, insert);
}
