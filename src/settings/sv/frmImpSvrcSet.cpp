/*
 * Shows a modal dialog for a start time and an interval and edits both through clsImpSvrcModel.
 * Form_Load sets the captions, loads the model and then fills the controls from it, with m_Filling
 * raised throughout. WireSystemWork ties the time picker and the interval controls to the model,
 * while Save and AfterApply override the hooks of the base dialog.
 */
#include "settings/sv/frmImpSvrcSet.h"

#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "settings/sv/SvFormText.h"
#include "shell/CommandRegistry.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/NameLabel.h"

frmImpSvrcSet::frmImpSvrcSet(QWidget* parent)
    : SvSystemDialog(parent),
      m_LblImpSvrcSet(gfn_PlaceTwips(new QLabel(this), 120, 120, 945, 180)),
      m_LblKZName(gfn_PlaceTwips(new QLabel(this), 1200, 120, 3540, 195)),
      m_FraImpSvrc(gfn_PlaceTwips(new QGroupBox(this), 120, 480, 4635, 2655)),
      m_DtpStrTime(gfn_PlaceTwips(new TimePicker(m_FraImpSvrc), 1440, 360, 855, 300)),
      m_Interval(m_FraImpSvrc, 1440, 720, 1440, 1080),
      m_FraComment(gfn_PlaceTwips(new QGroupBox(m_FraImpSvrc), 240, 1560, 4215, 975)),
      m_LblComment(gfn_PlaceTwips(new QLabel(m_FraComment), 120, 240, 3975, 600)) {
    setObjectName("frmImpSvrcSet");
    PlaceCentredTwips(4890, 3795);
    gsb_StyleKzName(*m_LblKZName);
    m_LblComment->setStyleSheet("color: blue");
    // The label tops come out at 360, 720 and 1080 twips, level with the picker and the two rows
    // of interval controls.
    for (int i = 0; i < 3; ++i) {
        m_LblImpSvrc[static_cast<size_t>(i)] =
            gfn_PlaceTwips(new QLabel(m_FraImpSvrc), 360, 360 + 360 * i, 1065, 180);
    }
    m_DtpStrTime->setObjectName("dtpStrTime");
    WireSystemWork(m_Model, *m_DtpStrTime, m_Interval);
    PlaceButtons(3285, 840, 2190, 3540);
}

bool frmImpSvrcSet::Form_Load() {
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("ImpSvrcSet");
    sb_SetCaption();
    m_Model.Load();
    sb_InitControl();
    StartIn(m_DtpStrTime);  // the start time first, as after Apply
    return true;
}

void frmImpSvrcSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // i runs through the caption rows, so the calls must stay in row order. The title, one
        // label, three buttons, a frame, three labels and two options bring it to 11, the row at
        // which the comment's three lines are then read by number.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblImpSvrcSet, i);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaptionEX(m_FraImpSvrc, i);
        gsb_SetCaption({m_LblImpSvrc[0], m_LblImpSvrc[1], m_LblImpSvrc[2]}, i, 3);
        gsb_SetCaption({m_Interval.optInterval[0], m_Interval.optInterval[1]}, i, 2);
        m_LblComment->setText(QString::fromStdString(gfn_CaptionLines(11, 3)));
    });
}

void frmImpSvrcSet::sb_InitControl() {
    gsb_SetNameLabel(*m_LblKZName, QString::fromStdString(gfn_KzUnitName(g_CurKzId)));
    m_LblKZName->adjustSize();
    ShowSystemWork();
    ClearChanged();
}

bool frmImpSvrcSet::Save() {
    // Zero from the model means saved. A time that cannot be committed ends the save before the
    // model's own Save runs.
    return CommitTime() && m_Model.Save() == 0;
}

void frmImpSvrcSet::AfterApply() {
    m_DtpStrTime->setFocus();
}

void gsb_ShowImpSvrcSet(QWidget* parent) {
    frmImpSvrcSet form(parent);
    if (form.Form_Load()) {
        form.ShowModal();
    }
}

void gsb_RegisterImpSvrcCommands(QWidget* parent) {
    // The command keeps just the pointer, so parent must still exist whenever it runs.
    gfn_Commands().Register(kCmdShell, 0, kShellImpSvrcSet,
                            [parent] { gsb_ShowImpSvrcSet(parent); });
}
