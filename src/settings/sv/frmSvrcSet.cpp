/*
 * Edits the battery check's interval, day and time together with the interval of the impedance
 * supervision, all held in clsSvrcSetModel. Choosing a battery interval updates the model, and
 * sb_CtrlBaChk then shows the detail frame as the model's Detail view describes it. The handlers
 * here pass a choice on while m_Filling is zero, and call MarkChanged if the model takes it.
 * Captions are set before the load, because the day lists must have their entries when the stored
 * day is selected.
 */
#include "settings/sv/frmSvrcSet.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "data/records/DiagramLists.h"
#include "platform/qt/VbOptionArray.h"
#include "settings/sv/SvDiagramView.h"
#include "settings/sv/SvFormText.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/NameLabel.h"

namespace {

// Pixels between the day list and the time picker beside it, as laid out.
constexpr int kPickerGap = 7;

// Lets option arrays of different lengths go to the caption setter, which takes a list of
// controls.
template <std::size_t N>
typCtlArray RadioCtlArr(const std::array<QRadioButton*, N>& controls) {
    return typCtlArray(controls.begin(), controls.end());
}

}  // namespace

// The model is handed the diagram pointer, so the diagram must outlive the form. The weekday and
// day lists are placed on the same spot, and sb_CtrlBaChk shows one of them at most.
frmSvrcSet::frmSvrcSet(ISvDiagramPort* diagram, QWidget* parent)
    : SvSystemDialog(parent),
      m_Model(diagram),
      m_LblSvrcSet(gfn_PlaceTwips(new QLabel(this), 120, 120, 945, 180)),
      m_LblKZName(gfn_PlaceTwips(new QLabel(this), 1200, 120, 2820, 195)),
      m_FraSvrcSet{gfn_PlaceTwips(new QGroupBox(this), 120, 480, 5235, 1695),
                   gfn_PlaceTwips(new QGroupBox(this), 120, 480, 6915, 3375),
                   gfn_PlaceTwips(new QGroupBox(this), 3720, 480, 2355, 2175)},
      m_FraBaChk(gfn_PlaceTwips(new QGroupBox(m_FraSvrcSet[1]), 240, 2040, 6495, 1140)),
      m_CmbBaChkW(gfn_PlaceTwips(new VbComboBox(m_FraBaChk), 240, 240, 1215, 300)),
      m_CmbBaChkD(gfn_PlaceTwips(new VbComboBox(m_FraBaChk), 240, 240, 1215, 300)),
      m_DtpBaChk(gfn_PlaceTwips(new TimePicker(m_FraBaChk), 1560, 240, 855, 300)),
      m_LblBaChk(gfn_PlaceTwips(new QLabel(m_FraBaChk), 240, 600, 6090, 465)),
      m_FraImpSvrc(gfn_PlaceTwips(new QGroupBox(this), 120, 3960, 6915, 1335)),
      m_Interval(m_FraImpSvrc, 1440, 240, 1440, 720) {
    setObjectName("frmSvrcSet");
    PlaceCentredTwips(7170, 5895);
    gsb_StyleKzName(*m_LblKZName);
    // The supervision type and the attenuator-bypass interval are saved as loaded.
    m_FraSvrcSet[0]->setVisible(false);
    m_FraSvrcSet[2]->setVisible(false);
    // The options of the hidden frames are still made: sb_SetCaption gives them their rows, which
    // keeps the later captions in step.
    for (int i = 0; i < 3; ++i) {
        m_OptSvrcType[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QRadioButton(m_FraSvrcSet[0]), 240, 240 + 360 * i, 2000, 255);
    }
    for (int i = 0; i < 5; ++i) {
        m_OptSvrcInterval[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QRadioButton(m_FraSvrcSet[2]), 240, 240 + 360 * i, 2000, 255);
        QRadioButton* opt =
            gfn_PlaceTwips(new QRadioButton(m_FraSvrcSet[1]), 240, 240 + 360 * i, 4000, 255);
        opt->setObjectName(QString("optBatteryCheck%1").arg(i));
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the option being switched off, so on picks out the new choice
            // and one click is handled once. During a fill nothing is passed to the model.
            if (on && m_Filling == 0 && m_Model.SetBatIntvl(i)) {
                sb_CtrlBaChk();
                MarkChanged();
            }
        });
        m_OptBatteryCheck[static_cast<size_t>(i)] = opt;
    }
    gfn_OptionGroup(m_OptSvrcType, this);
    gfn_OptionGroup(m_OptBatteryCheck, this);
    gfn_OptionGroup(m_OptSvrcInterval, this);
    m_CmbBaChkW->setObjectName("cmbBaChkW");
    m_CmbBaChkD->setObjectName("cmbBaChkD");
    m_DtpBaChk->setObjectName("dtpBaChk");
    m_LblBaChk->setObjectName("lblBaChk");
    m_LblBaChk->setStyleSheet("color: blue");
    m_LblBaChk->setWordWrap(true);
    m_LblBaChk->setVisible(false);
    m_CmbBaChkW->Click = [this] {
        if (m_Filling == 0 && m_Model.SetWeekday(static_cast<int16_t>(m_CmbBaChkW->ListIndex()))) {
            MarkChanged();
        }
    };
    m_CmbBaChkD->Click = [this] {
        if (m_Filling == 0 && m_Model.SetDay(static_cast<int16_t>(m_CmbBaChkD->ListIndex()))) {
            // The warning depends on the day chosen, so it is read again from the model after each
            // accepted day. The weekday list has no such step.
            m_LblBaChk->setVisible(m_Model.Detail().Warning);
            MarkChanged();
        }
    };
    for (int i = 0; i < 2; ++i) {
        m_LblStbySvrc[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QLabel(m_FraImpSvrc), 360, 360 * (i + 1), 1065, 180);
    }
    WireSystemWork(m_Model, *m_DtpBaChk, m_Interval);
    PlaceButtons(5400, 3240, 4560, 5880);
    // Top to bottom: the battery check's interval, its day and time, then the impedance
    // supervision's interval.
    std::vector<QWidget*> order(m_OptBatteryCheck.begin(), m_OptBatteryCheck.end());
    order.insert(order.end(), {m_CmbBaChkW, m_CmbBaChkD, m_DtpBaChk, m_Interval.cmbInterval,
                               m_Interval.optInterval[0], m_Interval.optInterval[1]});
    SetTabOrder(order);
}

bool frmSvrcSet::Form_Load() {
    // Stays raised to the end of the load, so that checking the stored interval does not come back
    // as a user's choice.
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("SvrcSet");
    sb_SetCaption();
    // On failure the controls are left unfilled, and the caller must not show the form.
    if (m_Model.Load() != 0) {
        return false;
    }
    sb_InitControl();
    return true;
}

void frmSvrcSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblSvrcSet, i);
        gsb_SetCaption({m_FraSvrcSet[0], m_FraSvrcSet[1], m_FraSvrcSet[2]}, i, 3);
        gsb_SetCaption(RadioCtlArr(m_OptSvrcType), i, 3);
        gsb_SetCaption(RadioCtlArr(m_OptBatteryCheck), i, 5);
        gsb_SetCaption(RadioCtlArr(m_OptSvrcInterval), i, 5);
        gsb_SetCmdBtnCaption(*this, i, 3);
        // The detail frame's three captions are kept, empty or not.
        for (std::string& caption : m_DetailCaption) {
            const auto row = static_cast<std::size_t>(i++);
            caption = row < g_Caption.size() ? g_Caption[row] : std::string();
        }
        gsb_SetCmbBoxCaption(*m_CmbBaChkW, i, clsSvrcSetModel::kWeekdays);
        gsb_SetCmbBoxCaption(*m_CmbBaChkD, i, clsSvrcSetModel::kDays);
        // A day's name may be longer in the language than the box laid out for it: the box
        // widens as far as leaves the picker room beside it inside the frame.
        const int room = m_FraBaChk->width() - kPickerGap - m_DtpBaChk->width() - kPickerGap;
        // Done once both lists have their entries, as the width follows from them. sb_CtrlBaChk
        // moves the picker afterwards.
        m_CmbBaChkW->WidenToEntries(room);
        m_CmbBaChkD->WidenToEntries(room);
        gsb_SetCaptionEX(m_LblBaChk, i);
        gsb_SetCaptionEX(m_FraImpSvrc, i);
        gsb_SetCaption({m_LblStbySvrc[0], m_LblStbySvrc[1]}, i, 2);
        gsb_SetCaption({m_Interval.optInterval[0], m_Interval.optInterval[1]}, i, 2);
    });
}

void frmSvrcSet::sb_InitControl() {
    gsb_SetNameLabel(*m_LblKZName, QString::fromStdString(gfn_KzUnitName(g_CurKzId)));
    m_LblKZName->adjustSize();
    const int32_t interval = m_Model.Work().BatIntvl;
    // An interval outside 0 to 4 has no option, and none is then checked.
    if (interval >= 0 && interval <= 4) {
        m_OptBatteryCheck[static_cast<std::size_t>(interval)]->setChecked(true);
    }
    ShowSystemWork();
    // Called outright, since the option's own handler is silent while the form is being filled.
    sb_CtrlBaChk();
    ClearChanged();
    FocusBatteryCheck();
}

void frmSvrcSet::sb_CtrlBaChk() {
    // A click on an interval option arrives here with no fill open, so the method opens its own.
    // Otherwise selecting the list entry would count as an edit.
    FillScope fill(m_Filling);
    const typBaChkView& view = m_Model.Detail();
    m_FraBaChk->setVisible(view.FrameVisible);
    if (!view.FrameVisible) {
        return;
    }
    const int32_t cycle = m_Model.Work().BatCycle;
    m_CmbBaChkW->setVisible(view.List == 1);
    m_CmbBaChkD->setVisible(view.List == 2);
    // A cycle beyond the end of the shown list, such as 7 in a list of seven, leaves its selection
    // alone.
    if (view.List == 1 && cycle < m_CmbBaChkW->count()) {
        m_CmbBaChkW->SetListIndex(cycle);
    } else if (view.List == 2 && cycle < m_CmbBaChkD->count()) {
        m_CmbBaChkD->SetListIndex(cycle);
    }
    // Beside the shown list, which may have widened for its entries.
    int left = view.PickerLeft / 15;
    if (view.List == 1 || view.List == 2) {
        const VbComboBox& list = view.List == 1 ? *m_CmbBaChkW : *m_CmbBaChkD;
        // right() is the last pixel inside the list, hence the + 1. At 15 twips to the pixel the
        // list starts at 16 and is 81 wide, so the picker goes to 96 + 1 + 7 = 104; a list widened
        // to 120 ends at 135 and pushes it to 143. The view's own position wins when it lies
        // further right.
        left = std::max(left, list.geometry().right() + 1 + kPickerGap);
    }
    m_DtpBaChk->move(left, m_DtpBaChk->y());
    // The picker hands the model every time it forms, so it differs from the model only
    // before it first shows it; a text typed that forms no time stays across a change of
    // the interval.
    if (m_DtpBaChk->Value() != m_Model.Work().BatTime) {
        m_DtpBaChk->SetStored(m_Model.Work().BatTime);
    }
    m_LblBaChk->setVisible(view.Warning);
    m_FraBaChk->setTitle(
        QString::fromStdString(m_DetailCaption[static_cast<std::size_t>(view.Caption)]));
}

bool frmSvrcSet::Save() {
    // The time is committed first, and if that fails the model is not saved.
    return CommitTime() && m_Model.Save() == 0;
}

void frmSvrcSet::AfterApply() {
    FocusBatteryCheck();
}

void frmSvrcSet::FocusBatteryCheck() {
    // The focus goes to the chosen interval option, the first when none is chosen.
    const int32_t interval = m_Model.Work().BatIntvl;
    m_OptBatteryCheck[interval >= 0 && interval <= 4 ? static_cast<std::size_t>(interval) : 0]
        ->setFocus();
}

void gsb_ShowSvrcSet(QWidget* parent) {
    // Static, so the diagram outlives each form that holds its address, and one object serves all
    // openings.
    static clsSvDiagramView diagram;
    frmSvrcSet form(&diagram, parent);
    if (form.Form_Load()) {
        form.ShowModal();
    }
}
