/*
 * Runs the property window of one remote microphone, which opens either alone and modal or as one
 * of a batch kept in a slot table. A user action goes from its widget handler into m_Model; the
 * handler then redraws the affected widgets from the model's state and marks the window changed.
 * While m_Filling is not 0 the handlers ignore what a refill does to the widgets. s_Forms lets an
 * edit in one window refill the others that are open. The buttons ask m_Model.Single(): a lone
 * window checks, saves and closes by itself, while a batch window hands the action to
 * gsb_CtrlRMClose, and the table drives each window through clsRmPropWindow.
 */
#include "settings/rm/frmRMProperty.h"

#include "ui/common/NameLabel.h"

#include <QApplication>
#include <QGroupBox>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "data/records/PrintChoice.h"
#include "diagram/edit/EditUi.h"
#include "platform/IndexCast.h"
#include "platform/MessagePresenter.h"
#include "platform/Twips.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"
#include "settings/rm/RmDiagramView.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/KeyFilters.h"
#include "ui/common/PageTurn.h"

namespace {

// The open windows by table slot, so that a change in one window refills the others.
std::array<QPointer<frmRMProperty>, kRmPropSlots> s_Forms;

// Selects option `checked` of an option array (-1: none) and sets each option's enabled state.
template <std::size_t N>
void SetOptions(const std::vector<QRadioButton*>& opts, int checked,
                const std::array<bool, N>& enabled) {
    for (std::size_t i = 0; i < opts.size(); ++i) {
        QRadioButton* o = opts[i];
        // Qt does not let setChecked(false) clear the checked button of an exclusive set, so
        // exclusivity is off for the change. Otherwise `checked` = -1 would leave the old choice
        // showing.
        o->setAutoExclusive(false);
        o->setChecked(static_cast<int>(i) == checked);
        o->setAutoExclusive(true);
        // An option beyond the N given states is disabled rather than read past the array.
        o->setEnabled(i < N ? enabled[i] : false);
    }
}

typCtlArray RadioArr(const std::vector<QRadioButton*>& v) {
    return typCtlArray(v.begin(), v.end());
}

}  // namespace

// Creates the widgets without texts or values; Form_Load brings those in. The page frames must
// exist before the two page builders run, as these place their widgets on them.
frmRMProperty::frmRMProperty(IRmDiagramPort* diagram, QWidget* parent)
    : SettingDialog(parent), m_Model(diagram) {
    setObjectName("frmRMProperty");
    PlaceCentredTwips(9015, 6135);
    m_LblRMProperty = gfn_PlaceTwips(new QLabel(this), 120, 150, 900, 255);
    m_LblKZName = gfn_PlaceTwips(new QLabel(this), 1120, 150, 4000, 255);
    m_TabRM = gfn_PlaceTwips(new QTabBar(this), 120, 480, 8775, 375);
    m_TabRM->setObjectName("tabRM");
    m_TabRM->setExpanding(false);
    m_TabRM->addTab(QString());
    m_TabRM->addTab(QString());
    // QTabBar counts tabs from 0, tabRM_Click from 1: the second tab arrives as index 1 and goes
    // on as 2.
    connect(m_TabRM, &QTabBar::currentChanged, this, [this](int index) {
        if (m_Filling == 0) {
            tabRM_Click(static_cast<int16_t>(index + 1));
        }
    });
    // The page is looked up when the function is called, not now: m_FraBase is filled by the loop
    // that follows.
    new clsPageTurn(*this, *m_TabRM, [this](int tab) { return m_FraBase.at(gfn_Index(tab)); });
    // Both pages share one rectangle and start hidden; sb_InitControl later shows the one at the
    // model's TabIdx.
    for (int i = 0; i < 2; ++i) {
        auto* page = gfn_PlaceTwips(new QFrame(this), 240, 900, 8535, 4155);
        page->setVisible(false);
        m_FraBase.push_back(page);
    }
    BuildCommonPage();
    BuildMainPage();
    m_CmdPrint = gfn_PlaceTwips(new QPushButton(this), 240, 5400, 1215, 375);
    m_CmdPrint->setObjectName("cmdPrint");
    m_CmdPrint->setVisible(false);
    connect(m_CmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    PlaceButtons(5400, 4920, 6240, 7560);
    // The buttons act on the window alone or, in a batch, on every open window.
    for (QPushButton* b : {OkButton(), CancelButton(), ApplyButton()}) {
        // Drops earlier click connections to this window; with them in place one click would run
        // two handlers.
        disconnect(b, &QPushButton::clicked, this, nullptr);
    }
    connect(OkButton(), &QPushButton::clicked, this, [this] {
        if (!m_Model.Single()) {
            GroupButton(2, 4);
        } else if (CheckPassword()) {
            cmdOK_Click();  // the password is checked even when nothing changed
        }
    });
    connect(ApplyButton(), &QPushButton::clicked, this, [this] {
        if (!m_Model.Single()) {
            // Notes which window Apply was pressed in before the group action starts.
            g_RmApplyIdx = m_Model.Work().WinIdx;
            GroupButton(3, 5);
        } else {
            cmdApply_Click();
        }
    });
    connect(CancelButton(), &QPushButton::clicked, this, [this] {
        if (!m_Model.Single()) {
            GroupButton(1, 4);
            return;
        }
        cmdCancel_Click();
        // A window that closed is no longer visible, so being visible with unsaved changes means
        // the cancel was itself called off.
        if (isVisible() && HasUnsavedChanges()) {
            g_RMCloseRefused = 1;  // the window stayed with its changes
        }
    });
}

frmRMProperty::~frmRMProperty() = default;

// Stacks `count` options 300 twips apart (three of them at 300, 600 and 900) and appends them to
// `out`. `click` is captured by value because it runs long after this call has returned. The
// clicked signal comes from user action, not from setChecked.
void frmRMProperty::BuildOptions(QGroupBox* frame, std::vector<QRadioButton*>& out, int count,
                                 const std::function<void(int16_t)>& click) {
    for (int i = 0; i < count; ++i) {
        auto* opt = gfn_PlaceTwips(new QRadioButton(frame), 240, 300 + 300 * i, 3300, 255);
        out.push_back(opt);
        connect(opt, &QRadioButton::clicked, this, [this, click, i] {
            if (m_Filling == 0) {
                click(static_cast<int16_t>(i));
            }
        });
    }
    gfn_OptionGroup(out, this);
}

void frmRMProperty::BuildCommonPage() {
    QFrame* page = m_FraBase[0];
    m_LblGeneral[0] = gfn_PlaceTwips(new QLabel(page), 240, 300, 900, 255);
    m_TxtRMName = gfn_PlaceTwips(new VbTextBox(page), 1200, 240, 3975, 300);
    m_TxtRMName->setObjectName("txtRMName");
    WireNameBox(*m_TxtRMName);
    // The model takes the name first, then a batch window's title is rewritten with it, and
    // Changed() marks that new title last.
    m_TxtRMName->Change = [this] {
        if (m_Filling != 0) {
            return;
        }
        m_Model.SetName(m_TxtRMName->Text());
        if (!m_Model.Single()) {
            setWindowTitle(gfn_QText(
                clsRmPropModel::RenameCaption(windowTitle().toStdString(), m_TxtRMName->Text())));
        }
        Changed();
    };
    // Enter moves on to the device option now selected; any device value other than 1 leads to
    // option 0.
    m_TxtRMName->KeyDown = [this](int16_t& key, int16_t) {
        if (key == 13) {
            optDevice(m_Model.Rm().Device == 1 ? 1 : 0).setFocus();
            key = 0;
        }
    };
    m_LblGeneral[1] = gfn_PlaceTwips(new QLabel(page), 5520, 300, 900, 255);
    m_LblSlotNo = gfn_PlaceTwips(new QLabel(page), 6480, 300, 600, 255);

    // Left, top, width and height of each frame in twips. Rows 3, 4, 5 and 7 may share one
    // rectangle because those frames stay hidden.
    const int32_t place[8][4] = {{240, 780, 3855, 975},    {4320, 780, 3975, 1275},
                                 {240, 1875, 3855, 855},   {240, 2850, 3855, 975},
                                 {240, 2850, 3855, 975},   {240, 2850, 3855, 975},
                                 {4320, 2175, 3975, 1455}, {240, 2850, 3855, 975}};
    for (std::size_t f = 0; f < 8; ++f) {
        m_FraGeneral[f] =
            gfn_PlaceTwips(new QGroupBox(page), place[f][0], place[f][1], place[f][2], place[f][3]);
    }
    // Mixing, mic element supervision, compressor and emergency button are never shown: they
    // keep the states device and kind give them.
    for (std::size_t f : {3, 4, 5, 7}) {
        m_FraGeneral[f]->setVisible(false);
    }
    BuildOptions(m_FraGeneral[0], m_OptDevice, 2, [this](int16_t i) { optDevice_Click(i); });
    BuildOptions(m_FraGeneral[1], m_OptKind, 3, [this](int16_t i) { optKind_Click(i); });
    // Hidden but still in the array: sb_SetCaption takes one caption row per option, so leaving it
    // out would shift every caption after it.
    m_OptKind[2]->setVisible(false);
    BuildOptions(m_FraGeneral[3], m_OptMixing, 2, [](int16_t) {});
    BuildOptions(m_FraGeneral[4], m_OptMic, 2, [this](int16_t i) {
        m_Model.SetMic(i);
        Changed();
    });
    BuildOptions(m_FraGeneral[5], m_OptComp, 2, [this](int16_t i) {
        m_Model.SetComp(i);
        Changed();
    });
    BuildOptions(m_FraGeneral[6], m_OptPassword, 2, [this](int16_t i) { optPassword_Click(i); });
    BuildOptions(m_FraGeneral[7], m_OptEmr, 2, [this](int16_t i) {
        m_Model.SetEmr(i);
        Changed();
    });
    for (int i = 0; i < 2; ++i) {
        m_OptDevice[gfn_Index(i)]->setObjectName(QString("optDevice%1").arg(i));
    }

    m_LblGeneral[2] = gfn_PlaceTwips(new QLabel(m_FraGeneral[2]), 240, 390, 1800, 255);
    m_CmbUnit = gfn_PlaceTwips(new VbComboBox(m_FraGeneral[2]), 2160, 330, 1215, 300);
    m_CmbUnit->setObjectName("cmbUnit");
    m_CmbUnit->Click = [this] { cmbUnit_Click(); };

    m_LblGeneral[3] = gfn_PlaceTwips(new QLabel(m_FraGeneral[6]), 240, 1020, 1200, 255);
    m_TxtPassword = gfn_PlaceTwips(new VbTextBox(m_FraGeneral[6]), 1560, 960, 1095, 300);
    m_TxtPassword->setObjectName("txtPassword");
    m_TxtPassword->setMaxLength(4);
    WireNameBox(*m_TxtPassword);
    VbTextBox* box = m_TxtPassword;
    box->SetNumberField(true);
    // Typed, pasted and composed text alike: the digits 1 to 5, four at most.
    box->KeyPress = [box](int32_t& key) {
        if (key == 8) {
            return;
        }
        // Works out what remains once the selection is replaced: with "1234" and "23" selected,
        // "14" remains and the typed digit is tested against that. Without this step a full box
        // would refuse overtyping.
        QString kept = box->text();
        if (box->hasSelectedText()) {
            kept.remove(box->selectionStart(), box->selectedText().size());
        }
        // Codes outside 1 to 127 are passed on as empty text. An empty answer from PasswordAccepts
        // means refused, and the key is then cancelled by setting it to 0.
        const std::string ch = key > 0 && key < 128 ? std::string(1, static_cast<char>(key)) : "";
        if (key == 13 || clsRmPropModel::PasswordAccepts(kept.toStdString(), ch).empty()) {
            key = 0;
        }
    };
    // Enter only moves the focus to OK; it does not press the button.
    box->KeyDown = [this](int16_t& key, int16_t) {
        if (key == 13) {
            OkButton()->setFocus();
            key = 0;
        }
    };
    box->Change = [this] {
        if (m_Filling == 0) {
            m_Model.SetPasswordText(m_TxtPassword->Text());
            Changed();
        }
    };
}

// Returns false when the model could not load; the caller must then discard the window. The fill
// scope covers the whole load, so putting values into the widgets does not count as editing.
// Captions come before the title and layout steps that build on them.
bool frmRMProperty::Form_Load(int16_t winIdx, bool single) {
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("RMProperty");
    sb_SetCaption();
    if (m_Model.Load(winIdx, single) != 0) {
        return false;
    }
    Place();
    // BatchCaption extends the title sb_SetCaption has just set. With g_RmPropCnt at 3, slots 0, 1
    // and 2 pass 3, 2 and 1.
    if (!single) {
        setWindowTitle(gfn_QText(clsRmPropModel::BatchCaption(
            windowTitle().toStdString(), g_RmPropCnt - winIdx, m_Model.Rm().Name)));
    }
    sb_InitControl();
    // Entered after everything that can fail, so a window that did not load is not refilled by the
    // others.
    s_Forms[gfn_Index(winIdx)] = this;
    gsb_EditHourglass(false);  // the opener set the hourglass
    return true;
}

// Cascades a batch: each window goes 320 twips right of and below the one in the slot before it.
// If that slot holds no window, the offset is taken from the parent instead; with no parent
// either, the position is left alone.
void frmRMProperty::Place() {
    const int16_t w = m_Model.Work().WinIdx;
    if (m_Model.Single()) {
        CentreOnScreen();
        return;
    }
    const int32_t step = gfn_TwipsToPixels(320);
    if (w > 0 && s_Forms[gfn_Index(w - 1)] != nullptr) {
        PlaceAt(s_Forms[gfn_Index(w - 1)]->pos() + QPoint(step, step));
    } else if (parentWidget() != nullptr) {
        PlaceAt(parentWidget()->pos() + QPoint(gfn_TwipsToPixels(75), gfn_TwipsToPixels(645)));
    }
}

void frmRMProperty::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // A running row number in the caption table that each call moves on, so the order of the
        // calls has to match the order of the rows. The option arrays alone take 2+3+2+2+2+2+2 =
        // 15 rows.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblRMProperty, i);
        gsb_SetTabStripCaption(*m_TabRM, i, 2);
        gsb_SetCaption(typCtlArray(m_LblGeneral.begin(), m_LblGeneral.end()), i, 4);
        gsb_SetCaption(typCtlArray(m_FraGeneral.begin(), m_FraGeneral.end()), i, 8);
        for (const auto* opts : {&m_OptDevice, &m_OptKind, &m_OptMixing, &m_OptMic, &m_OptComp,
                                 &m_OptPassword, &m_OptEmr}) {
            gsb_SetCaption(RadioArr(*opts), i, static_cast<int16_t>(opts->size()));
        }
        // The tab captions of the expansion units: always two rows, empty or not.
        const auto row = [&](int16_t r) {
            // A row past the end of the table gives an empty text instead of an access out of
            // range.
            return gfn_Index(r) < g_Caption.size() ? g_Caption[gfn_Index(r)] : std::string();
        };
        m_UnitTabCap = row(i);
        m_UnitImgCap = row(static_cast<int16_t>(i + 1));
        // Moves on by two whether or not the rows held text, which keeps the later captions on
        // their own rows.
        i = static_cast<int16_t>(i + 2);
        gsb_SetCaptionEX(m_LblImgTtl[0], i);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaptionEX(m_CmdPrint, i);
        gsb_SetCaption(typCtlArray(m_LblLed.begin(), m_LblLed.end()), i, 3);
    });
}

// First fill of the widgets after a load. It relies on the caller's fill scope: without it,
// setting the name and password texts would run their Change handlers and mark the window changed.
void frmRMProperty::sb_InitControl() {
    const typRmPropWork& w = m_Model.Work();
    const typRm& rm = m_Model.Rm();
    // The unit name starts 100 twips after the label's text, so the label is first shrunk to its
    // caption.
    m_LblRMProperty->adjustSize();
    m_LblKZName->move(m_LblRMProperty->x() + m_LblRMProperty->width() + gfn_TwipsToPixels(100),
                      m_LblKZName->y());
    // KZId counts from 1 and the table from 0: id 1 reads entry 0. An id outside the table leaves
    // the label as it is.
    if (w.KZId >= 1 && gfn_Index(w.KZId) <= g_KzUnitTbl.size()) {
        gsb_SetNameLabel(*m_LblKZName, gfn_QText(g_KzUnitTbl[gfn_Index(w.KZId - 1)].Name));
    }
    m_TxtRMName->SetText(rm.Name);
    m_LblSlotNo->setText(QString::number(rm.KZSlotNo));
    RefreshPage();
    // Any stored value but 1 shows option 0. This is set here because RefreshPage leaves the
    // compressor options out.
    const int16_t comp = rm.Compressor == 1 ? 1 : 0;
    SetOptions(m_OptComp, comp, std::array<bool, 2>{true, true});
    m_TxtPassword->SetText(m_Model.PageState().PasswordText);
    sb_CtrlTabVisible();
    sb_SetSWNameTxt();
    ShowPage(w.TabIdx);
    ClearChanged();
}

// Redraws what depends on device, kind and unit count. Name and password text are left out, so a
// refresh set off by another window does not disturb typing here.
void frmRMProperty::RefreshPage() {
    FillScope fill(m_Filling);
    const typRmPageState& p = m_Model.PageState();
    const typRm& rm = m_Model.Rm();
    SetOptions(m_OptDevice, static_cast<int>(rm.Device), p.DeviceEnabled);
    SetOptions(m_OptKind, p.KindShown, p.KindEnabled);
    m_FraGeneral[3]->setEnabled(p.MixFrameEnabled);
    SetOptions(m_OptMixing, p.MixShown, p.MixEnabled);
    m_FraGeneral[4]->setEnabled(p.MicFrameEnabled);
    // With the frame disabled neither option is shown selected, whatever MicCheck holds.
    SetOptions(m_OptMic, p.MicFrameEnabled ? static_cast<int>(rm.MicCheck) : -1, p.MicEnabled);
    SetOptions(m_OptEmr, static_cast<int>(rm.EmrBtn), p.EmrEnabled);
    SetOptions(m_OptPassword, p.PasswordOn ? 1 : 0, std::array<bool, 2>{true, true});
    m_TxtPassword->setEnabled(p.PasswordOn);
    m_LblGeneral[3]->setEnabled(p.PasswordOn);
    sb_SetUnitCombo();
}

// The unit list: 0 up to the most expansion units the RM can have now, on its own count.
void frmRMProperty::sb_SetUnitCombo() {
    // The list runs from 0 to UnitHigh, so a limit of 3 needs 4 items. It is rebuilt just when
    // that number differs.
    if (m_CmbUnit->count() != m_Model.UnitHigh() + 1) {
        m_CmbUnit->clear();
        for (int16_t u = 0; u <= m_Model.UnitHigh(); ++u) {
            m_CmbUnit->addItem(QString::number(u));
        }
    }
    // Items start at 0 without gaps, so the unit count is also the list index.
    m_CmbUnit->SetListIndex(static_cast<int32_t>(m_Model.Rm().Unit));
}

// Closed windows leave null entries, which are skipped. The calling window is in the table too and
// is refilled with the rest.
void frmRMProperty::RefreshOpenPages() {
    for (const QPointer<frmRMProperty>& f : s_Forms) {
        if (f != nullptr) {
            f->RefreshPage();
        }
    }
}

// Flag 0 puts the change mark in the title, any other value takes it off. A lone window's title
// carries no mark.
void frmRMProperty::sb_CtrlMdlsDataChg(int16_t flag) {
    if (!m_Model.Single()) {
        setWindowTitle(
            gfn_QText(clsRmPropModel::MarkCaption(windowTitle().toStdString(), flag == 0)));
    }
}

void frmRMProperty::Changed() {
    MarkChanged();
    sb_CtrlMdlsDataChg(0);
}

void frmRMProperty::optDevice_Click(int16_t index) {
    // Clicking the option already selected also raises a click; it must not mark the window
    // changed.
    if (index == m_Model.Rm().Device) {
        return;
    }
    // The click has already moved the radio button, so after a refusal the page is redrawn from
    // the model to move it back.
    if (m_Model.SetDevice(index) != 0) {
        RefreshPage();  // refused: the FM-6400 stays selected
        optDevice(1).setFocus();
        return;
    }
    sb_CtrlTabVisible();
    sb_SetSWNameTxt();
    RefreshOpenPages();
    Changed();
}

void frmRMProperty::optKind_Click(int16_t index) {
    m_Model.SetKind(index);
    RefreshOpenPages();
    Changed();
}

void frmRMProperty::cmbUnit_Click() {
    const auto index = static_cast<int16_t>(m_CmbUnit->ListIndex());
    // An index of -1 means nothing is selected. The comparison with UnitIdx drops a pick of the
    // count already in force.
    if (m_Filling != 0 || index < 0 || index == m_Model.Work().UnitIdx) {
        return;
    }
    // The model must have the new count before the pages are refilled, since each reads its own
    // limit and selection from its model.
    m_Model.SetUnit(index);
    sb_CtrlTabVisible();
    RefreshOpenPages();
    Changed();
}

void frmRMProperty::optPassword_Click(int16_t index) {
    m_Model.SetPasswordOn(index == 1);
    m_TxtPassword->setEnabled(index == 1);
    m_LblGeneral[3]->setEnabled(index == 1);
    Changed();
}

// On failure the focus goes to the box with its text selected, ready to be typed over.
bool frmRMProperty::CheckPassword() {
    if (m_Model.CheckPassword()) {
        return true;
    }
    m_TxtPassword->setFocus();
    gsb_SetSel(*m_TxtPassword);
    return false;
}

// Saves without checking the password, so callers check first. The result starts as false and
// turns true when the model's save returns 0; the change marks are cleared only then.
bool frmRMProperty::SaveNow() {
    bool saved = false;
    gsb_Guard("sb_CtrlUpdDB", [&] { saved = m_Model.Save() == 0; });
    if (saved) {
        AfterSave();
    }
    return saved;
}

void frmRMProperty::AfterSave() {
    ClearChanged();
    sb_CtrlMdlsDataChg(1);
    m_TabRM->setFocus();
}

bool frmRMProperty::Save() {
    return CheckPassword() && SaveNow();
}

void frmRMProperty::AfterApply() {
    m_TabRM->setFocus();
}

// The refusal flag is cleared after the group action so that a later close does not read an old
// refusal.
void frmRMProperty::GroupButton(int16_t closeMode, int16_t action) {
    gsb_CtrlRMClose(closeMode, action);
    g_RMCloseRefused = 0;
}

void frmRMProperty::CloseByGroup() {
    Unload();
}

// A lone window leaves the question to the base class. A batch window asks when its own close box
// was used; other unload modes pass without a question because the group has dealt with them.
void frmRMProperty::Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    if (m_Model.Single()) {
        SettingDialog::Form_QueryUnload(cancel, unloadMode);
        if (cancel != 0) {
            // The close was called off, so the slot is marked in use again; -1 is the value
            // RemoveFromTable counts as an open window.
            g_RmPropInUse[gfn_Index(m_Model.Work().WinIdx)] = -1;
            g_RMCloseRefused = 1;
        }
        return;
    }
    if (unloadMode != kUnloadCloseBox) {
        return;  // the group close (or the owner) unloads the window
    }
    // The close box of a batch window: its own question stands for the group.
    const int16_t me = m_Model.Work().WinIdx;
    if (HasUnsavedChanges()) {
        g_RmCloseAsker = me;
        const int16_t answer = clsRmPropModel::AskGroup(1);
        // Yes closes the window only if the password passes and the save succeeds; a failure of
        // either counts as Cancel, and the group close is not started.
        if (answer == kRmAnswerCancel ||
            (answer == kRmAnswerYes && (!CheckPassword() || !SaveNow()))) {
            g_RMCloseRefused = 1;
            cancel = 1;
            return;
        }
        g_RmCloseAsked = -1;
        g_RmCloseAsker = me;
        // The answer is stored under this window's slot before the group close begins.
        g_RmCloseAnswer[gfn_Index(me)] = answer;
    }
    gsb_CtrlRMClose(1, 4);
    // The refusal flag is read into `cancel` first and reset afterwards; the other way round a
    // refusal would be lost.
    cancel = g_RMCloseRefused == 1 ? 1 : 0;
    g_RMCloseRefused = 0;
}

void frmRMProperty::Form_Unload() {
    if (m_Model.Dirty()) {
        m_Model.Discard();  // No to the question: the diagram's entry goes back
    }
    // A QPointer turns null when its window is destroyed, which can be later than the unload.
    // Clearing the entry here keeps RefreshOpenPages and Place from using a window already closed.
    for (QPointer<frmRMProperty>& f : s_Forms) {
        if (f == this) {
            f = nullptr;
        }
    }
    SettingDialog::Form_Unload();
}

// Takes this window out of its batch: slot freed, count lowered, window unloaded. The last one out
// also resets the count and the main state. A lone window is just unloaded.
void frmRMProperty::RemoveFromTable() {
    const std::size_t slot = gfn_Index(m_Model.Work().WinIdx);
    if (m_Model.Single()) {
        Unload();
        return;
    }
    g_RmPropInUse[slot] = 0;
    --g_RmPropCnt;
    Unload();
    bool any = false;
    for (int16_t used : g_RmPropInUse) {
        any = any || used == -1;
    }
    if (!any) {
        g_RmPropCnt = 0;
        gsb_SetMainState(1);
    }
    // Comes last because it destroys the table's owner of this window; the slot number was copied
    // to a local at the start.
    g_RmPropForms[slot].reset();
}

// Opens the key dialog for key button b. Pending edits are saved first, after a confirmation, and
// anything but OK leaves everything as it was.
void frmRMProperty::cmdRMSW_Click(int16_t b) {
    if (HasUnsavedChanges()) {
        if (gfn_DspMsg(3, 0, kTrue, "", "", "") != kResultOk) {
            return;
        }
        if (!CheckPassword() || !SaveNow()) {
            return;  // nothing opens on keys the file does not hold
        }
    }
    // Must come before the command runs, as the dialog takes its RM and key from the shared
    // selection.
    m_Model.HandOver(b);
    gsb_SetHourglass(true);
    gfn_Commands().Run(kCmdShell, 0, kShellRmSw);
    gsb_SetHourglass(false);
    // The key dialog reports no result, so the keys are read again whether or not it saved.
    if (m_Model.Reread() != 0) {
        // Without the keys as the dialog left them, a later save would write older ones back.
        RemoveFromTable();
        return;
    }
    sb_SetSWNameTxt();
}

void frmRMProperty::cmdPrint_Click() {
    gsb_SetHourglass(true);
    g_PrintMode = 4;
    g_PrintOneRm = 1;
    // Passes a copy of the model's record through globals, which have to be set before the print
    // command runs.
    g_PrintRmRec = m_Model.Rm();
    gfn_Commands().Run(kCmdShell, 0, kShellPrintSel);
    gsb_SetHourglass(false);
}

// ---- the windows as the window table drives them ----

clsRmPropWindow::~clsRmPropWindow() {
    if (m_Form != nullptr) {
        // The table lets a window go from inside that window's own click or close.
        m_Form->hide();
        // Deletion waits until control is back in the event loop, so a handler of this window
        // still running can finish; hide() takes it off the screen at once.
        m_Form->deleteLater();
    }
}

// Creates the form for a slot; modal also means a lone window. The static diagram view is shared
// by the windows and outlives each of them.
void clsRmPropWindow::Open(int16_t slot, bool modal) {
    static clsRmDiagramView diagram;
    m_Form = new frmRMProperty(&diagram, modal ? nullptr : m_Main);
    if (!modal) {
        m_Form->setModal(false);
    }
    if (!m_Form->Form_Load(slot, modal)) {
        delete m_Form;
        // Form_Load returned before its own call to end the hourglass, so it is ended here. For a
        // batch window the slot and count claimed for it are given back too.
        gsb_EditHourglass(false);
        if (!modal) {
            g_RmPropInUse[gfn_Index(slot)] = 0;
            --g_RmPropCnt;
        }
        return;
    }
    if (modal) {
        m_Form->ShowModal();
    } else {
        m_Form->show();
    }
}

int16_t clsRmPropWindow::Ask(int16_t closeMode) {
    return clsRmPropModel::AskGroup(closeMode);
}

// With no form left there is nothing to check, and the answer is yes so that the group action can
// go on. Save() follows the same rule.
bool clsRmPropWindow::Check() {
    return m_Form == nullptr || m_Form->CheckPassword();
}

bool clsRmPropWindow::Save() {
    return m_Form == nullptr || m_Form->SaveNow();
}

void clsRmPropWindow::Close() {
    if (m_Form != nullptr) {
        m_Form->CloseByGroup();
    }
}

void clsRmPropWindow::ToFront() {
    if (m_Form != nullptr) {
        m_Form->raise();
        m_Form->activateWindow();
    }
}

// Hands the window table a factory for wrappers; the form itself is not created until Open(). The
// main window is kept as a plain pointer and must outlive the factory's use.
void gsb_RegisterRmPropertyWindows(QWidget* mainWindow) {
    gsb_SetRmWindowFactory([mainWindow] { return std::make_unique<clsRmPropWindow>(mainWindow); });
}

// Gives null for a slot out of range as well as for one without an open window, so callers must
// test the result.
frmRMProperty* gfn_RmPropForm(int16_t slot) {
    if (slot < 0 || slot >= kRmPropSlots) {
        return nullptr;
    }
    return s_Forms[gfn_Index(slot)];
}
