// Which chart line each equation draws into. The built-in equation keeps the series' own
// line, red, "Функция f(x)"; every other equation gets a line of its own at its first
// solve, in the next colour of a fixed list and with its text as the legend entry, so the
// points of two equations are never joined. A cleared chart forgets the added lines.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "equation/equation.h"

namespace rootscan {

class ChartView;
class LineSeries;

class EquationLines : public QObject {
  Q_OBJECT

 public:
  // `chart` and its `series` belong to the window, which outlives this object.
  EquationLines(ChartView& chart, LineSeries& series, QObject* parent = nullptr);

  // Makes the line of `equation` the series' current line, adding it first if the
  // equation has none yet; the legend entry is the text it was first solved with.
  void Select(const Equation& equation);

  // The colour of the n-th added line (from 1).
  static QColor ColourOfLine(int line);

 private:
  ChartView& chart_;
  LineSeries& series_;
  std::vector<std::pair<Equation, int>> lines_;  // the equation and its line
};

}  // namespace rootscan
