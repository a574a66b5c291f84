// The method in force, shown on the window: a small caption under the two buttons, in the
// strip above the report box's lower edge that no control of the layout uses, so every
// control keeps its place and the client area its size. Its tooltip says what it means
// and where the method is chosen; it follows the choice at once.
#pragma once

#include <QLabel>

#include "solver/methods/method_id.h"

namespace rootscan {

class RootExplainer;

// "Метод уточнения: секущих (от X и B)".
QString MethodCaptionText(MethodId method);

class MethodCaption : public QLabel {
  Q_OBJECT

 public:
  // Laid on `client`, the window's client area; `explainer` outlives the caption.
  MethodCaption(QWidget& client, RootExplainer& explainer);

 private:
  void Show(MethodId method);
};

}  // namespace rootscan
