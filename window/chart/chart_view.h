// The chart's view, to explore the chart: the mouse and keys zoom and pan, a label reads
// the value under the pointer, and a context menu saves, copies and clears the chart.
//
// - Left drag towards the lower right: a rubber band, zoomed to on release; towards the
//   upper left: the automatic ranges again. A double click restores them as well.
// - Right drag pans; a right click without movement opens the context menu.
// - The wheel zooms about the point under the pointer, which stays there for any number
//   of notches, also when new labels move the plot's edges between them.
// - With the focus (taken by a click only, never by Tab): arrows pan, + and - zoom, Home
//   restores the automatic ranges, Ctrl+S saves the picture, Ctrl+C copies it; the menu
//   shows these two keys beside its entries.
// - The readout follows every change of the view, also while the pointer rests.
//
// Other code adds its own entries to the context menu with AddMenuAction(), or fills the
// menu as it opens through contextMenuAboutToShow(); overlay series go through the
// LineSeries (AddOverlay).
#pragma once

#include <QChartView>
#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "window/chart/reduced_polyline.h"

class QAction;
class QGraphicsSimpleTextItem;
class QMenu;
class QRubberBand;

namespace rootscan {

class LineSeries;
class TrueCurve;

class ChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);

  // The series whose view the moves change; set once by LayOutChart.
  void SetSeries(LineSeries* series);
  LineSeries* Series() const { return series_; }
  // The grey curve of f beneath the line; null until SetSeries. The owner of the view
  // sets the function it samples.
  TrueCurve* Curve() const { return curve_; }

  // An entry of the context menu after the chart's own; the view takes no ownership.
  void AddMenuAction(QAction* action);
  // The context menu as it would open now, owned by the caller.
  QMenu* MakeContextMenu();

  // Asks for the name of a file to write (empty when the user cancels): a file dialog
  // unless replaced, as tests do.
  std::function<QString(const QString& caption, const QString& filter)> askSaveFileName;
  // Shows why a file could not be written: the error box unless replaced.
  std::function<void(const QString& reason)> showError;

  // The menu's commands.
  void SaveChart();
  void SavePoints();
  void CopyChart();
  void ClearChart();

  // The text of the value readout; empty while the pointer is outside the plot.
  QString ReadoutText() const;
  // Hides the readout until the pointer moves again, so that a picture of the chart shows
  // the chart alone.
  void HideReadout();
  // The f that the readout evaluates: the equation the window holds. Without one the
  // readout stays hidden.
  void SetReadoutFunction(std::function<long double(long double)> f);

 signals:
  // The context menu is about to open: other code may add entries to `menu`.
  void contextMenuAboutToShow(QMenu* menu);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The point of the plane under a position in the view.
  QPointF ValueAt(QPointF position) const;
  void ZoomAbout(QPointF position, double factor);
  // Moves the view so that the point a zoom kept is under its pixel again, once the plot
  // has moved beneath it.
  void KeepZoomAnchor();
  void PanByPixels(QPointF delta);
  void PanByShare(double dx, double dy);
  void RestoreAutomaticRanges();
  void ShowReadout(QPointF position);
  // The readout again where the pointer rests, after the view or the plot moved beneath it.
  void RefreshReadout();
  void OpenContextMenu(QPoint position);
  void ReportFailure(const QString& reason);

  LineSeries* series_ = nullptr;
  std::function<long double(long double)> readoutFunction_;
  TrueCurve* curve_ = nullptr;
  QList<QAction*> extraActions_;
  QRubberBand* band_ = nullptr;
  QGraphicsSimpleTextItem* readout_ = nullptr;
  std::optional<QPointF> pointer_;  // where the pointer rests in the view, while inside
  // The point of the plane a zoom keeps under a pixel, valid while the pointer does not
  // move off that pixel and the view is the one that zoom (or its keeping) set: the next
  // notch there zooms about the same point instead of reading it anew, so rounding and
  // moved edges cannot carry it off.
  struct ZoomAnchor {
    QPoint pixel;
    QPointF value;
    ViewBox view;
    int moves = 0;  // keepings since the zoom, to stop labels that never settle
  };
  std::optional<ZoomAnchor> anchor_;
  QPoint bandStart_;
  QPoint panLast_;
  QPoint rightPressedAt_;
  bool banding_ = false;
  bool panning_ = false;
  bool panMoved_ = false;
};

}  // namespace rootscan
