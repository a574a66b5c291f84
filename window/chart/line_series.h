// The chart's line series: its points are kept by OrderedPoints, and the Qt series and the
// two axes only show them. Adding a point stores it and marks the chart for redrawing; the
// drawing happens once, when the event loop next runs, however many points came meanwhile.
// The Qt series gets only the few points per pixel column that can change the picture
// (ReducedPolyline over a MinMaxPyramid), recomputed whenever the plotting area or the view
// changes.
//
// The view is the part of the plane shown. It follows the points (the automatic ranges)
// until the user zooms or pans, and again once the automatic ranges are restored. Qt's
// chart ignores a range change smaller than a millionth of a millionth of the range's
// value, and a span below a millionth of a millionth for none, so a deep view is handed to
// Qt shifted by an origin near its centre and magnified by a power of two; the axis
// labels and every overlay are placed with the same shift.
//
// The points of a solve go into the storage in slices of some milliseconds, between which
// the event loop runs, so a table of millions of points never keeps the window from
// repainting; the chart goes on showing the points it had until the last slice.
//
// Further lines (AddLine) share the axes and the view: each keeps its own points and
// pyramid and is drawn by a Qt series of its own, so points of one line are never joined to
// another's. The automatic ranges span the points of every line, but for the y range
// those next to a pole of their line (AddPoles): a table point a hair from a pole has a
// value that would flatten everything else. Such points stay, are drawn in any view the
// user sets, and are saved. A line is never drawn across one of its poles: the chord
// between the two table points beside it would stand as a solid line next to the
// asymptote, so each stretch between poles is drawn by a Qt series of its own, in the
// line's pen and without a legend entry.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "window/chart/min_max_pyramid.h"
#include "window/chart/ordered_points.h"
#include "window/chart/reduced_polyline.h"

class QCategoryAxis;
class QColor;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QXYSeries;

namespace rootscan {

class LineSeries : public QObject {
  Q_OBJECT

 public:
  // `line`, `axisX` and `axisY` belong to the chart and outlive this object.
  LineSeries(QLineSeries& line, QCategoryAxis& axisX, QCategoryAxis& axisY,
             QObject* parent = nullptr);

  // The add-point operation, on the current line: the point takes its place by the
  // insertion rule, and a redraw is asked for. The label and colour are kept with the
  // point; the line is drawn in its own colour.
  void AddXY(double x, double y, std::string label, std::uint32_t colour);

  // Every point of the current line, in series order; a merge under way ends first.
  const OrderedPoints& Points();
  // Points of every line, added and not yet drawn included.
  std::size_t Count() const;

  // Another line, drawn in `colour` with the legend entry `name`; returns its number (the
  // series' own line is 0). The chart owns its Qt series. Its entry shows once it has
  // points: a solve that faulted at its first point leaves no empty entry.
  int AddLine(const QString& name, const QColor& colour);
  int LineCount() const { return 1 + static_cast<int>(lines_.size()); }
  // The line that AddXY adds to and Points() gives; 0 until another is chosen.
  void SetCurrentLine(int line);
  int CurrentLine() const { return current_; }
  QLineSeries& QtLine(int line) const;
  // Every Qt series that draws the line: QtLine(line), then those of its stretches beyond
  // its poles, left to right.
  std::vector<QLineSeries*> QtPieces(int line) const;
  // Whether the line has its legend entry: the series' own always, another with points.
  bool HasLegendEntry(int line) const;
  // Whether points of the line are drawn.
  bool HasPoints(int line) const;
  const MinMaxPyramid& Pyramid() const { return pyramid_; }

  // Poles of f on the current line's equation, kept with that line until Clear().
  void AddPoles(const std::vector<double>& xs);
  // The poles of every line, ascending.
  std::vector<double> Poles() const;

  // While held, nothing is drawn: a running solve action lets the window repaint without
  // showing its points before it has returned. Release() asks for the one redraw.
  void Hold();
  void Release();
  // True while points are being merged in slices; they are drawn once it ends.
  bool Merging() const;

  // The separators of the axis labels; the labels are rewritten at once.
  void SetLabelSeparators(QChar decimalSeparator, const QString& groupSeparator);
  QChar DecimalSeparator() const { return decimalSeparator_; }

  // Rescales both axes to every stored point (unless the user has set the view) and shows
  // them.
  void Redraw();

  // The part of the plane shown, in the points' coordinates.
  ViewBox View() const { return view_; }
  // True while the view follows the points.
  bool FollowsPoints() const { return automatic_; }
  // Shows `box` (a user's zoom or pan) until the automatic ranges are restored. A box
  // narrower than the doubles can resolve is widened about its centre.
  void ShowView(ViewBox box);
  void RestoreAutomaticRanges();

  // The offset drawn at the end of an axis whose labels are distances from it (deep in a
  // zoom), e.g. "+4,5952967E0"; empty when the labels are the values themselves.
  QString AxisOffset(Qt::Orientation orientation) const;

  // Between the points' coordinates and the values of Qt's chart.
  QPointF ToChartValue(QPointF point) const;
  QPointF FromChartValue(QPointF value) const;

  // Removes every point and every overlay's points, removes the added lines, gives their
  // memory back, and restores the automatic ranges.
  void Clear();

  // Another series drawn over the line (markers, secant lines): attached to the chart's
  // axes, kept out of the legend, and given its points in the points' coordinates, so it
  // follows zoom and pan like the line. The chart owns `series`.
  void AddOverlay(QXYSeries* series);
  void SetOverlayPoints(QXYSeries* series, QList<QPointF> points);

 signals:
  // The view has changed: a zoom, a pan, new points under the automatic ranges, a clear.
  void viewChanged();
  // Clear() has removed everything drawn.
  void cleared();
  // A line's legend entry has come or gone.
  void legendChanged();

 private:
  void ApplyView();
  // Chooses the ticks and labels that fit the plot's size.
  void ApplyLabels();
  void PlaceOffsets();
  void ScheduleRedraw();
  void ScheduleReduce();
  // Merges for a slice of time, then lets the event loop run until the next slice, and
  // shows the points once the last slice has ended.
  void MergeSlice();
  // The work of one slice; true when it ended the last merge under way.
  bool MergeForASlice();
  // Shows what the ended merges added.
  void ShowMerged();
  // Hands the chart the points worth drawing at the current size and view.
  void ShowReduced();
  void PlaceOverlays();
  // Shows the legend entries of the lines that have points, hides the others'.
  void ShowLegendEntries();

  // A line's parts: the series' own, or one added by AddLine.
  // `next` is the pyramid of a merge under way, built alongside it over the merged values
  // and taking the place of `pyramid` when the merge ends.
  // `beyondPoles` draw the stretches after the first pole, as many as were needed.
  struct Line {
    OrderedPoints& points;
    MinMaxPyramid& pyramid;
    MinMaxPyramid& next;
    QLineSeries& qt;
    std::vector<QLineSeries*>& beyondPoles;
  };
  struct AddedLine {
    explicit AddedLine(QLineSeries& line) : qt(line) {}
    OrderedPoints points;
    MinMaxPyramid pyramid;
    MinMaxPyramid next;
    QLineSeries& qt;
    std::vector<QLineSeries*> beyondPoles;
  };
  // Merges up to `points` more of the line's points; true once its merge has ended (or none
  // ran), its pyramid then built.
  static bool MergeLine(const Line& line, std::size_t points);
  std::vector<Line> Lines();
  Line LineAt(int line);
  // Hands `line` its reduced points, cut at the line's poles.
  void ShowPieces(const Line& line, std::span<const double> poles, double columns, double offset);
  // The Qt series that draws stretch `piece` (0: the line's own, before its first pole).
  QLineSeries& PieceSeries(const Line& line, std::size_t piece);

  std::size_t Committed() const;

  OrderedPoints points_;
  MinMaxPyramid pyramid_;
  MinMaxPyramid nextPyramid_;
  QLineSeries& line_;
  std::vector<QLineSeries*> lineBeyondPoles_;
  QCategoryAxis& axisX_;
  QCategoryAxis& axisY_;
  ViewBox view_{0, 1, 0, 1};
  QPointF origin_;       // subtracted from every coordinate handed to Qt,
  QPointF scale_{1, 1};  // which is then multiplied by this
  bool automatic_ = true;
  // The bounds of the points added since the last redraw.
  static constexpr ViewBox kNothingAdded{
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  ViewBox added_ = kNothingAdded;
  ViewBox merging_ = kNothingAdded;            // the bounds of the points the merges under way add
  bool merged_ = false;                        // a merge has ended since the points were last shown
  std::pair<double, double> emptyX_, emptyY_;  // the axes' ranges before any point
  QSizeF labelledFor_;                         // the plot's size the labels were fitted to
  std::array<QGraphicsSimpleTextItem*, 2> offsets_{};  // x, y
  std::map<QXYSeries*, QList<QPointF>> overlays_;
  std::vector<std::unique_ptr<AddedLine>> lines_;
  std::map<int, std::vector<double>> poles_;  // by line, ascending
  int current_ = 0;
  QChar decimalSeparator_ = QLatin1Char(',');
  QString groupSeparator_ = QStringLiteral(" ");
  bool redrawPending_ = false;
  bool reducePending_ = false;
  bool slicePending_ = false;
  bool held_ = false;
};

}  // namespace rootscan
