// The layout's fonts, given by pixel height (the character height without internal
// leading). Where "MS Sans Serif" or "Arial" is missing, Liberation Sans stands in: it
// has Arial's metrics and is the nearest sans-serif face the Debian set-up installs.
#pragma once

#include <QFont>

namespace rootscan {

QFont SansSerifFont(int pixelHeight);  // "MS Sans Serif"
QFont ArialFont(int pixelHeight);

}  // namespace rootscan
