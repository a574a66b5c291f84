// What the application does with an error that escapes an event handler: the handler ends
// where the error arose, nothing is undone, the error box shows it, and the program goes
// on waiting for events.
#pragma once

#include <functional>

#include "window/form/message_presenter.h"

namespace rootscan {

void RunHandler(MessagePresenter& presenter, const std::function<void()>& handler);

}  // namespace rootscan
