/*
 * While a DisplayGuard lives, Qt's messages are held back, and a fatal one ends the process with a
 * line about the display. If none comes, the destructor restores the earlier handler and replays
 * the held messages in order. The state is file-wide, so only one guard may live at a time.
 */
#include "window/display_guard.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace rootscan {
namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

std::string NamedDisplay() {
  // WAYLAND_DISPLAY wins when both are set; an empty value counts as unset.
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0')
      return value;
  }
  return {};
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    // The category is copied because the context's pointer need not outlive this call.
    heldMessages.push_back({type, context.category != nullptr ? context.category : "", text});
    return;
  }
  const std::string named = NamedDisplay();
  std::fprintf(stderr, "%s\n", NoDisplayLine(named).c_str());
  // A display that was named but failed may have failed for a reason of its own (a
  // missing library of the platform plugin): then Qt's explanation follows the line.
  if (!named.empty()) {
    for (const HeldMessage& held : heldMessages)
      std::fprintf(stderr, "%s\n", qPrintable(held.text));
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  std::fflush(stderr);
  // _Exit runs no destructors or atexit handlers and need not flush streams, hence the flush
  // before it.
  std::_Exit(1);
}

}  // namespace

std::string NoDisplayLine(const std::string& namedDisplay) {
  const std::string start =
      namedDisplay.empty() ? "rootscan: needs a graphical display and none is set (DISPLAY)"
                           : "rootscan: cannot open a window on the display '" + namedDisplay + "'";
  return start + "; rootscan-cli solves without one";
}

DisplayGuard::DisplayGuard() {
  heldMessages.clear();
  previousHandler = qInstallMessageHandler(HoldOrEnd);
}

DisplayGuard::~DisplayGuard() {
  // Restored before the replay, so that nothing is appended to heldMessages while the loop walks
  // it.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    if (previousHandler != nullptr)
      previousHandler(held.type, context, held.text);
    else
      qt_message_output(held.type, context, held.text);
  }
  heldMessages.clear();
}

}  // namespace rootscan
