// The chart's line series: its points are kept by OrderedPoints, and the Qt series and the
// two axes only show them. Adding a point stores it and marks the chart for redrawing; the
// drawing happens once, when the event loop next runs, however many points came meanwhile.
// The Qt series gets only the few points per pixel column that can change the picture
// (ReducedPolyline), recomputed whenever the plotting area or the axes' range changes, while
// the axes span all points.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "window/chart/ordered_points.h"

class QCategoryAxis;
class QLineSeries;

namespace rootscan {

class LineSeries : public QObject {
  Q_OBJECT

 public:
  // `line`, `axisX` and `axisY` belong to the chart and outlive this object.
  LineSeries(QLineSeries& line, QCategoryAxis& axisX, QCategoryAxis& axisY,
             QObject* parent = nullptr);

  // The add-point operation: the point takes its place by the insertion rule, and a redraw
  // is asked for. The label and colour are kept with the point; the line is drawn in the
  // series' own colour.
  void AddXY(double x, double y, std::string label, std::uint32_t colour);

  // Every point, in series order.
  const OrderedPoints& Points();
  // Points added and not yet drawn included.
  std::size_t Count() const { return points_.Count(); }

  // While held, nothing is drawn: a running solve action lets the window repaint without
  // showing its points before it has returned. Release() asks for the one redraw.
  void Hold();
  void Release();

  // The separators of the axis labels; the labels are rewritten at once.
  void SetLabelSeparators(QChar decimalSeparator, const QString& groupSeparator);

  // Rescales both axes to every stored point and shows them.
  void Redraw();

 private:
  void ScaleAxes();
  void ScheduleRedraw();
  // Hands the chart the points worth drawing at the current size and axis range.
  void ShowReduced();

  OrderedPoints points_;
  QLineSeries& line_;
  QCategoryAxis& axisX_;
  QCategoryAxis& axisY_;
  QChar decimalSeparator_ = QLatin1Char(',');
  QString groupSeparator_ = QStringLiteral(" ");
  bool redrawPending_ = false;
  bool reducePending_ = false;
  bool held_ = false;
};

}  // namespace rootscan
