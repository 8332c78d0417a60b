/*
 * Turns the diagram model g_MainChild into Qt widgets and sends the user's input back to it. Sync
 * creates, places, fills and discards the widgets of panels, buttons and name boxes, while the
 * canvas paints lines, pictures and labels straight from the model. Input handlers call the
 * model's event functions first and then Sync, or SyncMarks where a repaint of the hover marks is
 * enough. m_Syncing stops nested runs and lets handlers tell changes made by Sync from those of
 * the user.
 */
#include "diagram/view/DiagramWindow.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>
#include <cmath>

#include "diagram/DgmHover.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/DgmWindow.h"
#include "diagram/edit/DgmCommands.h"
#include "diagram/edit/ItemPopups.h"
#include "diagram/edit/NameEdit.h"
#include "diagram/view/DgmButtonText.h"
#include "diagram/view/DgmNameBox.h"
#include "platform/Twips.h"
#include "platform/qt/TextMemo.h"
#include "platform/qt/VbTextBox.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellPictures.h"
#include "ui/common/KeyFilters.h"

namespace {
int Px(float twips) {
    return gfn_TwipsToPixels(twips);
}

// Red sits in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue. Bits above the
// third byte are ignored.
QColor Bgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Measures diagram texts with the screen font, each (text, font) once: a redraw sizes every
// label again, most of them with names and fonts it measured before.
class QtTextMeasure : public IDgmTextMeasure {
  public:
    float TextWidth(const std::string& text, float fontSize, bool bold) const override {
        const typTextKey key{QString::fromStdString(text), gfn_DgmFont(fontSize, bold, false)};
        return m_Widths.Get(key, [&key] {
            // Qt measures in pixels and the model works in twips, so the width is converted; it is
            // not rounded to whole pixels.
            return static_cast<float>(QFontMetricsF(key.Font).horizontalAdvance(key.Text) *
                                      kTwipsPerPixel);
        });
    }
    float TextHeight(float fontSize, bool bold) const override {
        const typTextKey key{QString(), gfn_DgmFont(fontSize, bold, false)};
        return m_Heights.Get(key, [&key] {
            // Rounded up to whole pixels before the conversion: a height of 13.2 pixels counts as
            // 14.
            return static_cast<float>(std::ceil(QFontMetricsF(key.Font).height()) * kTwipsPerPixel);
        });
    }

  private:
    mutable TextMemo<float> m_Widths;   // by text and font
    mutable TextMemo<float> m_Heights;  // by font, under the empty text
};
const QtTextMeasure g_QtMeasure;

// Gives a name box its text and background colours. A redraw, a scroll or a move to a print
// page applies the same colours again; setting an equal palette still makes the box and its
// children resolve and repaint it, so a box that has them already is left alone.
void SetBoxColors(QWidget& box, const QColor& text, const QColor& base) {
    const QPalette& now = box.palette();
    // The attribute is asked as well because a box without a palette of its own merely inherits
    // matching colours and would follow a later change in its parent.
    if (box.testAttribute(Qt::WA_SetPalette) && now.color(QPalette::Text) == text &&
        now.color(QPalette::Base) == base) {
        return;
    }
    QPalette pal = now;
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, base);
    box.setPalette(pal);
}

void DrawLine(QPainter& p, const DgmCtl& l, float dx = 0, float dy = 0) {
    p.setPen(QPen(Bgr(l.ForeColor), 1));
    p.drawLine(QPointF((l.X1 + dx) / kTwipsPerPixel, (l.Y1 + dy) / kTwipsPerPixel),
               QPointF((l.X2 + dx) / kTwipsPerPixel, (l.Y2 + dy) / kTwipsPerPixel));
}

// The highlight lines of a panel, drawn by the panel itself.
bool IsPanelLine(const DgmArray* a) {
    const typMainChild& f = g_MainChild;
    // The canvas leaves these arrays out because DgmPanel draws them in its own coordinates. A new
    // array of panel lines has to be added here and in DgmPanel::paintEvent, or the canvas draws
    // it too.
    for (const DgmArray* l : {&f.linKZUpper, &f.linKZLeft, &f.linKZRight, &f.linKZLower,
                              &f.linSFUpper, &f.linSFLeft, &f.linSFRight, &f.linSFLower}) {
        if (l == a) {
            return true;
        }
    }
    return false;
}

DiagramWindow* OwnerOf(QWidget* w);

// Removes a widget that the model no longer has. Later, since the event that changed the
// model may still be running in that very widget (a button whose popup deleted its unit).
void Discard(QPointer<QWidget>& w) {
    if (w != nullptr) {
        // Hidden at once, since the deletion waits for the event loop. Clearing the slot lets Sync
        // put a successor there while the old widget still exists.
        w->hide();
        w->deleteLater();
        w = nullptr;
    }
}

// A press on a command button, also on a disabled one (its panel passes that press on): the
// right button shows the unit popup of a name button.
void ButtonMouseDown(QWidget* button, bool kz, Qt::MouseButton pressed) {
    const auto index = static_cast<int16_t>(button->property("dgmIndex").toInt());
    // Right is 2, left is 1, and whatever other button was pressed counts as 4.
    const int16_t vbButton = pressed == Qt::RightButton ? 2 : (pressed == Qt::LeftButton ? 1 : 4);
    // Looked up before the command runs, because the command may remove the unit and with it this
    // button.
    DiagramWindow* w = OwnerOf(button);
    if (kz) {
        cmdKZ_MouseDown(index, vbButton);
    } else {
        cmdSF_MouseDown(index, vbButton);
    }
    if (w != nullptr) {
        w->Sync();
    }
}

// The title picture shown until a project is drawn.
class DgmTitle : public QWidget {
  public:
    explicit DgmTitle(QWidget* parent) : QWidget(parent) { setObjectName("picTitle"); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, gfn_TitlePicture(size(), window()->windowTitle()));
    }
};

// A panel: draws its four highlight lines under its buttons.
class DgmPanel : public QWidget {
  public:
    DgmPanel(QWidget* parent, bool kz, int16_t index) : QWidget(parent), m_Kz(kz), m_Index(index) {
        setAutoFillBackground(true);
        // Without tracking, move events would come only while a mouse button is held, and the
        // highlight has to follow the bare pointer.
        setMouseTracking(true);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
        // right and bottom edges are pulled in to stay visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        typMainChild& f = g_MainChild;
        for (DgmArray* a : m_Kz ? std::vector<DgmArray*>{&f.linKZUpper, &f.linKZLeft, &f.linKZRight,
                                                         &f.linKZLower}
                                : std::vector<DgmArray*>{&f.linSFUpper, &f.linSFLeft, &f.linSFRight,
                                                         &f.linSFLower}) {
            // The panel's index is also the index of its line in each of the four arrays. The
            // line's coordinates are relative to the panel.
            if (a->IsLoaded(m_Index) && (*a)(m_Index).Visible) {
                DrawLine(p, (*a)(m_Index));
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        // A disabled button's press comes to its panel.
        QWidget* child = childAt(e->position().toPoint());
        // Inside a panel the dgmIndex property marks a command button. An enabled one gets its
        // press itself, so only disabled ones are served here.
        if (child != nullptr && !child->isEnabled() && child->property("dgmIndex").isValid()) {
            ButtonMouseDown(child, m_Kz, e->button());
            return;
        }
        QWidget::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent*) override {
        if (m_Kz) {
            frmMainChild_KzPanelMouseMove(m_Index);
        } else {
            frmMainChild_SfPanelMouseMove(m_Index);
        }
        if (DiagramWindow* w = OwnerOf(this)) {
            w->SyncMarks();
        }
    }

  private:
    bool m_Kz;
    int16_t m_Index;
};

// The search starts with w itself and climbs through its parents; null means that w is not inside
// a diagram window.
DiagramWindow* OwnerOf(QWidget* w) {
    for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (auto* d = qobject_cast<DiagramWindow*>(p)) {
            return d;
        }
    }
    return nullptr;
}

// A command button: its hover shows the highlight lines of its panel.
class DgmButton : public QPushButton {
  public:
    DgmButton(QWidget* parent, bool kz, int16_t panel)
        : QPushButton(parent), m_Kz(kz), m_Panel(panel) {
        setFocusPolicy(Qt::NoFocus);
        connect(this, &QPushButton::clicked, this, [this] {
            const auto index = static_cast<int16_t>(property("dgmIndex").toInt());
            DiagramWindow* w = OwnerOf(this);
            if (m_Kz) {
                cmdKZ_Click(index);
            } else {
                cmdSF_Click(index);
            }
            if (w != nullptr) {
                w->Sync();
            }
        });
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton) {
            ButtonMouseDown(this, m_Kz, e->button());
            return;
        }
        QPushButton::mousePressEvent(e);
    }
    void enterEvent(QEnterEvent* e) override {
        QPushButton::enterEvent(e);
        typMainChild& f = g_MainChild;
        gsb_ResetEncloseShape();
        DgmArray& arr = m_Kz ? f.cmdKZ : f.cmdSF;
        const int16_t idx = static_cast<int16_t>(property("dgmIndex").toInt());
        // The model may already have dropped the element while this widget still waits for its
        // deletion.
        if (!arr.IsLoaded(idx)) {
            return;
        }
        // The button's own panel becomes the current one of its kind, and the highlight is taken
        // off the last panel of the other kind, so that KZ and SF panels are not marked together.
        if (m_Kz) {
            g_LineKzIdx = m_Panel;
            gsb_ResetLineSFCmd(g_LineSfIdx);
            gsb_SetLineCmd(DgmPanelKind::KZ, arr(idx), g_LineKzIdx);
        } else {
            g_LineSfIdx = m_Panel;
            gsb_ResetLineKZCmd(g_LineKzIdx);
            gsb_SetLineCmd(DgmPanelKind::SF, arr(idx), g_LineSfIdx);
        }
        if (DiagramWindow* w = OwnerOf(this)) {
            w->SyncMarks();
        }
    }

  public:
    // Shows caption in font, fitted to the button's width (DgmButtonText.h). A redraw, a
    // scroll or a move to a print page gives most buttons the caption, font and size they
    // show already; those keep what they show.
    void ShowCaption(const QString& caption, const QFont& font) {
        // Size and style count along with text and font, because the style decides how much of the
        // button's width is left for the text. The geometry must therefore be set before this
        // call.
        if (caption == m_Caption && font == m_Font && size() == m_FittedSize &&
            style() == m_FittedStyle) {
            return;
        }
        gsb_SetDgmButtonText(*this, caption, font);
        m_Caption = caption;
        m_Font = font;
        m_FittedSize = size();
        m_FittedStyle = style();
    }

  private:
    bool m_Kz;
    int16_t m_Panel;
    // What the shown caption was fitted for.
    QString m_Caption;
    QFont m_Font;
    QSize m_FittedSize;
    // Used for comparison alone. It is null until the first fit while style() is not, so the first
    // ShowCaption goes through even for an empty caption.
    const QStyle* m_FittedStyle = nullptr;
};
}  // namespace

QFont gfn_DgmFont(float fontSize, bool bold, bool underline) {
    QFont font;
    // A point is 20 twips: at 15 twips per pixel, 9 points are 180 twips and so 12 pixels. The
    // lower limit of 1 is needed at small zooms, as Qt rejects a pixel size of zero.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(fontSize * 20.0F / kTwipsPerPixel))));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The canvas: lines, pictures and labels under the windowed controls.
class DgmCanvas : public QWidget {
  public:
    DgmCanvas(QWidget* parent, const DgmPictures& pics) : QWidget(parent), m_Pics(pics) {
        setObjectName("picBase");
        setAutoFillBackground(true);
        setMouseTracking(true);
        // A click on the bare canvas takes the focus from a name box, which runs that box's
        // LostFocus handler.
        setFocusPolicy(Qt::ClickFocus);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setClipRect(e->rect());
        // The arrays are painted in the order Arrays() gives them, so a later one covers an
        // earlier one where they overlap.
        for (const DgmArray* a : g_MainChild.Arrays()) {
            const DgmKind kind = a->Kind();
            if ((kind == DgmKind::Line && !IsPanelLine(a)) || kind == DgmKind::Picture ||
                kind == DgmKind::Label) {
                for (int16_t i = 1; i <= a->UBound(); ++i) {
                    if (!a->IsLoaded(i) || !(*a)(i).Visible) {
                        continue;
                    }
                    const DgmCtl& c = (*a)(i);
                    if (kind == DgmKind::Line) {
                        DrawLine(p, c);
                    } else if (kind == DgmKind::Picture) {
                        const QRect r = DiagramWindow::PixelRect(c);
                        // The clip already limits what is drawn; this test saves the work of
                        // scaling and drawing pictures outside the area to repaint.
                        if (r.intersects(e->rect())) {
                            p.drawPixmap(r, m_Pics.For(*a, c));
                        }
                    } else {
                        p.setPen(Bgr(c.ForeColor));
                        p.setFont(gfn_DgmFont(c.FontSize, c.Bold, c.Underline));
                        p.drawText(DiagramWindow::PixelRect(c), Qt::AlignLeft | Qt::AlignTop,
                                   QString::fromStdString(c.Caption));
                    }
                }
            }
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const typDgmItemHit hit = ItemAt(e);
        if (hit.Kind == enmDgmItem::None) {
            frmMainChild_CanvasMouseMove();
        } else {
            gsb_DgmItemMouseMove(hit);
        }
        if (DiagramWindow* w = OwnerOf(this)) {
            w->SyncMarks();
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        const typDgmItemHit hit = ItemAt(e);
        if (hit.Kind == enmDgmItem::None) {
            QWidget::mousePressEvent(e);
            return;
        }
        DiagramWindow* w = OwnerOf(this);
        // Here every button other than the right one counts as the left, unlike in
        // ButtonMouseDown.
        gsb_DgmItemMouseDown(hit, e->button() == Qt::RightButton ? int16_t{2} : int16_t{1});
        if (w != nullptr) {
            w->Sync();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const typDgmItemHit hit = ItemAt(e);
        DiagramWindow* w = OwnerOf(this);
        gsb_DgmItemDblClick(hit);
        if (w != nullptr) {
            w->Sync();
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        frmMainChild_CanvasGotFocus();
        if (DiagramWindow* w = OwnerOf(this)) {
            w->SyncMarks();
        }
    }

  private:
    // Painted items get no mouse events of their own, so the pointer position is turned into twips
    // and looked up in the model.
    static typDgmItemHit ItemAt(QMouseEvent* e) {
        return gfn_DgmItemAt(gfn_PixelsToTwips(static_cast<int>(e->position().x())),
                             gfn_PixelsToTwips(static_cast<int>(e->position().y())));
    }
    // Refers to the window's m_Pictures, so pictures that its Load replaces after the canvas was
    // made appear at the next paint. The window must outlive the canvas's painting.
    const DgmPictures& m_Pics;
};

// The hover frame, above every control of the canvas.
class DgmOverlay : public QWidget {
  public:
    explicit DgmOverlay(QWidget* parent) : QWidget(parent) {
        // The overlay covers the whole canvas, so mouse events have to pass through it to the
        // controls below, and it must not paint a background over them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const typMainChild& f = g_MainChild;
        if (!f.shpEnclose.Visible) {
            return;
        }
        QPainter p(this);
        p.setPen(QPen(Bgr(kDgmRed), 1));
        p.drawRect(DiagramWindow::PixelRect(f.shpEnclose).adjusted(0, 0, -1, -1));
        for (const DgmCtl* l : {&f.linEncloseV, &f.linEncloseH, &f.linEncloseH1}) {
            if (l->Visible) {
                DrawLine(p, *l);
            }
        }
    }
};

DiagramWindow::DiagramWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("frmMainChild");
    // Set before frmMainChild_Load, so that a layout run from there can already measure texts.
    gsb_SetDgmTextMeasure(&g_QtMeasure);
    m_Main = new QWidget(this);
    m_Main->setObjectName("picMain");
    m_Canvas = new DgmCanvas(m_Main, m_Pictures);
    m_Overlay = new DgmOverlay(m_Canvas);
    m_ScbH = new QScrollBar(Qt::Horizontal, this);
    m_ScbH->setObjectName("scbH");
    m_ScbV = new QScrollBar(Qt::Vertical, this);
    m_ScbV->setObjectName("scbV");
    m_Title = new DgmTitle(this);
    typMainChild& f = g_MainChild;
    // Sync walks this list in order, so the panel arrays must stay ahead of the button arrays.
    // Arrays painted by the canvas do not belong here, since Sync makes a widget for each loaded
    // element.
    for (DgmArray* a : {&f.picKZBase, &f.picSFBase, &f.cmdKZ, &f.cmdSF, &f.txtRM, &f.txtMusic,
                        &f.txtSAmp, &f.txtAmp, &f.txtZone}) {
        m_Widgets.push_back({a, {}});
    }
    connect(m_ScbH, &QScrollBar::valueChanged, this, [this](int v) {
        // Sync sets the bar's value too, which raises this same signal; without the test that
        // would come back as a scroll by the user.
        if (!m_Syncing) {
            g_MainChild.scbH.SetValue(static_cast<int16_t>(v));
            Sync();
        }
    });
    connect(m_ScbV, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_Syncing) {
            g_MainChild.scbV.SetValue(static_cast<int16_t>(v));
            Sync();
        }
    });
    // Gives the templates their picture sizes before frmMainChild_Load sets up the diagram.
    m_Pictures.Load();
    frmMainChild_Load();
    Sync();
}

DiagramWindow::~DiagramWindow() {
    // The model is global and stays after the window, so it must not go on measuring through it.
    gsb_SetDgmTextMeasure(nullptr);
}

QWidget* DiagramWindow::Canvas() const {
    return m_Canvas;
}

// Position and size are converted separately, so the right edge can lie a pixel away from the
// converted sum of Left and Width.
QRect DiagramWindow::PixelRect(const DgmCtl& c) {
    return QRect(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height));
}

void DiagramWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The model gets the new size in twips and works out the layout; Sync then moves the widgets
    // to match.
    frmMainChild_Resize(gfn_PixelsToTwips(width()), gfn_PixelsToTwips(height()),
                        window()->isMinimized());
    Sync();
}

void DiagramWindow::wheelEvent(QWheelEvent* e) {
    constexpr int kNotch = 120;  // eighths of a degree: one notch of a common wheel
    QPoint turned = e->angleDelta();
    // Shift turns a vertical wheel into a horizontal one, unless the event already carries a
    // horizontal part.
    if (e->modifiers().testFlag(Qt::ShiftModifier) && turned.x() == 0) {
        turned = {turned.y(), 0};
    }
    // Fine wheels and touch pads send parts of a notch, which are collected here: three steps of
    // 50 make 150, so one notch is passed on and 30 remain. Division cuts towards zero, so -150
    // gives -1 and leaves -30.
    m_WheelRest += turned;
    const int notchesV = m_WheelRest.y() / kNotch;
    const int notchesH = m_WheelRest.x() / kNotch;
    m_WheelRest -= QPoint(notchesH * kNotch, notchesV * kNotch);
    e->accept();
    if (notchesV != 0 || notchesH != 0) {
        frmMainChild_Wheel(notchesV, notchesH);
        Sync();
    }
}

// Null stands for an array without widgets, an index outside the list or an empty slot, so callers
// have to test the result.
QWidget* DiagramWindow::WidgetOf(const DgmArray& array, int16_t index) const {
    for (const WidgetArray& wa : m_Widgets) {
        if (wa.array == &array) {
            return index >= 0 && static_cast<std::size_t>(index) < wa.widgets.size()
                       ? wa.widgets[static_cast<std::size_t>(index)]
                       : nullptr;
        }
    }
    return nullptr;
}

QWidget* DiagramWindow::ParentPanel(const DgmArray& array, const DgmCtl& ctl) const {
    const typMainChild& f = g_MainChild;
    const DgmArray& panels = &array == &f.cmdKZ ? f.picKZBase : f.picSFBase;
    QWidget* w = WidgetOf(panels, ctl.Container);
    // Without a panel widget the button goes on the canvas. Sync asks this function again on later
    // runs and rebuilds the button once its panel is there.
    return w != nullptr ? w : m_Canvas;
}

QWidget* DiagramWindow::Create(const DgmArray& array, int16_t index, const DgmCtl& ctl) {
    const typMainChild& f = g_MainChild;
    QWidget* w = nullptr;
    switch (array.Kind()) {
        case DgmKind::Panel:
            w = new DgmPanel(m_Canvas, &array == &f.picKZBase, index);
            break;
        case DgmKind::Button:
            // Container is the index of the panel, which the button keeps for its hover highlight.
            w = new DgmButton(ParentPanel(array, ctl), &array == &f.cmdKZ, ctl.Container);
            break;
        default:
            w = CreateNameBox(array, index);
            break;
    }
    w->setObjectName(QString("%1_%2").arg(array.Name()).arg(index));
    // The buttons' mouse handlers read their index back from this property, and DgmPanel
    // recognises a command button by it.
    w->setProperty("dgmIndex", index);
    return w;
}

QWidget* DiagramWindow::CreateNameBox(const DgmArray& array, int16_t index) {
    const typMainChild& f = g_MainChild;
    enmNameBox kind = enmNameBox::Zone;
    const std::pair<const DgmArray*, enmNameBox> kinds[] = {{&f.txtRM, enmNameBox::RM},
                                                            {&f.txtMusic, enmNameBox::Music},
                                                            {&f.txtSAmp, enmNameBox::SAmp},
                                                            {&f.txtAmp, enmNameBox::Amp},
                                                            {&f.txtZone, enmNameBox::Zone}};
    for (const auto& [a, k] : kinds) {
        if (a == &array) {
            kind = k;
        }
    }
    // The handlers keep kind and index for the life of the box. That holds because Sync does not
    // move a widget to another slot.
    auto* box = new DgmNameBox(m_Canvas);
    box->KeyPress = [box](int32_t& keyAscii) { sb_CtrlTxtKeyPress(*box, keyAscii); };
    box->KeyDown = [this](int16_t& keyCode, int16_t) { sb_CtrlTxtKeyDown(keyCode); };
    box->Change = [this, box, kind, index] {
        // The last argument is false while Sync writes the text, which sets the user's typing
        // apart from a text taken from the model.
        gsb_NameBoxChange(kind, index, box->Text(), !m_Syncing);
    };
    box->GotFocus = [this, box, kind, index] {
        // A mouse button still held down means that the focus came with a click, and the Click
        // handler below gets its own say on the selection.
        const bool byMouse = QApplication::mouseButtons() != Qt::NoButton;
        const bool selectAll = gfn_NameBoxGotFocus(kind, index, byMouse);
        // Runs before the selection is made, since a setText during Sync would clear it.
        Sync();
        if (selectAll) {
            gsb_SetSel(*box);
        }
    };
    box->Click = [this, box, kind, index] {
        if (gfn_NameBoxClick(kind, index)) {
            gsb_SetSel(*box);
        }
        Sync();
    };
    box->LostFocus = [this, box, kind, index] {
        gsb_NameBoxLostFocus(kind, index);
        box->deselect();
        // Brings a long name back to its beginning, as the box scrolls to keep the cursor in view.
        box->setCursorPosition(0);
        Sync();
    };
    return box;
}

void DiagramWindow::sb_CtrlTxtKeyDown(int16_t keyCode) {
    // 13 is the Enter key. Moving the focus to the canvas ends the edit by way of the box's
    // LostFocus handler.
    if (keyCode == 13) {
        m_Canvas->setFocus();
    }
}

void DiagramWindow::sb_CtrlTxtKeyPress(VbTextBox& box, int32_t& keyAscii) {
    gsb_CtrlKeyPress(box, keyAscii);
}

void DiagramWindow::Apply(const DgmArray& array, int16_t index, const DgmCtl& c, QWidget* w) {
    const typMainChild& f = g_MainChild;
    // Comes first because ShowCaption fits the caption to the size the button has at that moment.
    w->setGeometry(PixelRect(c));
    if (array.Kind() == DgmKind::Button) {
        auto* b = static_cast<DgmButton*>(w);
        b->ShowCaption(QString::fromStdString(c.Caption), gfn_DgmFont(c.FontSize, c.Bold, false));
        // Shown enabled only when its rule allows it and its dialog exists.
        bool dialog = false;
        if (&array == &f.cmdKZ) {
            // A button whose index is found in no entry leaves dialog false and so stays disabled,
            // whatever its Enabled says.
            for (const typKzDtl& e : g_KzCmdMng.Dtl) {
                if (e.CtlIdx == index) {
                    dialog = gfn_KzCmdDlgReady(e.Key5);
                    break;
                }
            }
        } else {
            dialog = gfn_SfDlgReady();
        }
        b->setEnabled(c.Enabled && dialog);
    } else if (array.Kind() == DgmKind::TextBox) {
        auto* t = static_cast<QLineEdit*>(w);
        const QString text = QString::fromStdString(c.Caption);
        // Setting the same text again would move the cursor of a box that is being edited, so only
        // a different text is written, and then shown from its start.
        if (t->text() != text) {
            t->setText(text);
            t->setCursorPosition(0);
        }
        // Flat is the opposite of having a frame, so equal values mean that box and model
        // disagree.
        if (t->hasFrame() == c.Flat) {
            t->setFrame(!c.Flat);
        }
        t->setAlignment(c.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        // A negative BackColor stands for the window's normal background and is not taken apart as
        // a colour.
        SetBoxColors(*t, Bgr(c.ForeColor),
                     c.BackColor < 0 ? palette().color(QPalette::Base) : Bgr(c.BackColor));
        t->setFont(gfn_DgmFont(c.FontSize, c.Bold, false));
        t->setEnabled(c.Enabled);
        const Qt::CursorShape cursor = c.MousePointer == 1 ? Qt::ArrowCursor : Qt::IBeamCursor;
        // A box without a cursor of its own reports its parent's, so the shape alone does not show
        // that it was set here.
        if (!t->testAttribute(Qt::WA_SetCursor) || t->cursor().shape() != cursor) {
            t->setCursor(cursor);
        }
    }
    // Comes last, so that a widget appears with its place and contents complete. One created under
    // a visible parent stays hidden until this call.
    w->setVisible(c.Visible);
}

void DiagramWindow::SyncScrollBar(QScrollBar* qbar, const DgmScrollBar& bar) {
    // A Max below Min is raised to Min: 0 and -50 give the range 0 to 0. The range must precede
    // the value, which Qt forces into the range in force.
    qbar->setRange(bar.Min(), std::max(bar.Min(), bar.Max()));
    qbar->setPageStep(bar.LargeChange);
    qbar->setSingleStep(bar.SmallChange);
    qbar->setValue(bar.Value());
    qbar->setEnabled(bar.Enabled);
}

void DiagramWindow::Sync() {
    // Hiding or filling a widget can raise focus and change events whose handlers call Sync again.
    // The nested call ends here instead of altering m_Widgets under the running loops.
    if (m_Syncing) {
        return;
    }
    m_Syncing = true;
    const typMainChild& f = g_MainChild;
    // Panels first, so that buttons find their parent.
    for (WidgetArray& wa : m_Widgets) {
        DgmArray& a = *wa.array;
        // An upper bound of 3 gives the slots 0 to 3. Slot 0 stays empty, as the loop below starts
        // at 1.
        const auto size = static_cast<std::size_t>(a.UBound() + 1);
        // Widgets past the new end are discarded before the list shrinks; resize would merely drop
        // the pointers and leave the widgets on the screen.
        for (std::size_t i = size; i < wa.widgets.size(); ++i) {
            Discard(wa.widgets[i]);
        }
        wa.widgets.resize(size);
        for (int16_t i = 1; i < static_cast<int16_t>(size); ++i) {
            QPointer<QWidget>& w = wa.widgets[static_cast<std::size_t>(i)];
            if (!a.IsLoaded(i)) {
                Discard(w);
                continue;
            }
            // A button's parent and panel index are fixed when it is made, so one whose panel has
            // changed or been rebuilt is replaced rather than moved.
            if (a.Kind() == DgmKind::Button && w != nullptr &&
                w->parentWidget() != ParentPanel(a, a(i))) {
                Discard(w);
            }
            if (w == nullptr) {
                w = Create(a, i, a(i));
            }
            Apply(a, i, a(i), w);
        }
    }
    m_Title->setGeometry(0, 0, Px(f.picTitle.Width), Px(f.picTitle.Height));
    m_Title->setVisible(f.picTitle.Visible);
    m_Main->setGeometry(0, 0, Px(f.picMain.Width), Px(f.picMain.Height));
    m_Main->setVisible(f.picMain.Visible);
    // Left and Top carry the scroll position: the canvas is moved behind picMain, which clips it.
    m_Canvas->setGeometry(Px(f.picBase.Left), Px(f.picBase.Top), Px(f.picBase.Width),
                          Px(f.picBase.Height));
    m_Canvas->setVisible(f.picBase.Visible);
    m_Overlay->setGeometry(m_Canvas->rect());
    // Widgets created in this run lie above their older siblings, so the overlay has to be raised
    // again to keep the hover frame on top.
    m_Overlay->raise();
    const int bar = Px(kDgmScrollBarSize);
    // The bars lie outside picMain, one directly below it and one directly to its right.
    m_ScbH->setGeometry(0, Px(f.picMain.Height), Px(f.picMain.Width), bar);
    m_ScbV->setGeometry(Px(f.picMain.Width), 0, bar, Px(f.picMain.Height));
    SyncScrollBar(m_ScbH, f.scbH);
    SyncScrollBar(m_ScbV, f.scbV);
    m_Title->raise();
    // Lines, pictures and labels are no widgets, so a change to them shows only once the canvas is
    // painted again.
    m_Canvas->update();
    m_Syncing = false;
}

// Repaints the overlay and the panels, where the hover frame and the highlight lines are drawn. No
// widget is created, moved or filled, which keeps this cheap enough for every mouse move.
void DiagramWindow::SyncMarks() {
    m_Overlay->update();
    for (const WidgetArray& wa : m_Widgets) {
        if (wa.array->Kind() == DgmKind::Panel) {
            for (const QPointer<QWidget>& w : wa.widgets) {
                if (w != nullptr) {
                    w->update();
                }
            }
        }
    }
}
