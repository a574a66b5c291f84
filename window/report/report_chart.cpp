#include "window/report/report_chart.h"

#include <QChartView>
#include <QPainter>

#include "window/chart/chart_export.h"

namespace rootscan {

ReportChart ChartForReport(QChartView& view) {
  ReportChart chart;
  chart.size = view.size();
  QPainter painter(&chart.picture);
  painter.setRenderHint(QPainter::Antialiasing);
  view.render(&painter);
  painter.end();
  chart.svg = ChartSvg(view);
  return chart;
}

}  // namespace rootscan
