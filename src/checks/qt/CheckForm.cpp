/*
 * Gives the check forms their common widgets and ties them to a model. Attach routes the model's
 * OnChanged to Refresh, which is virtual, so a derived form can draw its own widgets on the same
 * signal. Esc goes through reject and the close box through Form_QueryUnload, each with its own
 * condition, and Form_Unload cuts the link to the model.
 */
#include "checks/qt/CheckForm.h"

#include <QFont>
#include <QPalette>

#include "checks/CheckCaptions.h"
#include "data/app/Guard.h"
#include "platform/qt/QtOleColor.h"
#include "shell/TwipsRect.h"
#include "ui/common/ControlCaption.h"

CheckForm::CheckForm(QWidget* parent, const char* name) : VbDialog(parent) {
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    // Made without a place and hidden; Refresh shows it when the frame asks for it.
    m_Comment = Label("lblComment", QRect(), true);
    m_Comment->hide();
}

CheckForm::~CheckForm() {
    if (m_Model != nullptr) {
        m_Model->OnChanged = nullptr;
    }
}

void CheckForm::Attach(CheckDialog& model) {
    m_Model = &model;
    // Nothing is drawn at this point: the widgets follow at the model's next change or when
    // Refresh is called directly.
    m_Model->OnChanged = [this] { Refresh(); };
}

QPushButton* CheckForm::Button(const char* name, QRect place, const char* handler,
                               std::function<void()> click) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setGeometry(place);
    // The handler name is kept as a bare pointer, so it must outlive the button, as a string
    // literal does.
    connect(button, &QPushButton::clicked, this,
            [handler, click = std::move(click)] { gsb_Guard(handler, click); });
    return button;
}

QLabel* CheckForm::Label(const char* name, QRect place, bool boldBlue) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(place);
    if (boldBlue) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QLabel* CheckForm::Swatch(QWidget* parent, const char* name, QRect place, typOleColor colour) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(name);
    swatch->setGeometry(place);
    swatch->setFrameShape(QFrame::Box);
    // A label does not paint its own background by default; without this the Window colour set
    // below would not show.
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, gfn_QColor(colour, palette()));
    swatch->setPalette(p);
    return swatch;
}

QGroupBox* CheckForm::BlueFrame(const QString& name, QRect place) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(name);
    frame->setGeometry(place);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    frame->setStyleSheet("QGroupBox { color: blue; }");
    return frame;
}

void CheckForm::TakeCaptions(CheckCaptions& captions, std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls) {
        // The text is taken before the test for empty, so an empty caption still uses up its
        // control's turn and the following controls keep their own texts.
        const QString text = QString::fromStdString(captions.One());
        if (text.isEmpty()) {
            continue;
        }
        gsb_SetControlCaption(w, text);
    }
}

void CheckForm::ShowButton(QPushButton* button, const typCheckButton& state) {
    button->setEnabled(state.Enabled);
    button->setVisible(state.Visible);
}

void CheckForm::Refresh() {
    const CheckFrame& f = m_Model->Frame;
    m_Comment->setText(QString::fromStdString(f.Comment));
    m_Comment->setVisible(f.CommentVisible);
    QPalette p = m_Comment->palette();
    p.setColor(QPalette::WindowText, gfn_QColor(f.CommentColor, palette()));
    m_Comment->setPalette(p);
}

void CheckForm::reject() {
    // Only run state 2 swallows Esc; in other states the base dialog handles it.
    if (g_CheckRunState != 2) {
        VbDialog::reject();
    }
}

void CheckForm::Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    // Only the close box asks the model; unloads for other reasons go through unasked.
    if (unloadMode == kUnloadCloseBox && !m_Model->QueryUnload()) {
        cancel = 1;
    }
}

void CheckForm::Form_Unload() {
    m_Model->OnChanged = nullptr;
}
