// «Обозначения», in the chart's menu: what every colour and mark on the chart means, so
// that no one has to hover over a marker to learn it. One row per verdict with its marker,
// then the marks on the x axis, the pole's dashed line, markers drawn as rings, and the
// grey curve of f; each drawn as the chart draws it.
#pragma once

#include <QWidget>

class QAction;

namespace rootscan {

class MarkerKey : public QWidget {
  Q_OBJECT

 public:
  explicit MarkerKey(QWidget* parent = nullptr);
};

// The menu entry that opens the key (or raises it), a window of `owner`'s.
QAction* MakeMarkerKeyAction(QWidget& owner);

}  // namespace rootscan
