#include "window/chart/chart_layout.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QStringList>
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
  // Qt's layout may hand the y axis only the room of "..." and elide every label to it;
  // the labels are chosen to fit (LineSeries), so they are drawn whole.
  axis->setTruncateLabels(false);
  axis->setLinePen(QPen(Qt::black, 1));
  axis->setGridLinePen(QPen(kGridGrey, 1, Qt::DotLine));
  axis->setMinorGridLineVisible(false);
  return axis;
}

constexpr qreal kLegendGap = 4;
constexpr int kLegendPixelHeight = 19;
// Between two entries of the legend's row, beside each entry's own margins, with some
// to spare.
constexpr qreal kLegendEntrySpacing = 16;
// Where the legend keeps what an entry takes besides its label's text.
constexpr char kEntryOverhead[] = "rootscanEntryOverhead";

qreal LabelWidth(const QString& label) {
  return QFontMetricsF(ArialFont(kLegendPixelHeight)).horizontalAdvance(label);
}

qreal SideMargins(QLegend& legend) {
  qreal left = 0, top = 0, right = 0, bottom = 0;
  legend.layout()->getContentsMargins(&left, &top, &right, &bottom);
  return left + right;
}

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
  // A detached legend does not measure entries added later; the one entry there now tells
  // what an entry takes besides its text.
  const QList<QLegendMarker*> markers = legend->markers();
  if (!markers.isEmpty()) {
    legend->setProperty(kEntryOverhead,
                        size.width() - SideMargins(*legend) - LabelWidth(markers.front()->label()));
  }
}

// The width of the legend's row with `labels`.
qreal RowWidth(QLegend& legend, const QStringList& labels) {
  const qreal overhead = legend.property(kEntryOverhead).toReal();
  qreal width = SideMargins(legend);
  for (const QString& label : labels)
    width += overhead + LabelWidth(label);
  return width +
         kLegendEntrySpacing * static_cast<qreal>(std::max<qsizetype>(labels.size() - 1, 0));
}

}  // namespace

void FitLegend(QChartView& view, const LineSeries& series, LegendEntries which) {
  QLegend* legend = view.chart()->legend();
  const QRectF box = legend->geometry();
  // The lines' entries; the overlays have none to show. (A marker's own visibility cannot
  // tell: the legend hides the entries that do not fit its box.)
  QList<QLegendMarker*> entries;
  QStringList labels;
  for (int line = 0; line < series.LineCount(); ++line) {
    if (which == LegendEntries::kDrawnLines ? !series.HasPoints(line)
                                            : !series.HasLegendEntry(line))
      continue;
    for (QLegendMarker* marker : legend->markers(&series.QtLine(line))) {
      entries.append(marker);
      labels.append(marker->series()->name());
    }
  }
  const qreal room = view.width() - 2 * kLegendGap;
  // Too wide for one row: the first entry (the series' own) stays whole, and the others
  // share the rest of the room, each label shortened to its share.
  if (RowWidth(*legend, labels) > room && labels.size() > 1) {
    const qreal share = (room - RowWidth(*legend, QStringList(labels.size(), QString())) -
                         LabelWidth(labels.front())) /
                        static_cast<qreal>(labels.size() - 1);
    const QFontMetricsF metrics(ArialFont(kLegendPixelHeight));
    for (qsizetype n = 1; n < labels.size(); ++n)
      labels[n] = metrics.elidedText(labels[n], Qt::ElideRight, std::max<qreal>(share, 0));
  }
  // Entries made for a new line take the legend's font in points, which is not the
  // layout's pixel height on every screen: each is given the layout's font.
  for (qsizetype n = 0; n < entries.size(); ++n) {
    entries[n]->setFont(ArialFont(kLegendPixelHeight));
    entries[n]->setLabel(labels[n]);
  }
  // Qt lays a detached legend's entries out by sizes it measured earlier, which may be
  // larger than the text needs now: with more than the one entry the box takes the whole
  // room, so that no entry is pushed out of it.
  const qreal width = labels.size() > 1 ? room : std::min(RowWidth(*legend, labels), room);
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
  legend->setFont(ArialFont(kLegendPixelHeight));
  legend->setLabelColor(Qt::black);
  legend->setBackgroundVisible(true);
  legend->setBrush(Qt::white);
  legend->setPen(QPen(Qt::black, 1));
  legend->setMarkerShape(QLegend::MarkerShapeRectangle);

  auto* line = new QLineSeries;
  line->setName(QCoreApplication::translate("ChartView", "Функция f(x)"));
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
  QObject::connect(series, &LineSeries::legendChanged, &view,
                   [&view, series] { FitLegend(view, *series); });
  if (auto* explorable = qobject_cast<ChartView*>(&view))
    explorable->SetSeries(series);
  return series;
}

}  // namespace rootscan
