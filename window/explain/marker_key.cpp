/*
 * Fills a window with a three-column grid of picture, name and meaning, and makes the action that
 * opens it. Each picture is painted into a small pixmap by a function handed to Sample. The
 * colours come from the shared colour functions and constants, so they follow a change there,
 * while the sizes are numbers of this code and have to be kept in step by hand.
 */
#include "window/explain/marker_key.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <functional>

#include "window/chart/true_curve.h"
#include "window/explain/verdict_look.h"

namespace rootscan {

namespace {

constexpr QSize kSample(36, 20);
// As the chart draws them: markers of 10 pixels, marks of 7, rings 5 wider.
constexpr qreal kMarker = 10, kMark = 7, kRing = 5;

// The order of the rows; a new verdict needs an entry here to get one.
constexpr Verdict kVerdicts[] = {Verdict::kRoot,    Verdict::kOtherRoot,    Verdict::kNoRoot,
                                 Verdict::kOutside, Verdict::kNotConverged, Verdict::kPole,
                                 Verdict::kFault,   Verdict::kUndecided};

// Runs `draw` at once, so the lambdas may capture locals by reference. The pixmap has to be filled
// first, as a new one holds undefined pixels; the centre passed is (18, 10).
QPixmap Sample(const std::function<void(QPainter&, QPointF centre)>& draw) {
  QPixmap sample(kSample);
  sample.fill(Qt::transparent);
  QPainter painter(&sample);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, QRectF(QPointF(), kSample).center());
  return sample;
}

// `size` is a diameter, but drawEllipse takes radii: a marker of 10 is drawn with radius 5.
void Circle(QPainter& painter, QPointF centre, const QColor& colour, qreal size) {
  painter.setPen(QPen(colour.darker(150), 1));
  painter.setBrush(colour);
  painter.drawEllipse(centre, size / 2, size / 2);
}

// A mark on the axis: a square on a short piece of the axis line.
void AxisMark(QPainter& painter, QPointF centre, const QColor& colour) {
  // The axis goes first, so that the square covers its middle.
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(QPointF(2, centre.y()), QPointF(kSample.width() - 2, centre.y()));
  painter.setPen(QPen(colour, 1));
  painter.setBrush(colour);
  painter.drawRect(QRectF(centre - QPointF(kMark / 2, kMark / 2), QSizeF(kMark, kMark)));
}

}  // namespace

// Qt::Window makes it a window of its own even with a parent, which still owns it.
MarkerKey::MarkerKey(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QCoreApplication::translate("MarkerKey", "Обозначения"));
  setObjectName(QStringLiteral("MarkerKey"));
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(10);
  int row = 0;
  // The labels get their parent from the grid. The name is escaped because it is set inside
  // markup.
  const auto add = [&](const QPixmap& sample, const QString& name, const QString& meaning) {
    auto* picture = new QLabel;
    picture->setPixmap(sample);
    auto* words = new QLabel(QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped()));
    grid->addWidget(picture, row, 0);
    grid->addWidget(words, row, 1);
    grid->addWidget(new QLabel(meaning), row, 2);
    ++row;
  };
  // Spans all three columns, with a gap of 8 pixels above every heading but the first.
  const auto heading = [&](const QString& text) {
    auto* label = new QLabel(text);
    label->setContentsMargins(0, row == 0 ? 0 : 8, 0, 2);
    grid->addWidget(label, row++, 0, 1, 3);
  };

  heading(QCoreApplication::translate("MarkerKey",
                                      "Маркер у значения каждой строки отчёта, цвет — вердикт:"));
  for (const Verdict verdict : kVerdicts) {
    add(Sample([&](QPainter& p, QPointF c) { Circle(p, c, VerdictColour(verdict), kMarker); }),
        VerdictWords(verdict), VerdictMeaning(verdict));
  }
  // The larger circle must come first: 15 pixels under 10 leave a ring 2.5 wide, and in the other
  // order the smaller one would vanish.
  add(Sample([](QPainter& p, QPointF c) {
        Circle(p, c, VerdictColour(Verdict::kRoot), kMarker + kRing);
        Circle(p, c, VerdictColour(Verdict::kOtherRoot), kMarker);
      }),
      QCoreApplication::translate("MarkerKey", "кольца"),
      QCoreApplication::translate(
          "MarkerKey", "маркеры нескольких строк в одном месте; подсказка называет все"));

  heading(QCoreApplication::translate("MarkerKey", "Отметки на оси x:"));
  add(Sample([](QPainter& p, QPointF c) { AxisMark(p, c, RootMarkColour(false)); }),
      QCoreApplication::translate("MarkerKey", "доказанный корень"),
      QCoreApplication::translate("MarkerKey", "его нашла хотя бы одна строка"));
  add(Sample([](QPainter& p, QPointF c) { AxisMark(p, c, RootMarkColour(true)); }),
      QCoreApplication::translate("MarkerKey", "пропущенный корень"),
      QCoreApplication::translate("MarkerKey", "ни одна строка его не нашла"));
  // The mark sits at the bottom of the dashed line: its centre is at 20 - 3.5 - 1 = 15.5, so it
  // covers 12 to 19 of the 20 pixels.
  add(Sample([](QPainter& p, QPointF c) {
        p.setPen(QPen(PoleColour(), 1, Qt::DashLine));
        p.drawLine(QPointF(c.x(), 0), QPointF(c.x(), kSample.height()));
        AxisMark(p, QPointF(c.x(), kSample.height() - kMark / 2 - 1), PoleColour());
      }),
      QCoreApplication::translate("MarkerKey", "полюс"),
      QCoreApplication::translate("MarkerKey", "штриховая линия: здесь f не ограничена"));

  heading(QCoreApplication::translate("MarkerKey", "Линии:"));
  add(Sample([](QPainter& p, QPointF c) {
        p.setPen(QPen(kTrueCurveColour, 1));
        p.drawLine(QPointF(2, c.y()), QPointF(kSample.width() - 2, c.y()));
      }),
      QCoreApplication::translate("MarkerKey", "серая кривая"),
      QCoreApplication::translate("MarkerKey",
                                  "сама f; цветная линия соединяет точки таблицы хордами"));
  grid->setColumnStretch(2, 1);
}

// The lambda keeps the window between calls: it is made at the first trigger, and closing only
// hides it. The QPointer turns null if the window is destroyed, and the next trigger then makes a
// new one.
QAction* MakeMarkerKeyAction(QWidget& owner) {
  auto* action = new QAction(QCoreApplication::translate("MarkerKey", "Обозначения"), &owner);
  QObject::connect(action, &QAction::triggered, &owner,
                   [&owner, key = QPointer<MarkerKey>()]() mutable {
                     if (key.isNull())
                       key = new MarkerKey(&owner);
                     key->show();
                     key->raise();
                     key->activateWindow();
                   });
  return action;
}

}  // namespace rootscan
