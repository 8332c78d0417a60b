#include "comm/qt/QtCommUi.h"

#include <QTimer>

#include "comm/CommEnd.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "platform/SeamRegistry.h"

void QtCommUi::Load() {
    m_Dlg = std::make_unique<frmCommDlg>();
}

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
    QTimer::singleShot(0, [work = std::move(work)] { work(); });
}

void QtCommUi::SetUnitClock(const std::array<std::string, 5>& texts) {
    if (ClockView != nullptr)
        ClockView->SetUnitClock(texts);
}

void QtCommUi::SetKZVersion(const std::string& text) {
    if (FirmwareView != nullptr)
        FirmwareView->SetKZVersion(text);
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
    g_CommDrvPort = port;
    g_CommDrvTimers = timers;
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

namespace {

// The sequencer's link of the program: gfn_UnitLink when the main window installed it.
const SequencerLink* fn_Link() {
    return dynamic_cast<const SequencerLink*>(&gfn_UnitLink());
}

// The main window gives the link its serial port, and the upload its project host; the
// options and version dialogs take the unit's answers while they are open.
const SeamDecl kSequencerPortSeam{kSeamAtStart,
                                  {"SequencerLink::SetPort", "g_CommDrvPort", "g_CommDrvTimers"},
                                  [] { return g_CommDrvPort && g_CommDrvTimers; }};
const SeamDecl kProjectHostSeam{kSeamAtStart, {"SequencerLink::SetProjectHost"}, [] {
                                    return gfn_CommUi().Project != nullptr;
                                }};
const SeamDecl kClockViewSeam{kSeamWhileOpen, {"IUnitLink::SetClockView"}, [] {
                                  return fn_Link() && fn_Link()->ClockView() != nullptr;
                              }};
const SeamDecl kFirmwareViewSeam{kSeamWhileOpen, {"IUnitLink::SetFirmwareView"}, [] {
                                     return fn_Link() && fn_Link()->FirmwareView() != nullptr;
                                 }};

}  // namespace

bool SequencerLink::Supports(uint8_t kind) const {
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
