/*
 * Builds the version dialog from widgets placed in twips, fills them from the caption table and
 * the open project's texts, and asks the link for the unit's firmware version. The constructor
 * makes the widgets first and then runs Form_Load, which writes into them. The dialog stands as
 * the link's firmware view while it is open, so an answer can come in later through SetKZVersion.
 * Form_Unload and the destructor both take that view away, so the link keeps no pointer to a
 * dialog that is gone.
 */
#include "shell/frmAbout.h"

#include <QFrame>
#include <QPalette>

#include "data/app/CodeWords.h"
#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "platform/LineBreaks.h"
#include "platform/Twips.h"
#include "shell/ProjectModelSeam.h"
#include "shell/ShellPictures.h"
#include "shell/TwipsRect.h"
#include "ui/common/NameLabel.h"

namespace {

QLabel* fn_AboutLabel(QWidget* parent, const char* name, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // The project's texts are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The caption row (from 0), or the empty text past the table.
QString fn_AboutRow(size_t row) {
    // A table of five rows gives texts for rows 0 to 4 and an empty one for the buttons' rows 5
    // and 6.
    return row < g_Caption.size() ? QString::fromStdString(g_Caption[row]) : QString();
}

// A caption row and a project text below it: the row, a carriage return and ten spaces
// before the text, with the carriage return shown as the line break it stands for.
QString fn_RowAndText(size_t row, const std::string& text) {
    const std::string joined = fn_AboutRow(row).toStdString() + "\r" + std::string(10, ' ') + text;
    return QString::fromStdString(gfn_ShownLineBreaks(joined));
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : VbDialog(parent) {
    setObjectName("frmAbout");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(gfn_TwipsToPixels(5730), gfn_TwipsToPixels(3555));
    m_Icon = fn_AboutLabel(this, "picIcon", gfn_TwipsRect(120, 120, 810, 1260));
    // The picture is made to the label's size, so the label needs its geometry first.
    m_Icon->setPixmap(gfn_LogoPicture(m_Icon->size()));
    m_Title = fn_AboutLabel(this, "lblTitle", gfn_TwipsRect(1050, 240, 3885, 480));
    m_Version = fn_AboutLabel(this, "lblVersion", gfn_TwipsRect(1080, 840, 3885, 225));
    m_Description = fn_AboutLabel(this, "lblDescription", gfn_TwipsRect(1050, 1125, 3885, 690));
    m_KZLabel = fn_AboutLabel(this, "Label1", gfn_TwipsRect(1080, 2040, 1005, 225));
    m_KZLabel->setText(QString::fromStdString(gfn_Words(enmWords::KzVersionLabel)));
    m_KZVersion = new QLineEdit(this);
    m_KZVersion->setObjectName("KZVersion");
    m_KZVersion->setGeometry(gfn_TwipsRect(2280, 2040, 2775, 270));
    m_KZVersion->setReadOnly(true);
    m_KZVersion->setFrame(false);
    QPalette face = m_KZVersion->palette();
    // The field takes the button colour as its background and has no frame, so it looks like a
    // label while its text can still be selected and copied.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    m_KZVersion->setPalette(face);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(gfn_TwipsRect(90, 2445, 5565, 30));
    m_Disclaimer = fn_AboutLabel(this, "lblDisclaimer", gfn_TwipsRect(255, 2625, 3870, 825));
    m_Ok = new QPushButton(this);
    m_Ok->setObjectName("cmdOK");
    m_Ok->setGeometry(gfn_TwipsRect(4245, 2625, 1380, 345));
    m_SysInfo = new QPushButton(this);
    m_SysInfo->setObjectName("cmdSysInfo");
    m_SysInfo->setGeometry(gfn_TwipsRect(4260, 3075, 1380, 345));
    // The system-information tool of the original platform does not exist here.
    m_SysInfo->setEnabled(false);
    // One button is both, so Enter and Esc alike close the dialog.
    SetDefaultButton(m_Ok);
    SetCancelButton(m_Ok);
    connect(m_Ok, &QPushButton::clicked, this,
            [this] { gsb_Guard("cmdOK_Click", [&] { Unload(); }); });
    Form_Load();
}

frmAbout::~frmAbout() {
    gfn_UnitLink().SetFirmwareView(nullptr);
}

void frmAbout::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        // Selects the caption rows that fn_AboutRow reads below, so it comes before the first of
        // them is used.
        gfn_CaptionSelectRs("VersionInf");
        const typProjectTexts texts = gfn_ProjectModel().Texts();
        setWindowTitle(fn_AboutRow(0));
        // The system's name, as long as a user typed it, shortened to its line.
        gsb_SetNameLabel(*m_Title, QString::fromStdString(texts.SystemName), fn_RowAndText(1, ""));
        m_Version->setText(fn_AboutRow(2) + QString::fromStdString(gfn_GetVersion()));
        m_Description->setText(fn_RowAndText(3, texts.ApExpl));
        m_Disclaimer->setText(fn_RowAndText(4, texts.Warning));
        m_Ok->setText(fn_AboutRow(5));
        m_SysInfo->setText(fn_AboutRow(6));
    });
    // The view is set before the request starts, so that an answer finds the dialog.
    gfn_UnitLink().SetFirmwareView(this);
    m_RequestStarted = gfn_StartIfOffered(kCommFirmware);
}

void frmAbout::Form_Unload() {
    // The view goes first, so that nothing arriving during the cancel is written into the closing
    // dialog; the flag tells whether this dialog's own request was started.
    gfn_UnitLink().SetFirmwareView(nullptr);
    gsb_CancelIfRunning(m_RequestStarted, "13");
}

void frmAbout::SetKZVersion(const std::string& text) {
    m_KZVersion->setText(QString::fromStdString(text));
}
