/*
 * Builds the EQ dialog's widgets in code and keeps the row list, the sliders, the value boxes and
 * the curve in step with the model. Form_Load must follow construction: it sets the captions,
 * loads the model and then fills the controls. After that an edit passes from the touched control
 * to m_BandGain, to the model, to the twin control and last to the row's painting and the Send
 * button. m_InvRow.CurRow is the row being edited, 0 when none can be selected. While m_Filling is
 * nonzero, values set by code are not taken for edits.
 */
#include "settings/eq/frmEQSet.h"

#include "ui/common/NameLabel.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "data/model/DialogContract.h"
#include "data/model/LevelWords.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "platform/IndexCast.h"
#include "platform/qt/FitText.h"
#include "platform/qt/PopupService.h"
#include "platform/qt/QtText.h"
#include "settings/SettingCommands.h"
#include "shell/CommandRegistry.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"
#include "shell/UnitLink.h"
#include "shell/frmMain.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"

namespace {

constexpr int16_t kAmpGridId = 7;   // g_DlgId of the list in amp mode
constexpr int16_t kUnitGridId = 8;  // and in unit mode
// Used both to size the list and to decide whether the preselected row needs scrolling, so the two
// agree.
constexpr int32_t kEqVisibleRows = 17;
// The band frames in the EQ frame: band i at kBandLeft + kBandStep × i.
constexpr int32_t kBandLeft = 60;
// The last band, i = 8, starts at 60 + 4560 = 4620 and ends at 5190, just short of the scale
// labels at 5220; a wider step would run into them.
constexpr int32_t kBandStep = 570;
// Pixels between a band's name and its frame's border lines.
constexpr int kBandNameGap = 2;

// Takes the colour as 0xRRGGBB and ignores the top byte: 0xFF8000 gives 255, 128, 0.
QColor fn_Rgb(uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A label with a fixed text and colour drawn over the curve.
QLabel* fn_CurveLabel(QWidget* parent, const char* text, QColor color, float points, int32_t left,
                      int32_t top, int32_t width, int32_t height) {
    auto* label = gfn_PlaceTwips(new QLabel(text, parent), left, top, width, height);
    // The application face at the label's own size, a half point smaller at a time while the text
    // is wider than its label: the face the form was drawn for is not there.
    QFont font = label->font();
    font.setBold(true);
    // The loop header does all the work. The size is tested before each step, so the last step may
    // go below 6: 15.75 falls by halves to 6.25, and if the text is still too wide there, to 5.75,
    // where it stops.
    for (font.setPointSizeF(points);
         font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > label->width();
         font.setPointSizeF(font.pointSizeF() - 0.5)) {
    }
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Hidden until the form has something to report: ShowMemories shows the A and B labels,
    // sb_DspCtrlEQ the bypass ones.
    label->setVisible(false);
    return label;
}

// The up-down of a band: its text cannot be typed in, and Enter moves on to the next band.
class EqBandSpin : public QSpinBox {
  public:
    // Only the text field is read-only; the arrows and the arrow keys still step the value.
    explicit EqBandSpin(QWidget* parent) : QSpinBox(parent) { lineEdit()->setReadOnly(true); }
    std::function<void()> Enter;

  protected:
    // Takes both the main Return key and the keypad's Enter. The event ends here when a callback
    // is set, so the key does not travel on to the parent widgets; without a callback the spin box
    // handles it as usual.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Enter) {
            Enter();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
};

// Searches the application's top-level windows and returns the first that is a frmMain, or null
// when there is none, which picEQ_MouseDown checks before it asks for the menu.
frmMain* fn_EqMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = dynamic_cast<frmMain*>(w)) {
            return main;
        }
    }
    return nullptr;
}

}  // namespace

// The order matters: BuildBands and BuildCurve put their widgets into m_FraEQSet, so that frame
// must exist first, and the curve view comes last because it is given the picture that BuildCurve
// makes.
frmEQSet::frmEQSet(QWidget* parent) : SettingDialog(parent) {
    setObjectName("frmEQSet");
    PlaceCentredTwips(9420, 7950);
    m_LblEQSet[0] = gfn_PlaceTwips(new QLabel(this), 240, 180, 900, 255);
    m_LblKZName = gfn_PlaceTwips(new QLabel(this), 1200, 180, 1920, 255);
    QFont bold = m_LblKZName->font();
    bold.setBold(true);
    bold.setUnderline(true);
    m_LblKZName->setFont(bold);
    BuildList();
    m_FraEQSet = gfn_PlaceTwips(new QGroupBox(this), 3240, 120, 5920, 7080);
    BuildBands();
    BuildCurve();
    m_CmdSend = gfn_PlaceTwips(new QPushButton(this), 3480, 7320, 1215, 375);
    m_CmdSend->setObjectName("cmdSend");
    connect(m_CmdSend, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
    PlaceButtons(7320, 5370, 6720, 8070);
    m_View = std::make_unique<clsEqCurveView>(m_Response, *m_PicEQ);
}

void frmEQSet::BuildList() {
    m_FraLst = gfn_PlaceTwips(new QGroupBox(this), 120, 540, 3000, 6660);
    // Starts with the amp id; Form_Load sets the right one once the model knows its mode.
    m_MsgLst = new PopupGrid(kAmpGridId, m_FraLst, 2, 2);
    m_MsgLst->setObjectName("msgLst");
    m_MsgLst->Model().Move(110, 300, 2780, 600);
    auto& ev = m_MsgLst->Model().Events;
    ev.SelChange = [this] { msgLst_SelChange(); };
    ev.LeaveCell = [this] { msgLst_LeaveCell(); };
    ev.MouseDown = [this](int16_t button, int16_t shift, float, float y) {
        msgLst_MouseDown(button, shift, y);
    };
}

void frmEQSet::BuildBands() {
    for (int i = 0; i < 9; ++i) {
        auto* fra = gfn_PlaceTwips(new QGroupBox(m_FraEQSet), kBandLeft + kBandStep * i, 240,
                                   kBandStep, 3090);
        m_FraEQ[gfn_Index(i)] = fra;
        // The band's name stands inside the frame's border lines, a gap clear of them.
        QLabel* name = gfn_PlaceTwips(new QLabel(fra), 0, 150, kBandStep, 210);
        const QRect inside = fra->contentsRect().adjusted(kBandNameGap, 0, -kBandNameGap, 0);
        name->setGeometry(inside.left(), name->y(), inside.width(), name->height());
        name->setAlignment(Qt::AlignCenter);
        // Entry 0 of m_LblEQSet is the heading at the top of the form, so the band names take
        // entries 1 to 9.
        m_LblEQSet[gfn_Index(i + 1)] = name;
        auto* sld = new EqBandSlider(fra);
        // Pixels at 15 twips each, by integer division: 160 / 15 gives 10 and 420 / 15 gives 28.
        sld->move(160 / 15, 420 / 15);  // 60 twips right of its design place
        sld->setObjectName(QString("sldEQset%1").arg(i));
        m_Sld[gfn_Index(i)] = sld;
        connect(sld, &EqBandSlider::Scroll, this, [this, i] { sldEQSet_Scroll(i); });
        // Kept quiet during a fill, since the filling code draws the curve itself once the values
        // are in place.
        connect(sld, &EqBandSlider::Change, this, [this] {
            if (m_Filling == 0) {
                ShowCurve(false);
            }
        });
        connect(sld, &EqBandSlider::DspValue, this,
                [this, i](int show) { sldEQSet_DspValue(i, show); });
        // The value box spans its band without a frame of its own: framed, its arrows leave
        // too little room for "-12".
        auto* upd = gfn_PlaceTwips(new EqBandSpin(fra), 0, 2730, kBandStep, 285);
        upd->setFrame(false);
        upd->setObjectName(QString("updEQSet%1").arg(i));
        // The range is set before valueChanged is connected, so a clamp of the starting value
        // cannot reach updEQSet_Change.
        upd->setRange(kEqGainMin, kEqGainMax);
        // One arrow click moves the gain by 2, and the spin box holds the result within the range
        // set above.
        upd->setSingleStep(2);
        upd->setAlignment(Qt::AlignRight);
        upd->Enter = [this, i] { BandEnter(i); };
        m_Upd[gfn_Index(i)] = upd;
        connect(upd, &QSpinBox::valueChanged, this,
                [this, i](int value) { updEQSet_Change(i, value); });
    }
    // +12 dB, 0 dB and -12 dB level with the knob's ends and middle, then the unit of the
    // up-downs.
    const int32_t scaleTop[4] = {660, 1610, 2560, 2790};
    for (int k = 0; k < 4; ++k) {
        // Entries 10 to 13 follow the nine band names; sb_SetCaption fills the array in index
        // order, so these positions decide which caption each label gets.
        m_LblEQSet[gfn_Index(10 + k)] =
            gfn_PlaceTwips(new QLabel(m_FraEQSet), 5220, scaleTop[k], 660, 210);
    }
    // A child of the EQ frame and not of a band frame, because the tip stands to the left of its
    // band and a narrow parent would clip it.
    m_PicValue = new QLabel(m_FraEQSet);
    m_PicValue->setAutoFillBackground(true);
    m_PicValue->setPalette(QToolTip::palette());
    m_PicValue->setVisible(false);
}

void frmEQSet::BuildCurve() {
    m_LblEQSet[14] = gfn_PlaceTwips(new QLabel(m_FraEQSet), 240, 3390, 2000, 210);
    m_CmdEqDsp = gfn_PlaceTwips(new QPushButton(m_FraEQSet), 4365, 3270, 1215, 300);
    m_CmdEqDsp->setObjectName("cmdEqDsp");
    connect(m_CmdEqDsp, &QPushButton::clicked, this, [this] { cmdEqDsp_Click(); });
    m_PicEQ = gfn_PlaceTwips(new EqCurveWidget(m_FraEQSet), 480, 3600, 5100, 2820);
    m_PicEQ->setObjectName("picEQ");
    // Without tracking, move events would come only while a button is held, and eventFilter could
    // not give the picture the focus on a plain pass of the pointer.
    m_PicEQ->setMouseTracking(true);
    m_PicEQ->installEventFilter(this);
    // The scale: dB right and left of the picture, the band frequencies under it.
    const char* const dB[5] = {"18", "12", "0", "-12", "-18"};
    // The tops are linear in dB: 920 twips for each 12 dB about the 0 line at 4920, and 460 for
    // the last 6 dB at either end.
    const int32_t dbTop[5] = {3540, 4000, 4920, 5840, 6300};
    for (int k = 0; k < 5; ++k) {
        m_LblEQ[gfn_Index(k)] =
            gfn_PlaceTwips(new QLabel(dB[k], m_FraEQSet), 5610, dbTop[k], 300, 210);
        // m_LblEQ holds the right-hand dB scale in entries 0 to 4, the frequencies in 5 to 13 and
        // the left-hand dB scale in 14 to 18.
        m_LblEQ[gfn_Index(14 + k)] =
            gfn_PlaceTwips(new QLabel(dB[k], m_FraEQSet), 150, dbTop[k], 310, 210);
        m_LblEQ[gfn_Index(14 + k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const char* const hz[9] = {"80", "125", "250", "500", "1k", "2k", "4k", "8k", "12k"};
    const int32_t hzLeft[9] = {820, 1220, 1780, 2340, 2970, 3540, 4110, 4680, 4940};
    for (int k = 0; k < 9; ++k) {
        m_LblEQ[gfn_Index(5 + k)] =
            gfn_PlaceTwips(new QLabel(hz[k], m_FraEQSet), hzLeft[k], 6420, 360, 210);
    }
    for (int k = 0; k < 3; ++k) {
        // The last three of the 18 captions, 15 to 17, cover the upper three steps of the
        // right-hand scale.
        m_LblEQSet[gfn_Index(15 + k)] =
            gfn_PlaceTwips(new QLabel(m_FraEQSet), 5610, dbTop[k], 300, 210);
        m_LblEQ[gfn_Index(k)]->setVisible(false);  // the caption labels stand in the same place
    }
    m_LblComment[0] = gfn_PlaceTwips(new QLabel(m_FraEQSet), 240, 6660, 2300, 240);
    m_LblComment[1] = gfn_PlaceTwips(new QLabel(m_FraEQSet), 2600, 6660, 1400, 240);
    m_LblComment[2] = gfn_PlaceTwips(new QLabel(m_FraEQSet), 5100, 6660, 700, 240);
    m_LblComment[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int k = 0; k < 9; ++k) {
        // Nine small squares 100 twips apart, from 4100 to 4900, which fill the gap between the
        // second comment label and the third at 5100.
        auto* line = gfn_PlaceTwips(new QWidget(m_FraEQSet), 4100 + 100 * k, 6660 + 100, 60, 60);
        line->setAutoFillBackground(true);
        m_LinExpl[gfn_Index(k)] = line;
    }
    const QColor green(0, 255, 0);
    const QColor orange(255, 128, 0);
    // Each letter is drawn twice, the orange copy 22 twips to the right and 8 or 10 down, which
    // gives it a shadowed edge. Even entries are A and odd ones B; ShowMemories relies on that
    // order.
    m_LblEQMem[0] = fn_CurveLabel(m_PicEQ, "A", green, 15.75F, 4680, 0, 360, 360);
    m_LblEQMem[1] = fn_CurveLabel(m_PicEQ, "B", green, 15.75F, 4680, 240, 360, 360);
    m_LblEQMem[2] = fn_CurveLabel(m_PicEQ, "A", orange, 15.75F, 4702, 10, 360, 360);
    m_LblEQMem[3] = fn_CurveLabel(m_PicEQ, "B", orange, 15.75F, 4702, 248, 360, 360);
    m_LblBypass[0] =
        fn_CurveLabel(m_PicEQ, "Bypass All", QColor(255, 255, 0), 21.75F, 1440, 0, 2145, 555);
    m_LblBypass[1] =
        fn_CurveLabel(m_PicEQ, "Bypass All", QColor(255, 0, 0), 21.75F, 1470, 8, 2145, 435);
    // These labels lie over the picture, so a press on one arrives at the label first; the shared
    // filter gives it the same menu as a press on the curve itself.
    for (QLabel* label : {m_LblEQMem[0], m_LblEQMem[1], m_LblEQMem[2], m_LblEQMem[3],
                          m_LblBypass[0], m_LblBypass[1]}) {
        label->installEventFilter(this);
    }
}

bool frmEQSet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The handler gets 2 for the right button and 1 for any other. Only a right press is
        // consumed here; the others go on to the widget, since picEQ_MouseDown does nothing with
        // them.
        picEQ_MouseDown(mouse->button() == Qt::RightButton ? 2 : 1);
        return mouse->button() == Qt::RightButton;
    }
    if (watched == m_PicEQ && event->type() == QEvent::MouseMove && !m_PicEQ->hasFocus()) {
        m_PicEQ->setFocus();  // the pointer over the curve takes the focus there
    }
    return SettingDialog::eventFilter(watched, event);
}

// The fill scope covers the whole load, so the values and selections set here do not count as
// edits; sb_DspCtrlEQ opens its own scope inside this one. A failed model load returns before the
// controls are filled.
bool frmEQSet::Form_Load() {
    FillScope fill(m_Filling);
    gfn_CaptionSelectRs("EQSet");
    sb_SetCaption();
    if (m_Model.Load(g_CurKzId, g_CurSfId, g_CurSfSlot) != 0) {
        return false;
    }
    m_MsgLst->SetGridId(m_Model.AmpMode() ? kAmpGridId : kUnitGridId);
    sb_InitControl();
    // Has to follow the fill, so that the dialog opens with nothing pending.
    ClearChanged();
    StartIn(m_MsgLst);
    return true;
}

void frmEQSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // Read from the system settings and not from m_Model, because Form_Load calls this before
        // the model is loaded.
        const bool amp = g_System.RunType == 0;
        // A running index into the caption table, handed from call to call. The order of the calls
        // is therefore the order of the table, and moving or dropping one shifts each caption
        // after it.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption(typCtlArray(m_LblEQSet.begin(), m_LblEQSet.end()), i, 18);
        // The band names fit their narrow frames ("125Hz" is wider than one at full width),
        // all nine in one size.
        gsb_FitLabelTexts({m_LblEQSet.begin() + 1, m_LblEQSet.begin() + 10});
        gsb_SetCaptionEX(m_FraEQSet, i);
        // Amp mode takes the first three list captions, unit mode the next three.
        if (!amp) {
            // Both modes must leave this part at the same index. If the list captions start at n,
            // amp mode uses n to n + 2 and skips three afterwards, unit mode skips three first and
            // uses n + 3 to n + 5; both go on at n + 6.
            i = static_cast<int16_t>(i + 3);
        }
        gsb_SetCaptionEX(m_FraLst, i);
        gsb_SetFlexGridCaption(m_MsgLst->Model(), i, 2, kTrue);
        if (amp) {
            i = static_cast<int16_t>(i + 3);
        }
        gsb_SetCaptionEX(m_CmdSend, i);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaptionEX(m_CmdEqDsp, i);
        for (std::string& text : m_CurveText) {
            // A table that is too short gives an empty text instead of a read past its end. The
            // texts are kept because m_LblComment[0] switches between them with the curve mode.
            text = gfn_Index(i) < g_Caption.size() ? g_Caption[gfn_Index(i)] : std::string();
            ++i;
        }
        gsb_SetCaptionEX(m_LblComment[1], i);
        gsb_SetCaptionEX(m_LblComment[2], i);
    });
}

void frmEQSet::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        // Unit ids count from 1 and the table from 0. An id outside the table leaves the name
        // label as it was.
        if (g_CurKzId >= 1 && gfn_Index(g_CurKzId - 1) < g_KzUnitTbl.size()) {
            gsb_SetNameLabel(*m_LblKZName, gfn_QText(g_KzUnitTbl[gfn_Index(g_CurKzId - 1)].Name));
        }
        // Text 1 belongs to the combined curve (mode 1), text 0 to any other mode.
        m_LblComment[0]->setText(gfn_QText(m_CurveText[gfn_Index(g_EqCurveMode == 1 ? 1 : 0)]));
        ShowBandColours();
        if (m_Model.AmpMode()) {
            sb_InitFlexGrid();
        } else {
            sb_InitFlexGridKZEQ();
        }
        // With no rows there are no gains to read, so both frames are disabled and ShowRow is not
        // called.
        if (m_Model.Rows() < 1) {
            m_FraLst->setEnabled(false);
            m_FraEQSet->setEnabled(false);
        } else {
            // With no selectable row the first row's values are shown, not editable.
            m_FraEQSet->setEnabled(m_InvRow.CurRow != 0);
            ShowRow();
        }
        ShowMemories();
        UpdateSend();
    });
}

void frmEQSet::sb_InitFlexGrid() {
    FlexGridModel& g = m_MsgLst->Model();
    const int32_t rows = m_Model.Rows();
    // With repeat fill, a format set while several cells are selected goes to all of them; the
    // greying of whole rows below depends on it.
    g.SetFillStyle(FlexGridModel::kFillRepeat);
    gsb_SetFlexGrid(g, rows, {350, 2340}, 1, kEqVisibleRows);
    m_InvRow = typInvRow{};
    // An empty list still shows one line, a placeholder in row 1, and leaves before any row is
    // asked of the model.
    if (rows <= 0) {
        g.SetTextMatrix(1, 0, " * ");
        return;
    }
    const QString font = gfn_QText(gfn_GetFont(2));
    for (int32_t r = 1; r <= rows; ++r) {
        g.SetRow(r);
        g.SetCol(1);
        g.SetCellFontName(font);
        g.SetCellFontSize(9);
        g.SetCellAlignment(1);
        g.SetTextMatrix(r, 1, gfn_QText(m_Model.RowText(r)));
        if (!m_Model.Selectable(r)) {
            g.SetCol(0);
            g.SetColSel(g.Cols() - 1);
            // Greyed by its background alone: white text on the button face cannot be read.
            g.SetCellBackColor(kSysButtonFace);
            g.SetCellForeColor(kSysWindowText);
            // Collected so that gsb_CtrlInvRow can step the selection over these rows; InvCnt is
            // set from the list after the loop and must match it.
            m_InvRow.InvRows.push_back(r);
        }
    }
    m_InvRow.InvCnt = static_cast<int16_t>(m_InvRow.InvRows.size());
    m_InvRow.CurRow = m_Model.FirstRow();
    const int32_t row = m_InvRow.CurRow;
    // FirstRow gave 0, so no row can be selected. The cursor is parked on row 1 without the
    // selection paint, and CurRow stays 0, which turns the edit handlers away.
    if (row == 0) {
        g.SetRow(1);
        g.SetCol(0);
        return;
    }
    if (row > kEqVisibleRows) {
        // Keeps six rows in view above the selected one: row 20 puts row 14 at the top. Rows up to
        // 17 are visible without scrolling.
        g.SetTopRow(row - 6);
    }
    gsb_SelectGridRow(g, row);
    PaintRow(row, true);
}

// The unit's EQ slots fill the list as the amplifiers do; the model gives each row's text.
void frmEQSet::sb_InitFlexGridKZEQ() {
    sb_InitFlexGrid();
}

// Grey rows are left alone, so their background set at load survives repaints of the whole list.
// The changed state is read from the model, so the model must be up to date before this is called.
void frmEQSet::PaintRow(int32_t row, bool selected) {
    if (m_Model.Selectable(row)) {
        PaintGridRow(m_MsgLst->Model(), row, selected, m_Model.Changed(row) ? kTrue : kFalse);
    }
}

void frmEQSet::ShowRow() {
    // With no selectable row, the first row's values stand on the disabled controls.
    const int32_t row = m_InvRow.CurRow != 0 ? m_InvRow.CurRow : 1;
    if (m_Model.AmpMode()) {
        sb_DspCtrlEQ(row);
    } else {
        sb_DspCtrlKZEQ(row);
    }
}

// An amplifier's gains and bypass on the band controls, and its curve.
void frmEQSet::sb_DspCtrlEQ(int32_t row) {
    FillScope fill(m_Filling);
    const auto gains = m_Model.Gains(row);
    for (int i = 0; i < 9; ++i) {
        // Remembers what the controls show; the edit handlers compare against it and drop a value
        // that is no edit.
        m_BandGain[gfn_Index(i)] = gains[gfn_Index(i)];
        // The slider counts downwards, so its value is the negated gain: +6 dB stands at -6, above
        // the middle.
        m_Sld[gfn_Index(i)]->SetValue(-gains[gfn_Index(i)]);
        m_Upd[gfn_Index(i)]->setValue(gains[gfn_Index(i)]);
    }
    const bool bypassed = m_Model.Bypass(row) != 0;
    m_LblBypass[0]->setVisible(bypassed);
    m_LblBypass[1]->setVisible(bypassed);
    ShowCurve(false);
}

// A unit EQ slot shows on the same controls.
void frmEQSet::sb_DspCtrlKZEQ(int32_t row) {
    sb_DspCtrlEQ(row);
}

// Plots what the model holds and not what the controls show, so an edit must be stored before this
// is called. The test for rows protects the fallback to row 1, which an empty list does not have.
void frmEQSet::ShowCurve(bool force) {
    const int32_t row = m_InvRow.CurRow != 0 ? m_InvRow.CurRow : 1;
    if (m_Model.Rows() < 1) {
        return;
    }
    m_View->sb_CtrlPhaseDiagram(m_Model.Gains(row), m_Model.Bypass(row), force);
}

void frmEQSet::ShowBandColours() {
    // Per band, each value box and legend line keys its band's curve; combined, the one curve.
    for (int i = 0; i < 9; ++i) {
        // In combined mode all nine bands take colour 0, otherwise each takes its own.
        const QColor color = fn_Rgb(kEqBandColor[gfn_Index(g_EqCurveMode == 1 ? 0 : i)]);
        QPalette box = m_Upd[gfn_Index(i)]->palette();
        box.setColor(QPalette::Base, color);
        box.setColor(QPalette::Text, Qt::black);
        m_Upd[gfn_Index(i)]->setPalette(box);
        QPalette line = m_LinExpl[gfn_Index(i)]->palette();
        line.setColor(QPalette::Window, color);
        m_LinExpl[gfn_Index(i)]->setPalette(line);
    }
}

void frmEQSet::ShowMemories() {
    for (int k = 0; k < 4; ++k) {
        // k % 2 turns the four labels into two memories: labels 0 and 2 show memory 0, labels 1
        // and 3 memory 1, so a letter and its shadow appear together.
        m_LblEQMem[gfn_Index(k)]->setVisible(m_Model.Memory(static_cast<int16_t>(k % 2)).Stored);
    }
}

// Call only after the model has taken the edit: the row's painting and the Send button are both
// worked out from the model's present state.
void frmEQSet::RowChanged() {
    PaintRow(m_InvRow.CurRow, true);
    MarkChanged();
    UpdateSend();
}

void frmEQSet::UpdateSend() {
    m_CmdSend->setEnabled(m_Model.CanSend(gfn_UnitLink(), m_InvRow.CurRow));
}

void frmEQSet::msgLst_MouseDown(int16_t button, int16_t shift, float y) {
    gsb_Guard("msgLst_MouseDown", [&] {
        if (m_InvRow.CurRow == 0) {
            return;
        }
        FlexGridModel& g = m_MsgLst->Model();
        // Matches Shift on its own; Shift with Ctrl gives 3 and does not pass.
        if ((shift & 7) == 1) {
            gsb_DtrPluralSelect(g);
        }
        if (button != 2) {
            // The press is left in m_InvRow, which msgLst_SelChange hands on to gsb_CtrlInvRow.
            m_InvRow.NavState = kNavPressed;
            return;
        }
        const int16_t flag = m_Model.Changed(g.Row()) ? kTrue : kFalse;
        RunSlotPopup(*m_MsgLst, y, flag,
                     [this](int16_t action, int16_t idx, const typPopupState& s) {
                         // The popup counts rows from 0, the model and the grid from 1.
                         const int32_t row = idx + 1;
                         const clsSlotClipboard<typEqSnap>::typSaved saved{s.ClipFlag, s.UndoFlag,
                                                                           s.UndoRow};
                         const bool changed = m_Model.AmpMode()
                                                  ? m_Model.sb_CtrlGridMenuEQ(action, row, saved)
                                                  : m_Model.sb_CtrlGridMenuKZEQ(action, row, saved);
                         if (changed) {
                             // The command may have worked on another row than the one shown. That
                             // row then becomes the current one, and the old one loses its
                             // selection paint first, while CurRow still names it.
                             if (row != m_InvRow.CurRow) {
                                 PaintRow(m_InvRow.CurRow, false);
                             }
                             m_InvRow.CurRow = row;
                             ShowRow();
                             UpdateSend();
                         }
                         return changed;
                     });
    });
}

void frmEQSet::msgLst_SelChange() {
    gsb_Guard("msgLst_SelChange", [&] {
        if (m_Filling != 0 || m_InvRow.CurRow == 0) {
            return;
        }
        FlexGridModel& g = m_MsgLst->Model();
        if (g.Row() != g.RowSel() && m_InvRow.NavState != kNavMovedOn) {
            gsb_DtrPluralSelect(g);
        }
        // gsb_CtrlInvRow overwrites CurRow, so the old row is kept both for removing its paint and
        // for going back when the new row lies outside 1 to Rows().
        const int32_t before = m_InvRow.CurRow;
        gsb_CtrlInvRow(g, m_InvRow, 1, 0);
        if (m_InvRow.CurRow < 1 || m_InvRow.CurRow > m_Model.Rows()) {
            m_InvRow.CurRow = before;
            return;
        }
        // Moving from row 3 to row 5 repaints 3 as unselected, then 5 as selected, and then loads
        // row 5 into the controls.
        if (before != m_InvRow.CurRow) {
            PaintRow(before, false);
        }
        PaintRow(m_InvRow.CurRow, true);
        ShowRow();
        UpdateSend();
    });
}

void frmEQSet::msgLst_LeaveCell() {
    gsb_Guard("msgLst_LeaveCell", [&] {
        FlexGridModel& g = m_MsgLst->Model();
        // Grey rows and the cursor moves made during a fill need no repaint.
        if (m_Filling != 0 || m_InvRow.CurRow == 0 || !m_Model.Selectable(g.Row())) {
            return;
        }
        PaintRow(g.Row(), false);
    });
}

void frmEQSet::sldEQSet_Scroll(int i) {
    gsb_Guard("sldEQSet_Scroll", [&] {
        const int32_t row = m_InvRow.CurRow;
        if (m_Filling != 0 || row == 0) {
            return;
        }
        const int32_t gain = -m_Sld[gfn_Index(i)]->Value();
        // A scroll event that brings no new gain must not mark the row as changed.
        if (gain == m_BandGain[gfn_Index(i)]) {
            return;
        }
        m_BandGain[gfn_Index(i)] = gain;
        m_Model.sb_UpdData(row, static_cast<int16_t>(i), gain);
        {
            // setValue emits valueChanged at once; without the scope updEQSet_Change would run in
            // the middle of this edit.
            FillScope fill(m_Filling);
            m_Upd[gfn_Index(i)]->setValue(gain);
        }
        RowChanged();
    });
}

void frmEQSet::sldEQSet_DspValue(int i, int show) {
    gsb_Guard("sldEQSet_DspValue", [&] {
        if (show == 0) {
            m_PicValue->setVisible(false);
            return;
        }
        const int32_t value = m_Sld[gfn_Index(i)]->Value();
        const QString text = gfn_QText(gfn_LevelNumber(-value));
        // Allows 90 twips a character and one character of margin: a three-character text gets
        // 360.
        const int32_t width = (static_cast<int32_t>(text.size()) + 1) * 90;
        // Left of the band's frame, level with the knob; the first band's tip stays inside
        // the EQ frame.
        const int32_t left = std::max(kBandLeft + kBandStep * i - width + 40, int32_t{0});
        m_PicValue->setText(text);
        // The top follows the knob at 80 twips a step: -12 gives 660, 0 gives 1620 and 12 gives
        // 2580, close to the tops of the scale labels.
        gfn_PlaceTwips(m_PicValue, left, value * 80 + 1620, width, 240);
        m_PicValue->setVisible(true);
        m_PicValue->raise();
    });
}

void frmEQSet::updEQSet_Change(int i, int value) {
    gsb_Guard("updEQSet_Change", [&] {
        const int32_t row = m_InvRow.CurRow;
        // Besides fills, this drops a value equal to the one already shown, so such a call neither
        // stores nor marks anything.
        if (m_Filling != 0 || row == 0 || value == m_BandGain[gfn_Index(i)]) {
            return;
        }
        m_BandGain[gfn_Index(i)] = value;
        m_Model.sb_UpdData(row, static_cast<int16_t>(i), value);
        {
            FillScope fill(m_Filling);
            // The slider is moved under a fill scope, so its Scroll handler does not store the
            // same gain again; the curve is then drawn here, after the model has the value.
            m_Sld[gfn_Index(i)]->SetValue(-value);
        }
        ShowCurve(false);
        RowChanged();
    });
}

// Bands 0 to 7 pass the focus to the next value box. The last passes it to Send, or to OK when
// Send is disabled, as a disabled button cannot take the focus.
void frmEQSet::BandEnter(int i) {
    if (i < 8) {
        m_Upd[gfn_Index(i + 1)]->setFocus();
    } else if (m_CmdSend->isEnabled()) {
        m_CmdSend->setFocus();
    } else {
        OkButton()->setFocus();
    }
}

void frmEQSet::picEQ_MouseDown(int16_t button) {
    gsb_Guard("picEQ_MouseDown", [&] {
        const int32_t row = m_InvRow.CurRow;
        frmMain* main = fn_EqMainWindow();
        if (button != 2 || row == 0 || g_frmMain.Get() == nullptr || main == nullptr ||
            main->PopupMenu(kMenuEQ) == nullptr) {
            return;
        }
        MainMenuState& m = g_frmMain.Get()->Menu();
        // The menu belongs to the main window, so its items are set to this row's state, and
        // mirrored to the real menu, each time before it opens.
        m.Item(kMenuEQ, 1).Enabled = m_Model.Memory(0).Stored;
        m.Item(kMenuEQ, 2).Enabled = m_Model.Memory(1).Stored;
        m.Item(kMenuEQ, 3).Checked = m_Model.Bypass(row) == 1;
        m.Changed();
        main->Mirror();
        // Cleared first so that a menu closed without a choice leaves kGridNone and not the action
        // of an earlier popup. The value is read as soon as Popup returns.
        g_PopupAction = kGridNone;
        gfn_PopupService().Popup(*main->PopupMenu(kMenuEQ), *this);
        if (g_PopupAction != kGridNone) {
            sb_CtrlEQMenu(g_PopupAction);
        }
    });
}

void frmEQSet::sb_CtrlEQMenu(int16_t code) {
    gsb_Guard("sb_CtrlEQMenu", [&] {
        const int32_t row = m_InvRow.CurRow;
        if (row == 0) {
            return;
        }
        const bool changed = m_Model.EqMenu(row, code);
        // Storing a memory refreshes only the A and B labels; the row is neither reloaded nor
        // marked as changed.
        if (code == kEqStoreA || code == kEqStoreB) {
            ShowMemories();
            return;
        }
        // A command that altered nothing leaves the row unmarked. Otherwise the controls are
        // reloaded first, as the model was changed without them.
        if (changed) {
            ShowRow();
            RowChanged();
        }
    });
}

void frmEQSet::cmdEqDsp_Click() {
    gsb_Guard("cmdEqDsp_Click", [&] {
        const int32_t row = m_InvRow.CurRow != 0 ? m_InvRow.CurRow : 1;
        if (m_Model.Rows() >= 1) {
            const auto gains = m_Model.Gains(row);
            m_View->cmdEqDsp_Click(&gains, m_Model.Bypass(row));
        } else {
            // With no rows the view still gets the click, with null in place of the gains.
            m_View->cmdEqDsp_Click(nullptr, 0);
        }
        // Colours and legend text depend on g_EqCurveMode, so they are refreshed after the view
        // has handled the click.
        ShowBandColours();
        m_LblComment[0]->setText(gfn_QText(m_CurveText[gfn_Index(g_EqCurveMode == 1 ? 1 : 0)]));
    });
}

void frmEQSet::cmdSend_Click() {
    gsb_Guard("cmdSend_Click", [&] {
        m_Model.Send(gfn_UnitLink(), m_InvRow.CurRow);
        UpdateSend();
    });
}

bool frmEQSet::Save() {
    // Apply reports success as 0, which becomes true here.
    return m_Model.Apply() == 0;
}

void frmEQSet::AfterApply() {
    // Focus and repainting can set off the grid's own events; the scope keeps msgLst_SelChange and
    // msgLst_LeaveCell from acting on them.
    FillScope fill(m_Filling);
    m_MsgLst->setFocus();
    // Every row is painted again because applying concerns the whole list, not only the selected
    // row.
    for (int32_t r = 1; r <= m_Model.Rows(); ++r) {
        PaintRow(r, r == m_InvRow.CurRow);
    }
    ShowMemories();
    UpdateSend();
}

void frmEQSet::Form_Unload() {
    SettingDialog::Form_Unload();
    // The value tip is taken down with the form, so it cannot still be standing when the dialog is
    // shown again.
    m_PicValue->setVisible(false);
}

void gsb_RegisterEqCommands(QWidget* parent) {
    // Registered under the amp id alone; unit mode uses the same command, and Form_Load then gives
    // the list its own id. The callback keeps the parent pointer, so the parent must live as long
    // as the command can be run.
    gfn_Commands().Register(kCmdDialog, 0, kAmpGridId,
                            [parent] { gsb_ShowSettingDialog<frmEQSet>(parent, kAmpGridId); });
}
