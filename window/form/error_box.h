// The error box for an error that escaped an event handler: the stop icon, one "OK"
// button and the application title as caption.
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace rootscan {

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text,
                                          QWidget* parent = nullptr);

}  // namespace rootscan
