#pragma once
// frmMainChild on the screen: draws the model of DgmForm.h at twips / 15.
//
// Widgets: the viewport picMain holds the canvas picBase, which our two QScrollBars move with
// the model's arithmetic (1 unit = 10 twips). Panels are frames on the canvas with their
// command buttons (real QPushButtons) inside; name boxes are the framework's text boxes,
// whose typed, pasted and composed text passes the name filter, showing a long name's start
// and "…" while not edited (DgmNameBox.h). Lines, pictures and labels are
// painted by the canvas under the windowed controls; panel border lines by their panel under its
// buttons; the red hover frame by a transparent layer above everything. Sync() makes the widgets
// match the model after any change; SyncMarks() only repaints the lines and the frame.
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <memory>
#include <vector>

#include "diagram/DgmForm.h"
#include "diagram/view/DgmPictures.h"

class DgmCanvas;
class DgmOverlay;
class VbTextBox;

class DiagramWindow : public QWidget {
    Q_OBJECT
  public:
    explicit DiagramWindow(QWidget* parent = nullptr);
    ~DiagramWindow() override;

    void Sync();
    void SyncMarks();

    // The widget that stands for element index of a windowed array (panel, button, name box);
    // nullptr when there is none.
    QWidget* WidgetOf(const DgmArray& array, int16_t index) const;
    // Pixel rectangle of a painted element on the canvas.
    static QRect PixelRect(const DgmCtl& ctl);
    QWidget* Canvas() const;
    QWidget* Viewport() const { return m_Main; }
    QWidget* Title() const { return m_Title; }
    QScrollBar* ScrollH() const { return m_ScbH; }
    QScrollBar* ScrollV() const { return m_ScbV; }
    const DgmPictures& Pictures() const { return m_Pictures; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    // The wheel over the canvas and what stands on it: vertical, or horizontal with Shift or
    // a horizontal wheel (DgmWindow.h).
    void wheelEvent(QWheelEvent* e) override;

  private:
    struct WidgetArray {
        DgmArray* array;
        std::vector<QPointer<QWidget>> widgets;
    };
    QWidget* Create(const DgmArray& array, int16_t index, const DgmCtl& ctl);
    QWidget* CreateNameBox(const DgmArray& array, int16_t index);
    // The keys of a name box: Enter hands the focus to the canvas; typed characters pass the
    // name filter.
    void sb_CtrlTxtKeyDown(int16_t keyCode);
    static void sb_CtrlTxtKeyPress(VbTextBox& box, int32_t& keyAscii);
    void Apply(const DgmArray& array, int16_t index, const DgmCtl& ctl, QWidget* w);
    void SyncScrollBar(QScrollBar* qbar, const DgmScrollBar& bar);
    QWidget* ParentPanel(const DgmArray& array, const DgmCtl& ctl) const;

    DgmPictures m_Pictures;
    QWidget* m_Main;
    QWidget* m_Title;
    DgmCanvas* m_Canvas;
    DgmOverlay* m_Overlay;
    QScrollBar* m_ScbH;
    QScrollBar* m_ScbV;
    std::vector<WidgetArray> m_Widgets;
    bool m_Syncing = false;
    // What the wheel turned short of a whole notch (fine-grained wheels and touch pads).
    QPoint m_WheelRest;
};

// The font of a diagram text at a point size, in pixels as the 15-twips-per-pixel screen has
// them.
QFont gfn_DgmFont(float fontSize, bool bold, bool underline);
