/*
 * Spreads the supervision check over five tab pages with eight frames and keeps them in step with
 * the model. The constructor builds the fixed widgets and wires tabs, scroll bars and mode buttons
 * to the model; Form_Load then loads the model and makes a grid widget for each of its grids. User
 * input goes to the model, and Refresh carries cells, places, visibility, page and enabled states
 * back. The model's Grids, m_Grids and m_Shown share one index, which Grid and Refresh rely on.
 */
#include "checks/qt/frmSvChk.h"

#include "checks/qt/CheckGridView.h"
#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "platform/qt/QtOleColor.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbOptionArray.h"
#include "shell/TwipsRect.h"
#include "ui/common/PageTurn.h"

namespace {

// The frames fraRes(0..7): page and place within it (the RM frame 250 twips shorter, the KZ
// frame 250 higher, for the RM grid's hidden row).
struct typSvFramePlace {
    int Page, Left, Top, Width, Height;
};
// The row number is the frame number used in fraRes, FrameTexts and fn_FrameOf. The first frame
// ends at 120 + 2165 = 2285 and the second starts at 2510, so both shifts by 250 keep the gap
// between them.
constexpr typSvFramePlace kSvFrames[] = {
    {0, 0, 120, 6080, 2415 - 250}, {0, 0, 2760 - 250, 6080, 2980}, {0, 6240, 120, 4900, 4900},
    {1, 0, 120, 11175, 3015},      {1, 0, 3360, 11175, 1695},      {2, 0, 120, 11175, 5615},
    {3, 0, 120, 11175, 3495},      {4, 0, 120, 11175, 5655}};

// Gives the frame for a grid name; the names must stay in the order of kSvFrames. "msgSAmp" gives
// 4, a frame on page 1, and an unknown name falls back to frame 0.
int fn_FrameOf(const std::string& grid) {
    static const char* const names[] = {"msgRM",   "msgKZ", "msgSF", "msgAmp",
                                        "msgSAmp", "msgSP", "msgDS", "msgCinFault"};
    for (int i = 0; i < 8; ++i) {
        if (grid == names[i])
            return i;
    }
    return 0;
}

}  // namespace

frmSvChk::frmSvChk(QWidget* parent) : CheckForm(parent, "frmSvChk") {
    setFixedSize(gfn_TwipsToPixels(SvChkModel::kWidth), gfn_TwipsToPixels(SvChkModel::kHeight));
    m_Tabs = new QTabBar(this);
    m_Tabs->setObjectName("tabSvChk");
    m_Tabs->setGeometry(gfn_TwipsRect(120, 120, 11655, 360));
    for (int i = 0; i < 5; ++i) {
        m_Tabs->addTab(QString());
        m_Pages[static_cast<size_t>(i)] = new QWidget(this);
        m_Pages[static_cast<size_t>(i)]->setObjectName(QString("picBase%1").arg(i));
        // The pages lie on top of each other, and Refresh shows the one the model names. The
        // height just holds the tallest frame: 120 + 5655 = 5775.
        m_Pages[static_cast<size_t>(i)]->setGeometry(gfn_TwipsRect(360, 480, 11175, 5775));
    }
    for (size_t f = 0; f < 8; ++f) {
        const typSvFramePlace& p = kSvFrames[f];
        m_Frames[f] =
            BlueFrame(QString("fraRes%1").arg(f), gfn_TwipsRect(p.Left, p.Top, p.Width, p.Height));
        m_Frames[f]->setParent(m_Pages[static_cast<size_t>(p.Page)]);
        // Needed a second time because setParent moves a widget to (0, 0) in its new parent.
        m_Frames[f]->setGeometry(gfn_TwipsRect(p.Left, p.Top, p.Width, p.Height));
    }
    // The maximum counts steps, not grids: 2 gives the three positions 0, 1 and 2.
    ScrollBar(m_Frames[3], "vsbAmp", 2400, 2, [this](int v) { m_Model.ScrollAmp(v); });
    ScrollBar(m_Frames[4], "vsbSAmp", 1080, 1, [this](int v) { m_Model.ScrollSAmp(v); });
    ScrollBar(m_Frames[7], "vsbCinFault", 5080, 3, [this](int v) { m_Model.ScrollCinFault(v); });
    auto* expl = new QWidget(this);
    expl->setObjectName("picExpl");
    expl->setGeometry(gfn_TwipsRect(120, 6840, 4695, 945));
    const typOleColor swatches[] = {kSvChkMode0, kSvChkMode0None, kSvChkMode1, kSvChkMode1None};
    for (int i = 0; i < 4; ++i) {
        Swatch(expl, "lblExplCl", gfn_TwipsRect(0, 240 * i, i == 0 ? 400 : 405, 210), swatches[i]);
        m_Expl[static_cast<size_t>(i)] = new QLabel(expl);
        m_Expl[static_cast<size_t>(i)]->setObjectName(QString("lblExpl%1").arg(i));
        m_Expl[static_cast<size_t>(i)]->move(gfn_TwipsToPixels(480),
                                             gfn_TwipsToPixels(15 + 240 * i));
    }
    m_ModeFrame = BlueFrame("fraMode", gfn_TwipsRect(5160, 7080, 3975, 735));
    QFont italic = m_ModeFrame->font();
    italic.setItalic(true);
    m_ModeFrame->setFont(italic);
    // A style sheet on the frame would also govern the option buttons, whose key colours below
    // come from the palette.
    m_ModeFrame->setStyleSheet(QString());
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(m_ModeFrame);
        opt->setObjectName(QString("optMode%1").arg(i));
        opt->setGeometry(gfn_TwipsRect(360 + 1800 * i, 360, 1600, 255));
        // Keeps the italic of the frame's title out of the buttons.
        opt->setFont(font());
        // A button fills its background from its Button role: the key colour goes into the
        // Window role, so it is made the background role.
        opt->setAutoFillBackground(true);
        opt->setBackgroundRole(QPalette::Window);
        QPalette pal = opt->palette();
        pal.setColor(QPalette::Window, gfn_QColor(i == 0 ? kSvChkMode0 : kSvChkMode1, palette()));
        opt->setPalette(pal);
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                gsb_Guard("optMode_Click", [&] { m_Model.SelectMode(static_cast<int16_t>(i)); });
        });
        m_Mode[static_cast<size_t>(i)] = opt;
    }
    gfn_OptionGroup(m_Mode, this);
    m_Buttons = StopButtons(m_Model, [this] { m_Model.Start(); });
    // The status line stands right-aligned above the mode frame and the buttons, across
    // both, so the longest step text of the check has room.
    lblComment()->setGeometry(gfn_TwipsRect(5160, 6780, 6615, 240));
    lblComment()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Connected after the tabs were added: the first tab becomes current at once and signals it,
    // which would call ShowPage before the model is loaded.
    connect(m_Tabs, &QTabBar::currentChanged, this,
            [this](int i) { gsb_Guard("tabSvChk_Click", [&] { m_Model.ShowPage(i); }); });
    // The page is looked up with at(), which throws for a tab index outside the five pages.
    new clsPageTurn(*this, *m_Tabs,
                    [this](int tab) { return m_Pages.at(static_cast<size_t>(tab)); });
    Attach(m_Model);
    Form_Load();
}

QScrollBar* frmSvChk::ScrollBar(QWidget* frame, const char* name, int height, int max,
                                std::function<void(int)> change) {
    // Makes a bar at the right side of a frame and passes its new value to the given function,
    // under the guard. The bar itself moves no grid: the model takes the value, and Refresh places
    // the grids.
    auto* bar = new QScrollBar(Qt::Vertical, frame);
    bar->setObjectName(name);
    bar->setGeometry(gfn_TwipsRect(10780, 360, 240, height));
    bar->setRange(0, max);
    connect(bar, &QScrollBar::valueChanged, this,
            [change = std::move(change)](int v) { gsb_Guard("vsb_Change", [&] { change(v); }); });
    return bar;
}

void frmSvChk::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("SvChk");
        gfn_CaptionSelectRsEN("SvChkZone80");
        m_Model.Load();
        // The button was unchecked, so this fires toggled and SelectMode(0) reaches the model,
        // which therefore has to be loaded first.
        m_Mode[0]->setChecked(true);
        // Widgets are added in the model's order. The list must keep that order and length
        // afterwards, or cells would go to the wrong widget.
        for (const typSvChkGrid& g : m_Model.Grids) {
            auto* view = new FlexGrid(m_Frames[static_cast<size_t>(fn_FrameOf(g.Name))]);
            view->setObjectName(QString("%1%2").arg(gfn_QText(g.Name)).arg(g.K));
            gsb_LayoutCheckGrid(g.Grid.Desc(), view->Model(), g.Left, g.Top);
            m_Grids.push_back(view);
            // A grid with a version other than 0 is copied by the first Refresh.
            m_Shown.push_back(0);
        }
        // The grids were created after the bars and would cover them where they overlap.
        for (QScrollBar* bar : findChildren<QScrollBar*>()) {
            bar->raise();
        }
        setWindowTitle(gfn_QText(m_Model.Title));
        for (int i = 0; i < 5; ++i)
            m_Tabs->setTabText(i, gfn_QText(m_Model.Tabs[static_cast<size_t>(i)]));
        for (size_t f = 0; f < 8; ++f)
            m_Frames[f]->setTitle(gfn_QText(m_Model.FrameTexts[f]));
        for (size_t i = 0; i < 4; ++i) {
            m_Expl[i]->setText(gfn_QText(m_Model.ExplTexts[i]));
            m_Expl[i]->adjustSize();
        }
        m_ModeFrame->setTitle(gfn_QText(m_Model.FrameMode));
        m_Mode[0]->setText(gfn_QText(m_Model.ModeTexts[0]));
        m_Mode[1]->setText(gfn_QText(m_Model.ModeTexts[1]));
        m_Buttons.Start->setText(gfn_QText(m_Model.StartText));
        m_Buttons.Cancel->setText(gfn_QText(m_Model.CancelText));
        m_Buttons.End->setText(gfn_QText(m_Model.EndText));
    });
    Refresh();
}

// Searches by name and K together, since several grids may share a name and differ only in K.
FlexGrid* frmSvChk::Grid(const std::string& name, int k) const {
    for (size_t i = 0; i < m_Model.Grids.size() && i < m_Grids.size(); ++i) {
        if (m_Model.Grids[i].Name == name && m_Model.Grids[i].K == k)
            return m_Grids[i];
    }
    return nullptr;
}

void frmSvChk::Refresh() {
    CheckForm::Refresh();
    // Bounded by both sizes, because m_Grids is empty until Form_Load fills it.
    for (size_t i = 0; i < m_Grids.size() && i < m_Model.Grids.size(); ++i) {
        const typSvChkGrid& g = m_Model.Grids[i];
        FlexGridModel& view = m_Grids[i]->Model();
        if (m_Shown[i] != g.Grid.Version()) {
            gsb_ShowCheckGrid(g.Grid, *m_Grids[i]);
            m_Shown[i] = g.Grid.Version();
        }
        // Follows a scrolled grid and keeps its size. Only Top is compared, so a changed Left
        // takes effect together with a changed Top.
        if (view.Top() != g.Top) {
            view.Move(g.Left, g.Top, view.Width(), view.Height());
        }
        // Must follow gsb_ShowCheckGrid, which sets the visibility from the grid alone and would
        // show a grid whose g.Visible is false.
        view.SetVisible(g.Visible && g.Grid.Visible);
    }
    // The tab bar is not set from Page; the page normally changes through the tab's own signal and
    // ShowPage.
    for (int i = 0; i < 5; ++i)
        m_Pages[static_cast<size_t>(i)]->setVisible(i == m_Model.Page);
    for (QRadioButton* opt : m_Mode)
        opt->setEnabled(m_Model.ModesEnabled);
    ShowButtons(m_Buttons, m_Model);
}
