// Where the window's messages and errors go. The program shows them in modal boxes
// (ModalPresenter); tests put a recorder here, so no box waits for a person.
#pragma once

#include <QString>

namespace rootscan {

class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  // The message box: returns when the user has closed it.
  virtual void ShowMessage(const QString& text) = 0;
  // The error box, for an error that escaped an event handler.
  virtual void ShowError(const QString& text) = 0;
};

}  // namespace rootscan
