#include "window/form/equation_lines.h"

#include <array>

#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"

namespace rootscan {

namespace {

// Full colours that stand apart from the built-in equation's red, from one another and
// from the markers' colours, and read on the grey background; after the last the list
// starts again.
const std::array<QColor, 8> kLineColours{{
    QColor(0, 0, 255),
    QColor(0, 128, 0),
    QColor(255, 0, 255),
    QColor(0, 128, 128),
    QColor(128, 128, 0),
    QColor(128, 0, 0),
    QColor(0, 0, 128),
    QColor(128, 0, 128),
}};

}  // namespace

EquationLines::EquationLines(ChartView& chart, LineSeries& series, QObject* parent)
    : QObject(parent), chart_(chart), series_(series) {
  connect(&series_, &LineSeries::cleared, this, [this] {
    lines_.clear();
    FitLegend(chart_, series_);
  });
}

QColor EquationLines::ColourOfLine(int line) {
  return kLineColours[static_cast<std::size_t>(line - 1) % kLineColours.size()];
}

void EquationLines::Select(const QString& displayText, bool builtIn) {
  if (builtIn) {
    series_.SetCurrentLine(0);
    return;
  }
  auto found = lines_.find(displayText);
  if (found == lines_.end()) {
    const int line = series_.LineCount();
    series_.AddLine(displayText, ColourOfLine(line));
    found = lines_.emplace(displayText, line).first;
    FitLegend(chart_, series_);
  }
  series_.SetCurrentLine(found->second);
}

}  // namespace rootscan
