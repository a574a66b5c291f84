#include "window/chart/chart_layout.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QPen>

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
  // Qt's layout may hand the y axis only the room of "..." and elide every label to it;
  // the labels are chosen to fit (LineSeries), so they are drawn whole.
  axis->setTruncateLabels(false);
  axis->setLinePen(QPen(Qt::black, 1));
  axis->setGridLinePen(QPen(kGridGrey, 1, Qt::DotLine));
  axis->setMinorGridLineVisible(false);
  return axis;
}

// Attached to the chart, the legend's box would span the chart's whole width. Detached, it
// is as wide as its entry, centred under the plotting area, which keeps the room free.
void PlaceLegend(const QChartView& view, QChart& chart) {
  QLegend* legend = chart.legend();
  legend->detachFromChart();
  const QSizeF size = legend->effectiveSizeHint(Qt::PreferredSize);
  const QSizeF area = view.size();
  constexpr qreal kGap = 4;
  legend->setGeometry(QRectF((area.width() - size.width()) / 2,
                             area.height() - size.height() - kGap, size.width(), size.height()));
  QMargins margins = chart.margins();
  margins.setBottom(margins.bottom() + qRound(size.height() + kGap));
  chart.setMargins(margins);
}

}  // namespace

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
