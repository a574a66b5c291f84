// The chart as the report holds it, taken from the view as it is on screen: a recorded
// picture that the printed report plays back, so that its lines stay lines and its labels
// text in the embedded fonts, and the same view as SVG, the picture an ODT keeps.
#pragma once

#include <QByteArray>
#include <QPicture>
#include <QSize>

class QChartView;

namespace rootscan {

struct ReportChart {
  QPicture picture;
  QByteArray svg;
  QSize size;  // the view's, in its pixels
};

ReportChart ChartForReport(QChartView& view);

}  // namespace rootscan
