#include "window/form/modal_presenter.h"

#include <QApplication>
#include <utility>

#include "window/form/error_box.h"
#include "window/form/message_box.h"

namespace rootscan {

ModalPresenter::ModalPresenter(QString applicationTitle)
    : applicationTitle_(std::move(applicationTitle)) {}

// The active window is the boxes' parent only so the window manager keeps them above it;
// their place is the screen's centre all the same.
void ModalPresenter::ShowMessage(const QString& text) {
  MessageBox box(applicationTitle_, text, QApplication::activeWindow());
  box.exec();
}

void ModalPresenter::ShowError(const QString& text) {
  MakeErrorBox(applicationTitle_, text, QApplication::activeWindow())->exec();
}

}  // namespace rootscan
