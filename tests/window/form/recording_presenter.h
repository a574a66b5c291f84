// A presenter for tests: it keeps every message and error instead of showing a box.
#pragma once

#include <QStringList>

#include "window/form/message_presenter.h"

class RecordingPresenter : public rootscan::MessagePresenter {
 public:
  void ShowMessage(const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { errors << text; }

  QStringList messages;
  QStringList errors;
};
