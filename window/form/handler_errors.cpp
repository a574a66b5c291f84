#include "window/form/handler_errors.h"

#include <QString>
#include <exception>

#include "solver/solver.h"

namespace rootscan {

// Qt cannot carry an exception through its event loop, so every handler the window binds
// is entered through here.
void RunHandler(MessagePresenter& presenter, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    presenter.ShowError(QString::fromStdString(ErrorBoxText(error)));
  }
}

}  // namespace rootscan
