#include "window/form/method_caption.h"

#include <QCoreApplication>
#include <QPalette>

#include "window/explain/root_explainer.h"
#include "window/form/window_fonts.h"

namespace rootscan {

namespace {

// Under «Решить» and «Close» (which end at y 497), above the report box's lower edge (at
// 521), as wide as the two buttons: the caption never reaches past the client area.
constexpr QRect kPlace(24, 499, 393, 21);
constexpr int kPixelHeight = 14;

}  // namespace

QString MethodCaptionText(MethodId method) {
  return QStringLiteral("%1: %2").arg(RefinementMethodTitle(), ShownMethodName(method));
}

MethodCaption::MethodCaption(QWidget& client, RootExplainer& explainer) : QLabel(&client) {
  setObjectName(QStringLiteral("MethodCaption"));
  setFont(SansSerifFont(kPixelHeight));
  setGeometry(kPlace);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setToolTip(
      QCoreApplication::translate(
          "MethodCaption",
          "Метод, которым уточняются корни в строках отчёта; другой выбирается в контекстном "
          "меню поля отчёта, «%1», и действует со следующего решения")
          .arg(RefinementMethodTitle()));
  Show(explainer.Method());
  connect(&explainer, &RootExplainer::methodChanged, this, &MethodCaption::Show);
  show();
}

void MethodCaption::Show(MethodId method) {
  setText(MethodCaptionText(method));
}

}  // namespace rootscan
