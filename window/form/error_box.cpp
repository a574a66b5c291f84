#include "window/form/error_box.h"

namespace rootscan {

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text,
                                          QWidget* parent) {
  auto box =
      std::make_unique<QMessageBox>(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  // An error text quotes the user's field text, which must not be read as markup.
  box->setTextFormat(Qt::PlainText);
  // One button, both the default and the escape button.
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  return box;
}

}  // namespace rootscan
