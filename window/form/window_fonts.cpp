/*
 * Builds sans-serif fonts through one helper, which takes the families in order of preference and
 * a height in pixels.
 */
#include "window/form/window_fonts.h"

#include <QStringList>

namespace rootscan {

namespace {

QFont FontOf(const QStringList& families, int pixelHeight) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  // A pixel size, unlike a point size, does not follow the screen's DPI; the layout's rectangles
  // are in pixels too.
  font.setPixelSize(pixelHeight);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

}  // namespace

QFont SansSerifFont(int pixelHeight) {
  return FontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                 QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
                pixelHeight);
}

QFont ArialFont(int pixelHeight) {
  return FontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixelHeight);
}

}  // namespace rootscan
