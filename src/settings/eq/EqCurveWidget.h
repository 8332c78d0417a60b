#pragma once
// The response curve picture of the EQ dialog: a black picture that keeps the grid and the
// points of the last plot and paints them scaled to its size.
#include <QWidget>
#include <vector>

#include "settings/eq/EqCurve.h"

class EqCurveWidget : public QWidget, public IEqCurvePlot {
    Q_OBJECT
  public:
    explicit EqCurveWidget(QWidget* parent = nullptr);
    void Plot(const std::vector<typEqPoint>& points) override;
    int Plots() const { return m_Plots; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<typEqPoint> m_Points;
    int m_Plots = 0;
};
