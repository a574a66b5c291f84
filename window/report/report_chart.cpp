#include "window/report/report_chart.h"

#include <QBuffer>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QSvgGenerator>
#include <vector>

#include "window/chart/chart_export.h"
#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"

namespace rootscan {

namespace {

// The window's legend always names the built-in line «Функция f(x)»; a report names only
// the lines it shows. While held, the entries of lines without points are hidden, and the
// legend itself when no entry is left.
class EntriesOfDrawnLines {
 public:
  explicit EntriesOfDrawnLines(QChartView& view) : view_(view), legend_(*view.chart()->legend()) {
    const auto* explorable = qobject_cast<const ChartView*>(&view);
    series_ = explorable != nullptr ? explorable->Series() : nullptr;
    if (series_ == nullptr)
      return;
    const LineSeries* series = series_;
    bool anyShown = false;
    for (int line = 0; line < series->LineCount(); ++line) {
      for (QLegendMarker* marker : legend_.markers(&series->QtLine(line))) {
        if (!marker->isVisible())
          continue;
        if (series->HasPoints(line)) {
          anyShown = true;
        } else {
          marker->setVisible(false);
          hidden_.push_back(marker);
        }
      }
    }
    if (!anyShown && legend_.isVisible()) {
      legend_.setVisible(false);
      legendHidden_ = true;
    }
    FitLegend(view_, *series_, LegendEntries::kDrawnLines);
    Relayout();
  }
  ~EntriesOfDrawnLines() {
    if (series_ == nullptr)
      return;
    for (QLegendMarker* marker : hidden_)
      marker->setVisible(true);
    if (legendHidden_)
      legend_.setVisible(true);
    FitLegend(view_, *series_);
    Relayout();
  }
  EntriesOfDrawnLines(const EntriesOfDrawnLines&) = delete;
  EntriesOfDrawnLines& operator=(const EntriesOfDrawnLines&) = delete;

 private:
  // The legend would lay its entries out anew only when the event loop runs: the picture is
  // taken before that.
  void Relayout() {
    if (QGraphicsLayout* layout = legend_.layout())
      layout->activate();
  }

  QChartView& view_;
  QLegend& legend_;
  const LineSeries* series_ = nullptr;
  std::vector<QLegendMarker*> hidden_;
  bool legendHidden_ = false;
};

}  // namespace

ReportChart ChartForReport(QChartView& view) {
  const EntriesOfDrawnLines entries(view);
  ReportChart chart;
  chart.size = view.size();
  QPainter painter(&chart.picture);
  painter.setRenderHint(QPainter::Antialiasing);
  view.render(&painter);
  painter.end();
  chart.title = view.chart()->title();
  return chart;
}

QByteArray ReportChartSvg(const ReportChart& chart) {
  if (chart.size.isEmpty())
    return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(chart.size);
  svg.setViewBox(QRect(QPoint(0, 0), chart.size));
  // At the picture's own resolution it plays back one to one, its fonts at their size.
  svg.setResolution(chart.picture.logicalDpiX());
  svg.setTitle(chart.title);
  QPainter painter(&svg);
  painter.drawPicture(0, 0, chart.picture);
  painter.end();
  return bytes;
}

}  // namespace rootscan
