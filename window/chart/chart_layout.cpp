#include "window/chart/chart_layout.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <algorithm>

#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"
#include "window/form/window_fonts.h"

namespace rootscan {

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGridGrey(128, 128, 128);

// Axis labels are only drawn at the ticks the series' scaling puts there, so each label
// can be written in the window's own number format.
QCategoryAxis* MakeAxis() {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setLabelsFont(ArialFont(11));
  axis->setLabelsColor(Qt::black);
  axis->setLinePen(QPen(Qt::black, 1));
  axis->setGridLinePen(QPen(kGridGrey, 1, Qt::DotLine));
  axis->setMinorGridLineVisible(false);
  return axis;
}

constexpr qreal kLegendGap = 4;

// Attached to the chart, the legend's box would span the chart's whole width. Detached, it
// is as wide as its entry, centred under the plotting area, which keeps the room free.
void PlaceLegend(QChartView& view, QChart& chart) {
  QLegend* legend = chart.legend();
  legend->detachFromChart();
  const QSizeF size = legend->effectiveSizeHint(Qt::PreferredSize);
  const QSizeF area = view.size();
  legend->setGeometry(QRectF((area.width() - size.width()) / 2,
                             area.height() - size.height() - kLegendGap, size.width(),
                             size.height()));
  QMargins margins = chart.margins();
  margins.setBottom(margins.bottom() + qRound(size.height() + kLegendGap));
  chart.setMargins(margins);
}

}  // namespace

void FitLegend(QChartView& view) {
  QLegend* legend = view.chart()->legend();
  // The entries' row keeps its height; wider than the chart, Qt shortens the labels.
  static_cast<QGraphicsLayoutItem*>(legend)->updateGeometry();  // forgets the old size hint
  const qreal width =
      std::min(legend->effectiveSizeHint(Qt::PreferredSize).width(), view.width() - 2 * kLegendGap);
  const QRectF box = legend->geometry();
  legend->setGeometry(QRectF((view.width() - width) / 2, box.top(), width, box.height()));
}

LineSeries* LayOutChart(QChartView& view, const QColor& background) {
  view.setFrameShape(QFrame::NoFrame);
  // The chart is no tab stop: a click gives it the keys that zoom and pan.
  view.setFocusPolicy(Qt::ClickFocus);
  view.setBackgroundBrush(background);

  QChart* chart = view.chart();
  chart->setTitle(QStringLiteral("TChart"));
  chart->setTitleFont(ArialFont(11));
  chart->setTitleBrush(kBlue);
  chart->setBackgroundBrush(background);
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setPlotAreaBackgroundVisible(false);
  chart->setAnimationOptions(QChart::NoAnimation);

  QLegend* legend = chart->legend();
  legend->setAlignment(Qt::AlignBottom);
  legend->setFont(ArialFont(19));
  legend->setLabelColor(Qt::black);
  legend->setBackgroundVisible(true);
  legend->setBrush(Qt::white);
  legend->setPen(QPen(Qt::black, 1));
  legend->setMarkerShape(QLegend::MarkerShapeRectangle);

  auto* line = new QLineSeries;
  line->setName(QStringLiteral("Функция f(x)"));
  line->setPen(QPen(kRed, 1));
  line->setColor(kRed);
  line->setPointsVisible(false);
  line->setPointLabelsVisible(false);
  chart->addSeries(line);

  QCategoryAxis* axisX = MakeAxis();
  QCategoryAxis* axisY = MakeAxis();
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  line->attachAxis(axisX);
  line->attachAxis(axisY);

  PlaceLegend(view, *chart);
  auto* series = new LineSeries(*line, *axisX, *axisY, &view);
  if (auto* explorable = qobject_cast<ChartView*>(&view))
    explorable->SetSeries(series);
  return series;
}

}  // namespace rootscan
