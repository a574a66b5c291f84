// The program's own presenter: the message box and the error box, each modal, each
// captioned with the application title.
#pragma once

#include <QString>

#include "window/form/message_presenter.h"

namespace rootscan {

class ModalPresenter : public MessagePresenter {
 public:
  explicit ModalPresenter(QString applicationTitle);

  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;

 private:
  QString applicationTitle_;
};

}  // namespace rootscan
