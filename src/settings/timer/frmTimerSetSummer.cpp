// The summer-time page of the timer dialog: the switch and, for start and end, month, day
// and hour lists. The year lists and month views of the calendar are not shown on this page
// (every date it writes carries the year 2004), so it has none: the model keeps their rules.
#include <QCheckBox>

#include "platform/IndexCast.h"
#include "platform/qt/VbComboBox.h"
#include "settings/timer/frmTimerSet.h"
#include "ui/common/NameEditor.h"

namespace {

QString TwoDigitText(int32_t n) {
    return QString("%1").arg(n, 2, 10, QChar('0'));
}

}  // namespace

void frmTimerSet::BuildSummerPage() {
    QWidget* page = m_PicBase[3];
    m_ChkST = gfn_PlaceTwips(new QCheckBox(page), 240, 60, 4000, 300);
    m_ChkST->setObjectName("chkST");
    connect(m_ChkST, &QCheckBox::clicked, this, [this] { chkST_Click(); });
    const int32_t frameLefts[2] = {240, 5160};
    for (int side = 0; side < 2; ++side) {
        auto* fra = gfn_PlaceTwips(new QGroupBox(page), frameLefts[side], 480, 4200, 960);
        fra->setObjectName(QString("fraST%1").arg(side));
        m_FraST[gfn_Index(side)] = fra;
        const int first = side * 4;  // year, month and day labels of the side
        const int32_t lefts[3] = {0, 240, 1200};
        for (int k = 0; k < 3; ++k) {
            auto* lbl = gfn_PlaceTwips(new QLabel(fra), lefts[k], 240, 900, 195);
            lbl->setVisible(k != 0);  // the year is not shown
            m_LblST[gfn_Index(first + k)] = lbl;
        }
        const int32_t comboLefts[3] = {240, 1200, 2160};
        const int32_t widths[3] = {840, 840, 1200};
        for (int part = 1; part <= 3; ++part) {
            auto* cmb = gfn_PlaceTwips(new VbComboBox(fra), comboLefts[part - 1], 480,
                                       widths[part - 1], 315);
            static const char* const names[3] = {"cmbMonthST", "cmbDayST", "cmbTimeST"};
            cmb->setObjectName(QString("%1%2").arg(names[part - 1]).arg(side));
            cmb->Click = [this, side, part] { cmbSummer_Click(side, part); };
            m_CmbST[gfn_Index(side * 3 + part - 1)] = cmb;
        }
    }
    m_LblST[3] = gfn_PlaceTwips(new QLabel(page), 4560, 840, 480, 195);
    m_LblST[3]->setAlignment(Qt::AlignCenter);
}

VbComboBox& frmTimerSet::cmbSummer(int side, int part) {
    return *m_CmbST.at(gfn_Index(side * 3 + part - 1));
}

// Fills the month, day and hour lists of both sides; the day lists hold the days of the
// month each side shows.
void frmTimerSet::sb_SetDateComboST() {
    FillScope fill(m_Filling);
    const auto& w = m_Model.Work();
    for (int side = 0; side < 2; ++side) {
        const int32_t counts[3] = {12, w.SummerDays[gfn_Index(side)].Count, 24};
        for (int part = 1; part <= 3; ++part) {
            VbComboBox& cmb = cmbSummer(side, part);
            cmb.clear();
            for (int32_t n = 0; n < counts[part - 1]; ++n) {
                cmb.addItem(part == 3 ? TwoDigitText(n) + " : 00" : TwoDigitText(n + 1));
            }
        }
    }
}

// Selects in the lists of both sides what the setting holds.
void frmTimerSet::sb_DspCtrlS() {
    FillScope fill(m_Filling);
    const auto& w = m_Model.Work();
    for (int side = 0; side < 2; ++side) {
        for (int part = 1; part <= 3; ++part) {
            cmbSummer(side, part).SetListIndex(w.ListIdx[gfn_Index(14 + 4 * side + part)]);
        }
    }
    const bool on = w.SysRec.SmrTmEnabled != 0;
    m_ChkST->setChecked(on);
    m_FraST[0]->setEnabled(on);
    m_FraST[1]->setEnabled(on);
}

void frmTimerSet::chkST_Click() {
    if (m_Filling != 0 || m_State == kEditLoading) {
        return;
    }
    const bool on = m_ChkST->isChecked();
    m_Model.SetSummerEnabled(on);
    m_FraST[0]->setEnabled(on);
    m_FraST[1]->setEnabled(on);
    MarkChanged();
}

void frmTimerSet::cmbSummer_Click(int side, int part) {
    if (m_Filling != 0 || m_State == kEditLoading) {
        return;
    }
    if (m_Model.EditSummer(side, part, cmbSummer(side, part).ListIndex())) {
        sb_SetDateComboST();  // a month pick fits the day list
        sb_DspCtrlS();
        MarkChanged();
    }
}
