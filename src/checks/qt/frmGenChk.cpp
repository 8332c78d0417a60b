/*
 * Lets the user pick one of three kinds of check and start it. The option buttons pass the choice
 * to the model, the push buttons start, stop or close, and Refresh sets the push buttons from the
 * model's state. Form_Load loads the model before it checks the first option.
 */
#include "checks/qt/frmGenChk.h"

#include "checks/CheckCaptions.h"
#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "platform/qt/VbOptionArray.h"
#include "shell/TwipsRect.h"

frmGenChk::frmGenChk(QWidget* parent) : CheckForm(parent, "frmGenChk") {
    setFixedSize(gfn_TwipsToPixels(5790), gfn_TwipsToPixels(2280));
    m_Frame = BlueFrame("fraModeSel", gfn_TwipsRect(120, 120, 5535, 1575));
    QFont normal = font();
    for (int i = 0; i < 3; ++i) {
        auto* opt = new QRadioButton(m_Frame);
        opt->setObjectName(QString("optKind%1").arg(i));
        opt->setGeometry(gfn_TwipsRect(360, 360 + 360 * i, 4695, 255));
        // Set explicitly, since a child would otherwise inherit the font of the frame.
        opt->setFont(normal);
        // The button being released also sends toggled, with false; that call is ignored.
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                gsb_Guard("optKind_Click", [&] { m_Model.SelectKind(static_cast<int16_t>(i)); });
        });
        m_Kind[static_cast<size_t>(i)] = opt;
    }
    gfn_OptionGroup(m_Kind, this);
    m_OK = Button("cmdOK", gfn_TwipsRect(3120, 1800, 1215, 375), "cmdOK_Click",
                  [this] { m_Model.Start(); });
    m_Cancel = Button("cmdCancel", gfn_TwipsRect(4440, 1800, 1215, 375), "cmdCancel_Click",
                      [this] { Unload(); });
    // Takes the same rectangle as cmdCancel, so the model's button states decide which of the two
    // is seen.
    m_End = Button("cmdEnd", gfn_TwipsRect(4440, 1800, 1215, 375), "cmdEnd_Click",
                   [this] { m_Model.Stop(); });
    lblComment()->setGeometry(gfn_TwipsRect(240, 1860, 2760, 240));
    SetDefaultButton(m_OK);
    SetCancelButton(m_Cancel);
    Attach(m_Model);
    Form_Load();
}

void frmGenChk::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("GenChk");
        CheckCaptions c(g_Caption);
        TakeCaptions(c, {this, m_Frame, m_Kind[0], m_Kind[1], m_Kind[2], m_OK, m_Cancel, m_End});
        // sb_InitControl selects the first kind while the model is loading.
        m_Model.Load();
        // Changes the button from unchecked to checked, which fires toggled and so calls
        // SelectKind(0).
        m_Kind[0]->setChecked(true);
    });
    Refresh();
}

void frmGenChk::Refresh() {
    CheckForm::Refresh();
    ShowButton(m_OK, m_Model.cmdOK);
    ShowButton(m_Cancel, m_Model.cmdCancel);
    ShowButton(m_End, m_Model.cmdEnd);
}
