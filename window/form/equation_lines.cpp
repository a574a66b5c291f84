#include "window/form/equation_lines.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"

namespace rootscan {

namespace {

// Colours that stand apart from the built-in equation's red, from one another, from the
// verdict markers and the axis marks (no green, orange, violet or black, which mean a
// verdict there) and from the grey curve of f, and read on the grey background; after the
// last the list starts again.
const std::array<QColor, 7> kLineColours{{
    QColor(0, 0, 255),      // blue
    QColor(220, 20, 120),   // crimson
    QColor(150, 150, 0),    // olive
    QColor(100, 0, 80),     // plum
    QColor(90, 170, 255),   // sky blue
    QColor(0, 0, 110),      // navy
    QColor(150, 100, 160),  // mauve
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

void EquationLines::Select(const Equation& equation) {
  // The same tree as the built-in f, however typed, keeps the series' own line.
  if (equation == Equation::BuiltIn()) {
    series_.SetCurrentLine(0);
    return;
  }
  // The same tree is the same f however it was spaced or spelled: it draws into one line.
  auto found = std::find_if(lines_.begin(), lines_.end(),
                            [&equation](const auto& line) { return line.first == equation; });
  if (found == lines_.end()) {
    const int line = series_.LineCount();
    series_.AddLine(QString::fromStdString(equation.DisplayText()), ColourOfLine(line));
    lines_.emplace_back(equation, line);
    found = std::prev(lines_.end());
    FitLegend(chart_, series_);
  }
  series_.SetCurrentLine(found->second);
}

}  // namespace rootscan
