#include "window/chart/save_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QWidget>

namespace rootscan {

namespace {

// Room for a name beside the size, type and date, with the places list on the left.
constexpr QSize kDialogSize(900, 520);

}  // namespace

QString DefaultSuffix(const QString& filter) {
  const qsizetype star = filter.indexOf(QStringLiteral("*."));
  if (star < 0)
    return {};
  return filter.mid(star + 2).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
}

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
  const QFileInfo file(path);
  if (suffix.isEmpty() || !file.suffix().isEmpty() || file.isDir())
    return path;
  return path + QLatin1Char('.') + suffix;
}

namespace {

// Qt's own dialog opens at a size that cuts the size, type and date to "14,...KiB": wider,
// within the screen, and those columns as wide as what they show.
QString RunWide(QFileDialog& dialog, QWidget* parent) {
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QSize room = screen != nullptr ? screen->availableGeometry().size() * 9 / 10 : kDialogSize;
  dialog.resize(kDialogSize.boundedTo(room).expandedTo(dialog.minimumSizeHint()));
  if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = files->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter) {
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A bare name gets the first type of the filter, and the dialog asks before it replaces
  // a file of that full name.
  dialog.setDefaultSuffix(DefaultSuffix(filter));
  return RunWide(dialog, parent);
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunWide(dialog, parent);
}

}  // namespace rootscan
