/*
 * Builds and runs the dialog that edits one timer event, which the caller hands over by reference.
 * The constructor lays out the options, a stacked panel for each option and the combos inside the
 * panels; Form_Load then loads the model and fills the controls from it. Later clicks go to the
 * model first, and the screen is redrawn or the dialog marked changed when the model answers true.
 * m_Filling is the shared guard: while it is not 0, clicks raised by filling the controls are
 * passed over. Save lets the model apply the event and keeps the dialog unsaved when it refuses.
 */
#include "settings/timer/frmEventSet.h"

#include "ui/common/NameLabel.h"

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "platform/IndexCast.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbOptionArray.h"
#include "ui/common/CaptionSetters.h"

namespace {

// Option tops in the order of the options (base stop stands between base and control output).
constexpr std::array<int32_t, kEventOptions> kOptTop = {240,  600,  960,  1256,
                                                        2040, 2400, 2760, 1680};

// The pattern combo of panel 1 to 6.
constexpr std::array<int16_t, 7> kPanelCombo = {-1,
                                                kEvtCmbIntPtn,
                                                kEvtCmbEVPtn,
                                                kEvtCmbBasePtn,
                                                kEvtCmbCoutPtn,
                                                kEvtCmbVUpPtn,
                                                kEvtCmbVDownPtn};

QLabel* EventLabel(QWidget* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                   bool emphasised = false) {
    auto* l = gfn_PlaceTwips(new QLabel(parent), left, top, width, height);
    if (emphasised) {
        QFont f = l->font();
        f.setBold(true);
        f.setUnderline(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

// The hand-over is kept as a reference, so the caller's object must outlive the dialog.
// BuildPanels has to run after m_FraCinSet exists, because the panels become its children.
frmEventSet::frmEventSet(typEventHandOver& handOver, QWidget* parent)
    : SettingDialog(parent), m_HandOver(handOver) {
    setObjectName("frmEventSet");
    PlaceCentredTwips(6075, 5520);
    m_LblEventSet[0] = EventLabel(this, 240, 120, 735, 255);
    m_LblKZName = EventLabel(this, 1080, 120, 4005, 255, true);
    m_FraCinSet = gfn_PlaceTwips(new QGroupBox(this), 120, 360, 5830, 4575);
    m_LblEventSet[5] = EventLabel(m_FraCinSet, 240, 240, 1365, 180);
    m_LblDayName = EventLabel(m_FraCinSet, 1800, 240, 3600, 195, true);
    m_LblEventSet[1] = EventLabel(m_FraCinSet, 240, 600, 1050, 180);
    m_LblEventNo = EventLabel(m_FraCinSet, 1800, 600, 600, 195, true);
    m_LblEventSet[2] = EventLabel(m_FraCinSet, 240, 960, 930, 180);
    m_LblStrTime = EventLabel(m_FraCinSet, 1800, 960, 600, 195, true);
    m_LblEventSet[3] = EventLabel(m_FraCinSet, 2640, 960, 180, 180);
    m_LblEventSet[4] = EventLabel(m_FraCinSet, 3000, 960, 930, 180);
    m_LblEndTime = EventLabel(m_FraCinSet, 4080, 960, 600, 195, true);
    m_FraAbility[0] = gfn_PlaceTwips(new QGroupBox(m_FraCinSet), 240, 1350, 2295, 3105);
    std::vector<QRadioButton*> opts;
    for (int i = 0; i < kEventOptions; ++i) {
        // Option 3 is taller than the rest: from top 1256 with height 382 it ends at 1638, just
        // above option 7 at 1680.
        m_Opt[gfn_Index(i)] = gfn_PlaceTwips(new QRadioButton(m_FraAbility[0]), 120,
                                             kOptTop[gfn_Index(i)], 1900, i == 3 ? 382 : 255);
        m_Opt[gfn_Index(i)]->setObjectName(QString("optAbility%1").arg(i));
        opts.push_back(m_Opt[gfn_Index(i)]);
    }
    m_OptAbility = new VbOptionArray(opts, this);
    m_OptAbility->Click = [this](int16_t i) { optAbility_Click(i); };
    BuildPanels();
    PlaceButtons(5040, 2040, 3390, 4740);
}

frmEventSet::~frmEventSet() = default;

void frmEventSet::BuildPanels() {
    // The panels share one rectangle and lie on top of each other; sb_DspPic decides which one is
    // seen.
    for (int i = 0; i < kEventOptions; ++i) {
        m_Pic[gfn_Index(i)] = gfn_PlaceTwips(new QWidget(m_FraCinSet), 2640, 1440, 2895, 3020);
    }
    // Panels 0 and 7 get no frame and no combo, which is why kPanelCombo holds -1 at index 0 and
    // ends at 6.
    for (int i = 1; i <= 6; ++i) {
        const bool volume = i >= 5;
        auto* fra =
            gfn_PlaceTwips(new QGroupBox(m_Pic[gfn_Index(i)]), 120, 120, 2535, volume ? 1215 : 855);
        // A disabled frame disables its combos too, so they take no input until sb_DspPic enables
        // the frame of the chosen option.
        fra->setEnabled(false);
        m_FraAbility[gfn_Index(i)] = fra;
        auto* cmb = gfn_PlaceTwips(new VbComboBox(fra), 120, 300, 2295, 300);
        const int16_t combo = kPanelCombo[gfn_Index(i)];
        cmb->setObjectName(QString("cmb%1").arg(combo));
        m_Combo[gfn_Index(combo)] = cmb;
        if (volume) {
            // Panel 5 uses labels 0 and 2, panel 6 labels 1 and 3: the first index is i - 5, the
            // second i - 3.
            m_LblVolWidth[gfn_Index(i - 5)] = EventLabel(fra, 240, 720, 1200, 345);
            const int16_t width = i == 5 ? kEvtCmbVUpW : kEvtCmbVDownW;
            m_Combo[gfn_Index(width)] = gfn_PlaceTwips(new VbComboBox(fra), 1500, 720, 600, 300);
            m_Combo[gfn_Index(width)]->setObjectName(QString("cmb%1").arg(width));
            m_LblVolWidth[gfn_Index(i - 3)] = EventLabel(fra, 2160, 840, 300, 180);
        }
    }
    for (std::size_t c = 0; c < m_Combo.size(); ++c) {
        VbComboBox* cmb = m_Combo[c];
        // Slots that BuildPanels gave no combo are still null, so each loop over m_Combo has to
        // test for it.
        if (cmb == nullptr) {
            continue;
        }
        const auto combo = static_cast<int16_t>(c);
        cmb->Click = [this, cmb, combo] {
            // The guard is tested first, so a selection set by sb_DspCtrl is not sent back to the
            // model as if the user had picked it.
            if (m_Filling == 0 &&
                m_Model.PickCombo(combo, static_cast<int16_t>(cmb->ListIndex()))) {
                MarkChanged();
            }
        };
    }
}

VbComboBox& frmEventSet::Combo(int16_t combo) {
    return *m_Combo.at(gfn_Index(combo));
}

void frmEventSet::Form_Load() {
    // The guard covers the whole load, so SetValue on the options cannot run the PickOption path.
    // The model has to be loaded before the entries, options and times are read from it, and
    // ClearChanged comes last so that the load does not count as an edit.
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("EventSet");
    sb_SetCaption();
    m_Model.Load(m_HandOver, g_CurKzId);
    // Unit ids count from 1 and the table from 0, so id 3 reads entry 2. An id past the end of the
    // table gives an empty name.
    const std::size_t kz = gfn_Index(g_CurKzId - 1);
    gsb_SetNameLabel(*m_LblKZName, kz < g_KzUnitTbl.size()
                                       ? QString::fromStdString(g_KzUnitTbl[kz].Name)
                                       : QString());
    gsb_SetNameLabel(*m_LblDayName, QString::fromStdString(m_HandOver.SubDlgTitle));
    m_LblEventNo->setText(QString::number(m_HandOver.EventNo));
    for (std::size_t c = 0; c < m_Combo.size(); ++c) {
        if (m_Combo[c] == nullptr) {
            continue;
        }
        for (const std::string& entry : m_Model.Entries(static_cast<int16_t>(c))) {
            m_Combo[c]->addItem(QString::fromStdString(entry));
        }
    }
    for (int16_t i = 0; i < kEventOptions; ++i) {
        m_Opt[gfn_Index(i)]->setEnabled(m_Model.OptionEnabled(i));
    }
    m_OptAbility->SetValue(m_Model.OptIdx());
    sb_DspPic();
    sb_DspCtrl();
    ShowTimes();
    ClearChanged();
}

// The rows of "EventSet" in order; the type frames and options below the volume frames are
// never shown, and their rows are passed over.
void frmEventSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // i is the running row: each call goes on where the one before stopped, so the calls must
        // keep the order of the caption rows.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption(typCtlArray(m_LblEventSet.begin(), m_LblEventSet.end()), i, 6);
        gsb_SetCaption(typCtlArray(m_FraAbility.begin(), m_FraAbility.end()), i, 7);
        gsb_SetCaption(typCtlArray(m_Opt.begin(), m_Opt.end()), i, kEventOptions);
        i = static_cast<int16_t>(i + 6);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaption(typCtlArray(m_LblVolWidth.begin(), m_LblVolWidth.end()), i, 4);
    });
}

void frmEventSet::sb_DspPic() {
    const int16_t opt = m_Model.OptIdx();
    // For option 0 or 7 no frame matches and all six stay disabled; for option 5 only the frame of
    // panel 5 is enabled.
    for (int i = 1; i <= 6; ++i) {
        m_FraAbility[gfn_Index(i)]->setEnabled(i == opt);
    }
    m_Pic[gfn_Index(opt)]->raise();
    for (int i = 0; i < kEventOptions; ++i) {
        m_Pic[gfn_Index(i)]->setVisible(i == opt);
    }
}

void frmEventSet::sb_DspCtrl() {
    FillScope fill(m_Filling);
    for (std::size_t c = 0; c < m_Combo.size(); ++c) {
        if (m_Combo[c] != nullptr) {
            m_Combo[c]->SetListIndex(m_Model.Selected(static_cast<int16_t>(c)));
        }
    }
}

void frmEventSet::ShowTimes() {
    const typTimerEvent& e = m_Model.Event();
    m_LblStrTime->setText(QString::fromStdString(gfn_CnvStrToTime(e.StrTime, 0)));
    m_LblEndTime->setText(QString::fromStdString(gfn_CnvStrToTime(e.EndTime, 0)));
    // The three end-time widgets are shown or hidden together. Their text is written either way,
    // so it is already right when they appear.
    const bool end = m_Model.EndTimeVisible();
    m_LblEventSet[3]->setVisible(end);
    m_LblEventSet[4]->setVisible(end);
    m_LblEndTime->setVisible(end);
}

void frmEventSet::optAbility_Click(int16_t index) {
    if (m_Filling != 0) {
        return;
    }
    // A pick the model does not take leaves the screen and the changed mark alone. Otherwise the
    // times are read again as well, since whether an end time shows depends on the function.
    if (m_Model.PickOption(index)) {
        ShowTimes();
        sb_DspPic();
        sb_DspCtrl();
        MarkChanged();
    }
}

// Apply, OK and the Yes answers hand the event back alike: the timer dialog derives the end
// time of a function without one when it takes the event.
bool frmEventSet::Save() {
    // On a refusal the labels and the focus stay as they are and the caller gets false.
    if (!m_Model.Apply()) {
        return false;
    }
    ShowTimes();
    m_Opt.at(gfn_Index(m_Model.OptIdx()))->setFocus();
    return true;
}
