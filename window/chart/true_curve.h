// The true f beneath the red line. The red line joins the table's points with chords, so
// zoomed in between them it strays from f, and a root or a marker on f seems to sit off
// it. This thin grey curve samples f itself a few times per pixel column over the visible
// range, anew at every change of the view or of the plot's size, so f is seen as it is at
// any zoom. Where f faults (or leaves the double range) the curve has a gap.
//
// It is a plain drawing under the chart's series, not a series: it has no legend entry,
// and never enters the points, their CSV or the point budget. It is drawn only while the
// line has points, and only once a function is set.
#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <functional>

#include "solver/solver.h"

class QChart;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QPainterPath;

namespace rootscan {

class LineSeries;

inline const QColor kTrueCurveColour(160, 160, 160);

class TrueCurve : public QObject {
  Q_OBJECT

 public:
  // f as the solver evaluates it; a fault is thrown.
  using Function = std::function<Extended(Extended)>;

  // `series` and `chart` outlive the curve.
  TrueCurve(LineSeries& series, QChart& chart, QObject* parent = nullptr);

  void SetFunction(Function function);
  void SetShown(bool shown);
  bool Shown() const { return shown_; }

  // Samples f over the view at the plot's size and redraws.
  void Resample();

 private:
  LineSeries& series_;
  QChart& chart_;
  QGraphicsRectItem* plot_;
  QGraphicsPathItem* path_;
  Function function_;
  bool shown_ = true;
};

// f sampled `perColumn` times per pixel column of `plot` over the x range of `view`, as
// a path in the plot's pixels: a gap where f faults, and values far outside the plot held
// a plot's height beyond it, so the path stays drawable while its visible part is right.
QPainterPath SampledCurve(const TrueCurve::Function& function, double xMin, double xMax,
                          double yMin, double yMax, const QRectF& plot, int perColumn);

}  // namespace rootscan
