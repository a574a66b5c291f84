// The chart as the report holds it, taken from the view as it is on screen: a recorded
// picture that the printed report plays back, so that its lines stay lines and its labels
// text in the embedded fonts, and played back as SVG, the picture an ODT keeps. Only the
// recording needs the view: the rest may be done on any thread.
#pragma once

#include <QByteArray>
#include <QPicture>
#include <QSize>
#include <QString>

class QChartView;

namespace rootscan {

struct ReportChart {
  QPicture picture;
  QSize size;  // the view's, in its pixels
  QString title;
};

ReportChart ChartForReport(QChartView& view);
// Empty for a chart without a picture.
QByteArray ReportChartSvg(const ReportChart& chart);

}  // namespace rootscan
