#include "shell/lifecycle/frmSystemInf.h"

#include <QKeyEvent>

#include "data/app/DbErrLog.h"
#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/tables/KzTables.h"
#include "data/tables/SfTables.h"
#include "platform/Twips.h"
#include "platform/qt/MousePointer.h"
#include "shell/DiagramHost.h"
#include "shell/ShellGlobals.h"
#include "ui/common/KeyFilters.h"

namespace {

constexpr int16_t kLoading = 1;
constexpr int16_t kSettingOptions = 3;
// The multi-unit switch is always off: the dialog creates one KZ unit.
constexpr int16_t g_MultiKz = 0;
// The new-project layout takes the frames of the system page away.
constexpr int32_t kFramesHeight = 1560;
constexpr int16_t kDlgNo = 26;

void MoveTopTwips(QWidget* w, int32_t top) {
    w->move(w->x(), gfn_TwipsToPixels(top));
}

void ShrinkTwips(QWidget* w, int32_t by) {
    w->resize(w->width(), w->height() - gfn_TwipsToPixels(by));
}

}  // namespace

frmSystemInf::frmSystemInf(QWidget* parent) : SystemInfForm(false, parent) {
    SystemChanged = [this](int) { MarkChanged(m_Work.SysChanged); };
    KzNameChanged = [this](int) { MarkChanged(m_Work.NameChanged); };
    SfCntOptions(0).Click = [this](int16_t i) { optSFCntC_Click(i); };
    connect(Tabs(), &QTabBar::currentChanged, this, [this](int tab) { tabSystemInf_Click(tab); });
    connect(OkButton(), &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(CancelButton(), &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(ApplyButton(), &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    Form_Load();
}

void frmSystemInf::Form_Load() {
    m_Suppress = kLoading;
    g_DlgResult = -3;
    gsb_Guard("Form_Load", [&] { Form_LoadCaptions(); });
    gsb_Guard("sb_InitControl", [&] { sb_InitControl(); });
    gsb_Guard("sb_InitData", [&] { sb_InitData(); });
    m_Suppress = 0;
    gsb_SetHourglass(false);
}

void frmSystemInf::sb_InitControl() {
    const std::string today = gfn_TodayText();
    DateLabel()->setText(QString::fromStdString(today.substr(0, 4) + "/" + today.substr(4, 2) +
                                                "/" + today.substr(6, 2)));
    SystemBox(0)->SetText("");
    SystemBox(1)->SetText("");
    SystemBox(2)->SetText("V1.0.0");
    const char* names[] = {"KZ-8400", "Local1", "Local2", "Local3"};
    for (int i = 0; i < 4; ++i) {
        KzNameBox(i)->SetText(names[i]);
    }
    KzCntOptions().SetValue(0);
    KzTypeOptions().SetValue(0);
    for (int page = 0; page < 4; ++page) {
        SfCntOptions(page).SetValue(0);
    }
    if (g_MultiKz == 0) {
        for (int16_t i = 1; i < 4; ++i) {
            KzCntOptions().Element(i)->hide();
        }
    }
    for (int i = 0; i < 4; ++i) {
        Tabs()->setTabText(i + 1, QString::fromStdString(KzNameBox(i)->Text()));
    }
    for (int tab = 4; tab >= 2; --tab) {
        Tabs()->removeTab(tab);
    }
    Page(0)->show();
    ShowTab(1);
    m_CurTab = 1;
    if (g_DspCtrlInf.g_NewForUpload != 0) {
        ApplyCompactLayout(3320);
    } else {
        LayoutNewProject();
    }
}

void frmSystemInf::LayoutNewProject() {
    KzCntFrame()->hide();
    KzTypeFrame()->hide();
    ShrinkTwips(TabStrip(), kFramesHeight);
    ShrinkTwips(Page(0), kFramesHeight);
    Page(1)->resize(Page(1)->width(), Page(0)->height());
    KzLabel(0, 0)->move(KzLabel(0, 0)->x(), SystemLabel(0)->y());
    KzNameBox(0)->move(KzNameBox(0)->x(), DateLabel()->y());
    SfCntFrame(0)->move(SfCntFrame(0)->x(), SfCntFrame(0)->y() - gfn_TwipsToPixels(600));
    const int32_t buttonsTop = 5280 - kFramesHeight;
    for (QPushButton* b : {OkButton(), CancelButton(), ApplyButton()}) {
        MoveTopTwips(b, buttonsTop);
    }
    setFixedSize(width(), height() - gfn_TwipsToPixels(kFramesHeight));
}

void frmSystemInf::sb_InitData() {
    const auto defTexts = DefTexts();
    gsb_InitSystemInfWork(m_Work);
    m_Work.DefTexts = defTexts;
    m_Work.SysChanged = m_Work.CntChanged = m_Work.NameChanged = true;
    ApplyButton()->setEnabled(true);
}

void frmSystemInf::MarkChanged(bool& flag) {
    flag = true;
    ApplyButton()->setEnabled(true);
}

void frmSystemInf::optSFCntC_Click(int16_t index) {
    if ((m_Suppress & 1) != 0) {
        return;
    }
    gsb_Guard("optSFCntC_Click", [&] {
        m_Suppress = kSettingOptions;
        m_Work.Status.KzSf[0].SfCnt = static_cast<int16_t>(index + 1);
        for (size_t kz = 1; kz < 4; ++kz) {
            m_Work.Status.KzSf[kz].SfMax = 0;
            m_Work.Status.KzSf[kz].SfCnt = 0;
        }
        for (int page = 1; page < 4; ++page) {
            SfCntOptions(page).SetValue(0);
        }
        m_Suppress = 0;
        MarkChanged(m_Work.CntChanged);
    });
}

void frmSystemInf::tabSystemInf_Click(int tab) {
    gsb_Guard("tabSystemInf_Click", [&] {
        const int s = tab + 1;
        if (s >= 2) {
            const auto page = s - 2;
            VbOptionArray& options = SfCntOptions(page);
            const int16_t max = m_Work.Status.KzSf[static_cast<size_t>(page)].SfMax;
            for (int16_t i = 0; i < options.Count(); ++i) {
                options.Element(i)->setEnabled(i < max);
            }
            SfCntFrame(page)->setEnabled(true);
        }
        m_CurTab = s;
    });
}

void frmSystemInf::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier &&
        !TabStrip()->isHidden()) {
        const int count = Tabs()->count();
        Tabs()->setCurrentIndex((Tabs()->currentIndex() + 1) % count);
        return;
    }
    SystemInfForm::keyPressEvent(event);
}

bool frmSystemInf::sb_CtrlUpdate() {
    typSystemInfInput input;
    std::string date = DateLabel()->text().toStdString();
    std::erase(date, '/');
    input.MakeDate = date;
    input.ProjName = SystemBox(0)->Text();
    input.MakePerson = SystemBox(1)->Text();
    input.VersionText = SystemBox(2)->Text();
    input.RunTypeIdx = gfn_GetOptIndex(KzTypeOptions(), 3);
    for (int i = 0; i < 4; ++i) {
        input.KzNames[static_cast<size_t>(i)] = KzNameBox(i)->Text();
    }
    int16_t result = -2;
    gsb_Guard("sb_CtrlUpdate", [&] {
        result = ::sb_CtrlUpdate(m_Work, input, [] { gfn_DiagramHost().UnloadControl(); });
    });
    return result == 0;
}

void frmSystemInf::ReadSlots() {
    const int16_t kzSlots = gfn_KzSlotSelectRs(0, 0, g_KzSlotTbl);
    g_KzStatus.KzSlotCnt = kzSlots > 0 ? kzSlots : int16_t{0};
    if (kzSlots <= 0) {
        gsb_CtrlDBErr(g_DbErrFlag, 4, kDlgNo, 0, 0);
        g_DbErrFlag = 1;
    }
    if (g_System.RunType == 0) {
        const int16_t sfSlots = gfn_SfSlotSelectRs(0, 0, g_SfSlotTbl);
        g_KzStatus.SfSlotCnt = sfSlots > 0 ? sfSlots : int16_t{0};
        if (sfSlots <= 0) {
            gsb_CtrlDBErr(g_DbErrFlag, 5, kDlgNo, 0, 0);
            g_DbErrFlag = 1;
        }
    }
}

void frmSystemInf::cmdApply_Click() {
    gsb_Guard("cmdApply_Click", [&] {
        gsb_SetHourglass(true);
        setEnabled(false);
        const int16_t before = g_DlgResult;
        g_DlgResult = 0;
        if (sb_CtrlUpdate()) {
            if (m_Work.CntChanged) {
                ReadSlots();
                IDiagramHost& host = gfn_DiagramHost();
                host.DspCmd();
                host.SetScbStateH(0);
                host.SetScbStateV(0);
                m_Work.CntChanged = false;
            }
            ApplyButton()->setEnabled(false);
        } else {
            g_DlgResult = before;
        }
        setEnabled(true);
        gsb_SetHourglass(false);
    });
}

void frmSystemInf::cmdOK_Click() {
    gsb_Guard("cmdOK_Click", [&] {
        gsb_SetHourglass(true);
        const int16_t before = g_DlgResult;
        g_DlgResult = 0;
        if (ApplyButton()->isEnabled()) {
            if (m_Work.CntChanged) {
                g_DlgResult = -4;
            }
            if (!sb_CtrlUpdate()) {
                g_DlgResult = before;
                gsb_SetHourglass(false);
                return;
            }
        }
        Unload();
    });
}

void frmSystemInf::cmdCancel_Click() {
    if (g_DlgResult == 0) {
        gsb_SetHourglass(true);
    }
    Unload();
}
