#pragma once
#include <QAbstractScrollArea>
#include <QFont>
#include <vector>

#include "platform/qt/FitText.h"
#include "ui/common/FlexGridModel.h"

// The list grid on screen: paints its FlexGridModel (cells, header, pictures, and the
// selection only while the model's HighLight asks for it), keeps the widget's place and size
// on the model's twips geometry, shows the scroll bars the model shows, and hands mouse, key
// and scroll-bar input to the model's User... calls, which raise the grid's events. A text
// wider than its cell is drawn condensed or cut as gfn_FitText fits it; a cut text shows
// whole as the cell's tooltip. Code works on Model().
class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit FlexGrid(QWidget* parent = nullptr, int32_t rows = 2, int32_t cols = 2);

    FlexGridModel& Model() { return m_Model; }
    const FlexGridModel& Model() const { return m_Model; }

    // A grid that only shows results (the control disabled): it takes no focus and no
    // mouse or key input, so it raises no events, yet it is drawn at full contrast, not in
    // the greyed colours of a disabled widget, and its scroll bars and tooltips still let
    // a user read all of it.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_ReadOnly; }

    // The cell's text and font as the cell draws them: whole when it fits, condensed when
    // that makes it fit, else its start up to "…" (the whole text is then the cell's tooltip).
    typFitText FittedText(int32_t row, int32_t col);
    QString ShownText(int32_t row, int32_t col);
    // The font the cell draws its text in, so that a form can measure its texts.
    const QFont& CellQFont(int32_t row, int32_t col) { return CellFont(m_Model.FontAt(row, col)); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

  private:
    void ApplyGeometry();
    void SyncScrollBar();
    const QFont& CellFont(const FlexGridModel::typFont& font);
    void PaintCell(QPainter& painter, const QRect& rect, int32_t row, int32_t col);
    int PaintRow(QPainter& painter, int32_t row, int y, bool firstShown);
    // The cell's whole text when it does not fit the cell, else an empty text.
    QString CutText(int32_t row, int32_t col);
    // The pixels across the cell, with the cells merged into it on its right.
    int CellWidth(int32_t row, int32_t col) const;

    FlexGridModel m_Model;
    std::vector<std::pair<FlexGridModel::typFont, QFont>> m_Fonts;
    bool m_Syncing = false;
    bool m_HiddenByModel = false;
    bool m_ReadOnly = false;
};
