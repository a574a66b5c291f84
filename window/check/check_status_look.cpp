#include "window/check/check_status_look.h"

namespace rootscan {

QColor RowStatusTint(RowStatus status) {
  switch (status) {
    case RowStatus::kOk:
      return QColor(214, 242, 214);  // green: the method's step
    case RowStatus::kOff:
      return QColor(255, 208, 208);  // red: a slip in the arithmetic
    case RowStatus::kMethod:
      return QColor(255, 226, 170);  // orange: a wrong formula followed
    case RowStatus::kDigits:
      return QColor(208, 222, 255);  // blue: too few digits to tell
  }
  return QColor(255, 255, 255);
}

}  // namespace rootscan
