/*
 * Places five result grids in titled frames and shows the connection check's progress in them. The
 * constructor builds and lays out the widgets, hooks the initialisation dialog into the model and
 * ends with Form_Load, which loads the model and fills in the texts. Refresh then copies grids
 * whose version or visibility changed and updates the buttons.
 */
#include "checks/qt/frmCnctChk.h"

#include "checks/qt/CheckGridView.h"
#include "checks/qt/frmSvIni.h"
#include "comm/CommState.h"
#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "platform/qt/QtText.h"
#include "shell/TwipsRect.h"

namespace {

// The frames of the grids in caption order (RM, SF, standby amplifier, amplifier, speaker
// line); the frames' own indexes differ.
struct typCnctFramePlace {
    int Index, Left, Top, Width, Height;
};
// Position in this table is the grid number, while Index picks the frame's name and title. Grid 2,
// for example, has Index 4, so it stands in fraRes4 and takes FrameTexts[4].
constexpr typCnctFramePlace kCnctFrames[] = {{0, 120, 120, 3675, 2775},
                                             {1, 120, 3040, 3675, 2010},
                                             {4, 120, 5200, 3675, 2010},
                                             {2, 3940, 120, 3855, 7095},
                                             {3, 7920, 120, 3855, 7095}};

}  // namespace

frmCnctChk::frmCnctChk(QWidget* parent) : CheckForm(parent, "frmCnctChk") {
    setFixedSize(gfn_TwipsToPixels(CnctChkModel::kWidth), gfn_TwipsToPixels(CnctChkModel::kHeight));
    for (size_t g = 0; g < 5; ++g) {
        const typCnctFramePlace& p = kCnctFrames[g];
        m_Frames[g] = BlueFrame(QString("fraRes%1").arg(p.Index),
                                gfn_TwipsRect(p.Left, p.Top, p.Width, p.Height));
        m_Grids[g] = new FlexGrid(m_Frames[g]);
        const typCheckGridDesc& desc = CnctChkModel::GridDesc(static_cast<int>(g));
        m_Grids[g]->setObjectName(desc.Name);
        gsb_LayoutCheckGrid(desc, m_Grids[g]->Model(), 240, 240);
    }
    auto* expl = new QWidget(this);
    expl->setObjectName("picExpl");
    expl->setGeometry(gfn_TwipsRect(120, 7320, 4695, 225));
    Swatch(expl, "lblExplCl", gfn_TwipsRect(0, 0, 400, 210), kCheckTeal);
    m_Expl = new QLabel(expl);
    m_Expl->setObjectName("lblExpl");
    m_Expl->move(gfn_TwipsToPixels(480), gfn_TwipsToPixels(15));
    m_Buttons = StopButtons(m_Model, [this] { m_Model.Start(); });
    // Right-aligned so that it grows to the left of its right edge at 9090.
    lblComment()->setGeometry(gfn_TwipsRect(120, 7605, 8970, 240));
    lblComment()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The model starts the initialisation dialog through this callback and so needs no knowledge
    // of widgets. Each call makes a new dialog, which is destroyed when ShowModal returns.
    m_Model.RunSvIni = [this] {
        frmSvIni dialog(this);
        dialog.ShowModal();
    };
    Attach(m_Model);
    // Comes last because it writes into the frames, labels and buttons made above.
    Form_Load();
}

void frmCnctChk::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("CnctChk");
        m_Model.Load();
        setWindowTitle(gfn_QText(m_Model.Title));
        for (size_t g = 0; g < 5; ++g) {
            m_Frames[g]->setTitle(
                gfn_QText(m_Model.FrameTexts[static_cast<size_t>(kCnctFrames[g].Index)]));
        }
        m_Expl->setText(gfn_QText(m_Model.ExplText));
        m_Expl->adjustSize();
        m_Buttons.Start->setText(gfn_QText(m_Model.StartText));
        m_Buttons.Cancel->setText(gfn_QText(m_Model.CancelText));
        m_Buttons.End->setText(gfn_QText(m_Model.EndText));
    });
    // Stands outside the guarded block, so it is not skipped when a step inside ends that block
    // early and gsb_Guard returns.
    Refresh();
}

void frmCnctChk::Refresh() {
    CheckForm::Refresh();
    gsb_ShowChangedGrids(m_Model.Grids, m_Grids, m_Shown);
    ShowButtons(m_Buttons, m_Model);
}
