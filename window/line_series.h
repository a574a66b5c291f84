// The chart's line series: its points are kept by OrderedPoints, and the Qt series and the
// two axes only show them. Adding a point stores it and marks the chart for redrawing; the
// drawing happens once, when the event loop next runs, however many points came meanwhile.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

#include "window/ordered_points.h"

class QCategoryAxis;
class QLineSeries;

namespace rootscan {

class LineSeries : public QObject {
  Q_OBJECT

 public:
  // `line`, `axisX` and `axisY` belong to the chart and outlive this object.
  LineSeries(QLineSeries& line, QCategoryAxis& axisX, QCategoryAxis& axisY,
             QObject* parent = nullptr);

  // The add-point operation: places the point by the insertion rule, asks for a redraw and
  // returns the point's position. The label and colour are kept with the point; the line
  // is drawn in the series' own colour.
  std::size_t AddXY(double x, double y, std::string label, std::uint32_t colour);

  const OrderedPoints& Points() const { return points_; }

  // The separators of the axis labels; the labels are rewritten at once.
  void SetLabelSeparators(QChar decimalSeparator, const QString& groupSeparator);

  // Hands every stored point to the chart and rescales both axes to them.
  void Redraw();

 private:
  void ScaleAxes();

  OrderedPoints points_;
  QLineSeries& line_;
  QCategoryAxis& axisX_;
  QCategoryAxis& axisY_;
  QChar decimalSeparator_ = QLatin1Char(',');
  QString groupSeparator_ = QStringLiteral(" ");
  bool redrawPending_ = false;
};

}  // namespace rootscan
