#pragma once

#include <QtGlobal>

#include <string>

namespace rootscan {

// Guards the construction of the application object. Qt ends a program that finds no
// display with a fatal message and an abort (exit status 134, perhaps a core dump); while
// a guard lives, that becomes one line saying that the window needs a graphical display,
// and exit status 1. Qt's other messages in that time are held back and passed on when
// the guard ends, since without a display they would only repeat the same news.
class DisplayGuard {
 public:
  DisplayGuard();
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

// The line printed when the window cannot be opened. `namedDisplay` is the display the
// environment names (DISPLAY or WAYLAND_DISPLAY), empty when it names none.
std::string NoDisplayLine(const std::string& namedDisplay);

}  // namespace rootscan
