// How the window shows a checked row's status: the tint of its row, light enough that the
// numbers stay readable on it, and in hues apart from each other so a wrong row is found
// at a glance down a long table.
#pragma once

#include <QColor>

#include "solver/check/table_check.h"

namespace rootscan {

QColor RowStatusTint(RowStatus status);

}  // namespace rootscan
