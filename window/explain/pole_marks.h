// The poles of f on the chart, as a plotting tool shows an asymptote: a dashed vertical line
// across the view at each pole the explanation has proven (the built-in f's at 0, a typed
// f's where its value is unbounded or undefined), and a mark on the x axis like a certified
// root's. A pole belongs to the chart line of the equation that was solved and stays with
// it until the chart is cleared; that line's automatic y range leaves out the table points
// beside it, so one value next to the pole no longer flattens the rest.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "solver/solve_explanation.h"

class QLineSeries;
class QScatterSeries;

namespace rootscan {

class LineSeries;

// The poles in the part of [A, B] the explanation covers, ascending: those the equation
// knows (the built-in f's at 0), and the middle of each place where the certification
// proved f unbounded.
std::vector<Extended> ProvenPoles(const SolveExplanation& explanation);

// "полюс при x = 1,0000000" for a record across a pole; empty for any other.
QString PoleOfRecordText(const SolveExplanation& explanation, std::size_t record, char separator);

class PoleMarks : public QObject {
  Q_OBJECT

 public:
  explicit PoleMarks(LineSeries& line, QObject* parent = nullptr);

  // Adds the poles of `explanation` to the line that was solved (the series' current one).
  void Show(const SolveExplanation& explanation);

  // For the tests: the marks on the x axis, null before the first Show.
  QScatterSeries* AxisMarks() const { return marks_; }

 private:
  void CreateSeries();
  // The lines and marks of the poles in the view, wherever zoom and pan put its edges.
  void Place();

  LineSeries& line_;
  QScatterSeries* marks_ = nullptr;
  std::vector<QLineSeries*> dashes_;  // one per pole in the view, as many as were needed
};

}  // namespace rootscan
