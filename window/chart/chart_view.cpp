/*
 * Turns mouse, wheel and key input into new view boxes for the LineSeries, and keeps a value
 * readout, a rubber band and a context menu over the chart. Zooms, pans and band drags work out a
 * box and end in LineSeries::ShowView(); the way back is RestoreAutomaticRanges(). The series and
 * the chart answer with viewChanged and plotAreaChanged, on which the zoom's anchor is corrected
 * and the readout drawn again. SetSeries() has to come first: without a series the moves do
 * nothing and no readout exists.
 */
#include "window/chart/chart_view.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "window/chart/chart_export.h"
#include "window/chart/line_series.h"
#include "window/chart/save_file_dialog.h"
#include "window/chart/true_curve.h"
#include "window/chart/value_readout.h"
#include "window/chart/view_moves.h"

namespace rootscan {

namespace {

constexpr int kDragThreshold = 3;    // pixels a press may move and still be a click
constexpr double kZoomStep = 0.8;    // one wheel notch or one + key
constexpr double kPanStep = 0.1;     // share of the view one arrow key moves it
constexpr qreal kReadoutMargin = 4;  // pixels between the readout and the plot's corner
// Moves of the view that keep a zoom's point in place, at most, before the next zoom: new
// labels move the plot's edges once or twice, and never for long unless they alternate.
constexpr int kMostAnchorMoves = 4;

// Manhattan length adds both directions, so 2 pixels right and 1 down already make 3 and count as
// a drag.
bool Moved(QPoint from, QPoint to) {
  return (to - from).manhattanLength() >= kDragThreshold;
}

}  // namespace

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
  setFocusPolicy(Qt::ClickFocus);
  // Without tracking, move events come only while a button is held, and the readout would not
  // follow the bare pointer.
  setMouseTracking(true);
  // Every right button event comes here, so a click opens the menu and a drag pans.
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Qt's own band would zoom the axes directly, past the view that the LineSeries holds.
  setRubberBand(QChartView::NoRubberBand);
  band_ = new QRubberBand(QRubberBand::Rectangle, this);
  band_->hide();
  askSaveFileName = [this](const QString& caption, const QString& filter) {
    return AskSaveFileName(this, caption, filter);
  };
  showError = [this](const QString& reason) {
    QMessageBox::critical(this, QApplication::applicationDisplayName(), reason);
  };
}

void ChartView::SetSeries(LineSeries* series) {
  series_ = series;
  // A child of the chart, so its position is in the same coordinates as plotArea().
  readout_ = new QGraphicsSimpleTextItem(chart());
  readout_->setZValue(100);
  readout_->hide();
  // A zoom, a pan or new labels that resize the plot move the plane under a resting
  // pointer: the readout follows at once.
  connect(series_, &LineSeries::viewChanged, this, &ChartView::RefreshReadout);
  // Labels of another width after a zoom move the plot's edges, and with them the point
  // under the pointer: the view follows, before the readout reads it.
  connect(chart(), &QChart::plotAreaChanged, this, &ChartView::KeepZoomAnchor);
  // Qt runs the slots of a signal in the order they were connected, so this line must stay below
  // the one for KeepZoomAnchor().
  connect(chart(), &QChart::plotAreaChanged, this, &ChartView::RefreshReadout);
  curve_ = new TrueCurve(*series_, *chart(), this);
}

void ChartView::AddMenuAction(QAction* action) {
  extraActions_.append(action);
}

QMenu* ChartView::MakeContextMenu() {
  auto* menu = new QMenu(this);
  // The menu deletes itself when it closes, which lets OpenContextMenu() drop the pointer; one
  // that is never shown stays until its caller or the view deletes it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The keys work on the chart itself (keyPressEvent); the menu only shows them.
  QAction* save = menu->addAction(QCoreApplication::translate("ChartView", "Сохранить график…"),
                                  this, &ChartView::SaveChart);
  save->setShortcut(QKeySequence::Save);
  menu->addAction(QCoreApplication::translate("ChartView", "Сохранить точки…"), this,
                  &ChartView::SavePoints);
  QAction* copy = menu->addAction(QCoreApplication::translate("ChartView", "Копировать график"),
                                  this, &ChartView::CopyChart);
  copy->setShortcut(QKeySequence::Copy);
  for (QAction* action : {save, copy}) {
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
  }
  if (curve_ != nullptr) {
    menu->addSeparator();
    QAction* curve = menu->addAction(QCoreApplication::translate("ChartView", "Кривая f(x)"));
    curve->setCheckable(true);
    // Set before the connection, so that showing the present state does not call SetShown().
    curve->setChecked(curve_->Shown());
    connect(curve, &QAction::toggled, curve_, &TrueCurve::SetShown);
  }
  menu->addSeparator();
  menu->addAction(QCoreApplication::translate("ChartView", "Очистить график"), this,
                  &ChartView::ClearChart);
  if (!extraActions_.isEmpty()) {
    menu->addSeparator();
    // The menu lists these actions without owning them, so they outlast it and serve the next
    // menu.
    menu->addActions(extraActions_);
  }
  emit contextMenuAboutToShow(menu);
  return menu;
}

void ChartView::OpenContextMenu(QPoint position) {
  HideReadout();
  MakeContextMenu()->popup(mapToGlobal(position));
}

// Goes from view pixel to scene, to chart, to axis value, and last to the plane, because the axes
// of a narrow view hold shifted and magnified numbers. For a view from 1000 to 1000.0001 the
// origin is 1000.00005 and the scale 2^14 = 16384, so an axis value of 0.4096 stands for
// 1000.00005 + 0.000025 = 1000.000075. The position is rounded to a whole pixel first.
QPointF ChartView::ValueAt(QPointF position) const {
  const QPointF scene = mapToScene(position.toPoint());
  const QPointF value = chart()->mapToValue(chart()->mapFromScene(scene));
  return series_ != nullptr ? series_->FromChartValue(value) : value;
}

void ChartView::ZoomAbout(QPointF position, double factor) {
  // ShowView() ends the automatic ranges even without points, and the first points to arrive would
  // then not be fitted.
  if (series_ == nullptr || series_->Count() == 0)
    return;
  const QPoint pixel = position.toPoint();
  // The view is compared as well as the pixel: after a pan or a band zoom the same pixel lies over
  // another point, which must be read anew.
  const bool sameAnchor = anchor_ && anchor_->pixel == pixel && anchor_->view == series_->View();
  const QPointF at = sameAnchor ? anchor_->value : ValueAt(position);
  series_->ShowView(ZoomedAbout(series_->View(), at.x(), at.y(), factor));
  // The view is read back, not taken from the box asked for, since ShowView() may widen that box
  // or refuse it; the exact comparison at the next notch depends on this.
  anchor_ = ZoomAnchor{pixel, at, series_->View()};
  // At the narrowest view the series widens the box about its centre.
  KeepZoomAnchor();
}

void ChartView::KeepZoomAnchor() {
  if (!anchor_ || series_ == nullptr || anchor_->moves >= kMostAnchorMoves)
    return;
  if (anchor_->view != series_->View()) {
    anchor_.reset();  // another move has taken the view
    return;
  }
  const QRectF area = chart()->plotArea();
  if (area.width() <= 0 || area.height() <= 0)
    return;
  const ViewBox view = series_->View();
  const QPointF under = ValueAt(anchor_->pixel);
  // How far the plane slid under the pixel. If the anchor is x = 5 and the pixel now reads 4.8, dx
  // is 0.2 and a view of 0 to 10 becomes 0.2 to 10.2. On a plot 500 pixels wide that view has 0.02
  // per pixel, so a dx up to 0.01 is left alone.
  const double dx = anchor_->value.x() - under.x();
  const double dy = anchor_->value.y() - under.y();
  // Within half a pixel the point is where it was.
  if (std::abs(dx) * area.width() <= (view.xMax - view.xMin) / 2 &&
      std::abs(dy) * area.height() <= (view.yMax - view.yMin) / 2)
    return;
  ++anchor_->moves;
  series_->ShowView(MovedBy(view, dx, dy));
  anchor_->view = series_->View();
}

// Turns pixels into shares of the plot: 40 pixels to the right on a plot 400 wide give dx = -0.1,
// so the view moves left and the plane right. The sign of y is the other way round because pixels
// count downwards and values upwards.
void ChartView::PanByPixels(QPointF delta) {
  const QRectF area = chart()->plotArea();
  if (area.width() <= 0 || area.height() <= 0)
    return;
  // Dragging the plane: the point under the pointer moves with it.
  PanByShare(-delta.x() / area.width(), delta.y() / area.height());
}

void ChartView::PanByShare(double dx, double dy) {
  if (series_ == nullptr || series_->Count() == 0)
    return;
  series_->ShowView(Panned(series_->View(), dx, dy));
}

void ChartView::RestoreAutomaticRanges() {
  if (series_ != nullptr)
    series_->RestoreAutomaticRanges();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
    bandStart_ = event->position().toPoint();
    banding_ = true;
    band_->setGeometry(QRect(bandStart_, QSize()));
    event->accept();
    return;
  }
  if (event->button() == Qt::RightButton) {
    setFocus(Qt::MouseFocusReason);
    // The first stays put to tell a click from a drag; the second advances with each pan step.
    rightPressedAt_ = panLast_ = event->position().toPoint();
    panning_ = true;
    panMoved_ = false;
    event->accept();
    return;
  }
  QChartView::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (anchor_ && anchor_->pixel != at)
    anchor_.reset();  // the zoom's point is no longer the one the pointer shows
  if (banding_) {
    band_->setGeometry(QRect(bandStart_, at).normalized());
    // The band hides again if the pointer comes back to within the threshold of the press.
    band_->setVisible(Moved(bandStart_, at));
  }
  if (panning_) {
    // Once a drag, the press stays one, so returning to the start does not open the menu. panLast_
    // still holds the press until then, so the first step also makes up the pixels below the
    // threshold.
    panMoved_ = panMoved_ || Moved(rightPressedAt_, at);
    if (panMoved_) {
      PanByPixels(at - panLast_);
      panLast_ = at;
    }
  }
  // Comes after the pan, so that the new position is read in the moved view.
  ShowReadout(event->position());
  event->accept();
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::LeftButton && banding_) {
    banding_ = false;
    band_->hide();
    const QPoint drag = at - bandStart_;
    // Both directions must reach the threshold: a band 200 wide and 2 high does nothing, nor does
    // a drag to the upper right or lower left.
    if (drag.x() >= kDragThreshold && drag.y() >= kDragThreshold && series_ != nullptr &&
        series_->Count() > 0) {
      const QPointF topLeft = ValueAt(bandStart_);
      const QPointF bottomRight = ValueAt(at);
      // The upper corner has the greater y, so corners (2, 9) and (6, 1) give x from 2 to 6 and y
      // from 1 to 9.
      series_->ShowView({topLeft.x(), bottomRight.x(), bottomRight.y(), topLeft.y()});
    } else if (drag.x() <= -kDragThreshold && drag.y() <= -kDragThreshold) {
      RestoreAutomaticRanges();
    }
    event->accept();
    return;
  }
  if (event->button() == Qt::RightButton && panning_) {
    panning_ = false;
    if (!panMoved_)
      OpenContextMenu(at);
    event->accept();
    return;
  }
  QChartView::mouseReleaseEvent(event);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    RestoreAutomaticRanges();
    event->accept();
    return;
  }
  QChartView::mouseDoubleClickEvent(event);
}

void ChartView::wheelEvent(QWheelEvent* event) {
  // Qt reports 120 for a usual notch and less for finer wheels. Two notches give 0.8 * 0.8 = 0.64,
  // half a notch about 0.89 and one notch back 1.25, so equal turns both ways cancel out.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches != 0)
    ZoomAbout(event->position(), std::pow(kZoomStep, notches));
  ShowReadout(event->position());
  event->accept();
}

void ChartView::keyPressEvent(QKeyEvent* event) {
  const QPointF centre = chart()->plotArea().center();
  if (event->matches(QKeySequence::Save)) {
    SaveChart();
  } else if (event->matches(QKeySequence::Copy)) {
    CopyChart();
  } else {
    switch (event->key()) {
      case Qt::Key_Left:
        PanByShare(-kPanStep, 0);
        break;
      case Qt::Key_Right:
        PanByShare(kPanStep, 0);
        break;
      case Qt::Key_Up:
        PanByShare(0, kPanStep);
        break;
      case Qt::Key_Down:
        PanByShare(0, -kPanStep);
        break;
      case Qt::Key_Plus:
      // On many keyboards + shares its key with =, so this zooms without Shift.
      case Qt::Key_Equal:
        ZoomAbout(mapFromScene(chart()->mapToScene(centre)), kZoomStep);
        break;
      case Qt::Key_Minus:
        ZoomAbout(mapFromScene(chart()->mapToScene(centre)), 1 / kZoomStep);
        break;
      case Qt::Key_Home:
        RestoreAutomaticRanges();
        break;
      case Qt::Key_Menu:
        OpenContextMenu(mapFromScene(chart()->mapToScene(centre)));
        break;
      default:
        // Returns without the accept() below, which leaves it to the base class whether the key
        // travels on to the parent.
        QChartView::keyPressEvent(event);
        return;
    }
  }
  event->accept();
}

void ChartView::leaveEvent(QEvent* event) {
  // Forgotten so that a later change of the view cannot bring the readout back with the pointer
  // gone.
  pointer_.reset();
  anchor_.reset();
  HideReadout();
  QChartView::leaveEvent(event);
}

void ChartView::ShowReadout(QPointF position) {
  // Kept even when nothing can be shown: once points arrive or the plot moves under a resting
  // pointer, RefreshReadout() starts from here.
  pointer_ = position;
  if (readout_ == nullptr || series_ == nullptr)
    return;
  const QPointF inChart = chart()->mapFromScene(mapToScene(position.toPoint()));
  const QRectF area = chart()->plotArea();
  // A chart not told its f has no value to show.
  if (!area.contains(inChart) || series_->Count() == 0 || !readoutFunction_) {
    HideReadout();
    return;
  }
  // Only the pointer's x counts: the text is f at that x, not the y under the pointer or a nearby
  // point.
  readout_->setText(
      ValueReadoutText(ValueAt(position).x(), series_->DecimalSeparator(), readoutFunction_));
  readout_->setPos(area.left() + kReadoutMargin, area.top() + kReadoutMargin);
  readout_->show();
}

void ChartView::RefreshReadout() {
  if (pointer_)
    ShowReadout(*pointer_);
}

// Leaves pointer_ as it is, so the next move of the pointer, the view or the plot may show the
// readout again.
void ChartView::HideReadout() {
  if (readout_ == nullptr)
    return;
  readout_->hide();
  readout_->setText(QString());
}

// Does not redraw: a readout already on show keeps its text until the next move or refresh.
void ChartView::SetReadoutFunction(std::function<long double(long double)> f) {
  readoutFunction_ = std::move(f);
}

QString ChartView::ReadoutText() const {
  return readout_ != nullptr && readout_->isVisible() ? readout_->text() : QString();
}

// An empty reason means success, so callers can pass on a result untested.
void ChartView::ReportFailure(const QString& reason) {
  if (!reason.isEmpty() && showError)
    showError(reason);
}

void ChartView::SaveChart() {
  const QString filter = QCoreApplication::translate("ChartView", "Рисунок (*.png *.svg)");
  QString path =
      askSaveFileName(QCoreApplication::translate("ChartView", "Сохранить график"), filter);
  if (path.isEmpty())
    return;
  // A bare name gets ".png", as the save dialog gives it.
  path = WithDefaultSuffix(path, DefaultSuffix(filter));
  // Hidden only after the dialog has closed, since a change of the view while it was open could
  // have shown the readout again.
  HideReadout();
  ReportFailure(SaveChartPicture(*this, path));
}

void ChartView::SavePoints() {
  if (series_ == nullptr)
    return;
  const QString filter = QCoreApplication::translate("ChartView", "Таблица CSV (*.csv)");
  QString path =
      askSaveFileName(QCoreApplication::translate("ChartView", "Сохранить точки"), filter);
  if (path.isEmpty())
    return;
  path = WithDefaultSuffix(path, DefaultSuffix(filter));
  // Points() first merges what is still waiting in the current line, so the newest points are
  // included; other lines are not. Only the x range of the view is passed on, not its y range.
  const OrderedPoints& points = series_->Points();
  const ViewBox view = series_->View();
  ReportFailure(SavePointsCsv(points.Xs(), points.Ys(), view.xMin, view.xMax, path));
}

void ChartView::CopyChart() {
  HideReadout();
  QApplication::clipboard()->setImage(ChartPicture(*this));
}

void ChartView::ClearChart() {
  // Clear() emits viewChanged, which asks for the readout again; with no points left it stays
  // hidden.
  HideReadout();
  if (series_ != nullptr)
    series_->Clear();
}

}  // namespace rootscan
