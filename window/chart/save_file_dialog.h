// Asking for the name of a file to write or to read: Qt's file dialog, opened wide enough
// that its columns (name, size, type, date) are read whole, within the screen; a bare name to
// write gets the filter's first suffix, as a name typed into any dialog does once it comes
// back.
#pragma once

#include <QString>

class QWidget;

namespace rootscan {

// The chosen path, or an empty string when the user cancels. `filter` is a name filter
// such as "Рисунок (*.png *.svg)".
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter);

// The chosen existing file, or an empty string when the user cancels; `filter` may list
// several filters separated by ";;".
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter);

// "png" for "Рисунок (*.png *.svg)"; empty when the filter names none.
QString DefaultSuffix(const QString& filter);

// `path` with ".suffix" added when its name has none; a folder's name stays, to fail.
QString WithDefaultSuffix(const QString& path, const QString& suffix);

}  // namespace rootscan
