// The week page of the timer dialog: a day-program list per weekday, Sunday to Saturday,
// filled from the model's choices without raising a choice, and each weekday's label in
// blue while its row has an unsaved change.
#include "data/app/Guard.h"
#include "platform/IndexCast.h"
#include "platform/qt/VbComboBox.h"
#include "settings/timer/frmTimerSet.h"
#include "ui/common/NameEditor.h"

void frmTimerSet::BuildWeekPage() {
    m_FraWeek = gfn_PlaceTwips(new QGroupBox(m_PicBase[1]), 0, 0, 10335, 4815);
    m_FraWeek->setObjectName("fraWeek0");
    for (int i = 0; i < 7; ++i) {
        const int32_t top = 480 + 570 * i;
        m_LblWeek[gfn_Index(i)] = gfn_PlaceTwips(new QLabel(m_FraWeek), 600, top + 60, 1800, 195);
        auto* cmb = gfn_PlaceTwips(new VbComboBox(m_FraWeek), 2520, top, 3600, 315);
        cmb->setObjectName(QString("cmbWeek%1").arg(i));
        cmb->Click = [this, i] { cmbWeek_Click(i); };
        m_CmbWeek[gfn_Index(i)] = cmb;
    }
}

void frmTimerSet::SetWeekLabelChanged(int32_t i, bool changed) {
    m_LblWeek.at(gfn_Index(i))->setStyleSheet(changed ? "color: #0000FF" : "");
}

// The week lists at load; the model kept each weekday's position when it loaded.
void frmTimerSet::sb_SetWeekCombo() {
    sb_ChgWeekCombo();
}

// Fills every weekday's list and selects the position the model keeps for it.
void frmTimerSet::sb_ChgWeekCombo() {
    gsb_Guard("sb_ChgWeekCombo", [&] {
        FillScope fill(m_Filling);
        const auto& w = m_Model.Work();
        QStringList items;
        for (const std::string& name : m_Model.DayChoices()) {
            items << QString::fromStdString(name);
        }
        for (int32_t i = 0; i < w.Cnt[2] && i < 7; ++i) {
            VbComboBox& cmb = *m_CmbWeek[gfn_Index(i)];
            cmb.clear();
            cmb.addItems(items);
            cmb.SetListIndex(w.ListIdx[gfn_Index(i)]);
        }
    });
}

void frmTimerSet::cmbWeek_Click(int i) {
    if (m_Filling != 0 || m_State == kEditLoading) {
        return;
    }
    if (m_Model.ChooseWeek(i, m_CmbWeek.at(gfn_Index(i))->ListIndex())) {
        SetWeekLabelChanged(i, true);
        MarkChanged();
    }
}
