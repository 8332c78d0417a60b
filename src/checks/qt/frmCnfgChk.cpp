/*
 * Shows a configuration check as three framed grids, each with a result caption and a count of
 * differences below it. The constructor places the widgets and calls Form_Load, which loads the
 * model, sets the texts and aligns each caption against its count. Refresh then copies changed
 * grids and shows or hides caption and count together, as the model's ResVisible tells.
 */
#include "checks/qt/frmCnfgChk.h"

#include <QFontMetrics>

#include "checks/qt/CheckGridView.h"
#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "platform/qt/QtText.h"
#include "shell/TwipsRect.h"

namespace {

struct typCnfgFramePlace {
    int Left, Top, Width, Height, ResTop;
};
// ResTop is measured inside the frame and leaves a strip for the result line under the grid: 4140
// - 3765 = 375 twips in the first frame, 6480 - 6080 = 400 in the third.
constexpr typCnfgFramePlace kCnfgFrames[] = {
    {120, 120, 5745, 4140, 3765}, {120, 4440, 5745, 3360, 2985}, {6000, 120, 5745, 6480, 6080}};

// The room between a result caption and the count after it: a blank of the caption's font
// ("Differences: 18", "Différences : 18"), or none after a full-width sign, whose glyph holds
// its own room ("相違数：18").
int fn_GapAfter(const QString& caption, const QFont& font) {
    // The test for an empty caption must come first, as back() needs a character. A caption ending
    // in U+FF1A lies in the range and gets no gap; one ending in an ordinary colon, or an empty
    // one, gets a blank.
    const bool fullWidth = !caption.isEmpty() && caption.back().unicode() >= 0xFF01 &&
                           caption.back().unicode() <= 0xFF60;
    return fullWidth ? 0 : QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
}

}  // namespace

frmCnfgChk::frmCnfgChk(QWidget* parent) : CheckForm(parent, "frmCnfgChk") {
    setFixedSize(gfn_TwipsToPixels(CnfgChkModel::kWidth), gfn_TwipsToPixels(CnfgChkModel::kHeight));
    QFont bold = font();
    bold.setBold(true);
    for (size_t i = 0; i < 3; ++i) {
        const typCnfgFramePlace& p = kCnfgFrames[i];
        auto* frame =
            BlueFrame(QString("fraRes%1").arg(i), gfn_TwipsRect(p.Left, p.Top, p.Width, p.Height));
        m_Frames[i] = frame;
        m_Grids[i] = new FlexGrid(frame);
        const typCheckGridDesc& desc = CnfgChkModel::GridDesc(static_cast<int>(i));
        m_Grids[i]->setObjectName(desc.Name);
        gsb_LayoutCheckGrid(desc, m_Grids[i]->Model(), 240, 200);
        m_Res[i] = new QLabel(frame);
        m_Res[i]->setObjectName(QString("lblRes%1").arg(i));
        // The font is set before Form_Load measures the caption, because bold text is wider.
        m_Res[i]->setFont(bold);
        m_Res[i]->move(gfn_TwipsToPixels(240), gfn_TwipsToPixels(p.ResTop));
        m_DiffCnt[i] = new QLabel(frame);
        m_DiffCnt[i]->setObjectName(QString("lblDiffCnt%1").arg(i));
        m_DiffCnt[i]->setFont(bold);
        m_DiffCnt[i]->move(gfn_TwipsToPixels(2500), gfn_TwipsToPixels(p.ResTop));
    }
    lblComment()->setGeometry(gfn_TwipsRect(6000, 6960, 5730, 240));
    m_ExplCl = Swatch(this, "lblExplCl", gfn_TwipsRect(5880, 7560, 405, 210), kCheckRed);
    m_Expl = Label("lblExpl", gfn_TwipsRect(6360, 7560, 2535, 225));
    m_Start = Button("cmdStart", gfn_TwipsRect(9240, 7440, 1215, 375), "cmdStart_Click",
                     [this] { m_Model.Start(); });
    m_Cancel = Button("cmdCancel", gfn_TwipsRect(10560, 7440, 1215, 375), "cmdCancel_Click",
                      [this] { Unload(); });
    SetDefaultButton(m_Start);
    SetCancelButton(m_Cancel);
    Attach(m_Model);
    Form_Load();
}

void frmCnfgChk::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("CnfgChk");
        // Stays false if the guarded block ends before Load returns.
        m_Loaded = m_Model.Load();
        setWindowTitle(gfn_QText(m_Model.Title));
        for (size_t i = 0; i < 3; ++i) {
            m_Frames[i]->setTitle(gfn_QText(m_Model.FrameTexts[i]));
            m_Res[i]->setText(gfn_QText(m_Model.ResTexts[i]));
            // The width must fit the new text before the move below uses it. With the count at x =
            // 166, a caption 90 pixels wide and a blank of 4, the caption starts at 166 - 90 - 4 =
            // 72.
            m_Res[i]->adjustSize();
            m_DiffCnt[i]->hide();
            m_Res[i]->hide();
            // The result caption ends a blank before the count begins.
            m_Res[i]->move(m_DiffCnt[i]->x() - m_Res[i]->width() -
                               fn_GapAfter(m_Res[i]->text(), m_Res[i]->font()),
                           m_Res[i]->y());
        }
        m_Expl->setText(gfn_QText(m_Model.ExplText));
        m_Start->setText(gfn_QText(m_Model.StartText));
        m_Cancel->setText(gfn_QText(m_Model.CancelText));
    });
    Refresh();
}

void frmCnfgChk::Refresh() {
    CheckForm::Refresh();
    gsb_ShowChangedGrids(m_Model.Grids, m_Grids, m_Shown);
    for (size_t i = 0; i < 3; ++i) {
        m_Res[i]->setVisible(m_Model.ResVisible[i]);
        m_DiffCnt[i]->setText(gfn_QText(m_Model.DiffCnt[i]));
        // The count keeps its left edge and grows to the right, so the caption beside it need not
        // move when the number gains a digit.
        m_DiffCnt[i]->adjustSize();
        m_DiffCnt[i]->setVisible(m_Model.ResVisible[i]);
    }
    ShowButton(m_Start, m_Model.cmdStart);
    ShowButton(m_Cancel, m_Model.cmdCancel);
}
