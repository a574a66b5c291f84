// The main window as the tests use it: shown, active, its boxes going to a recorder, and
// typed into through whatever control has the focus, as a user types.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "recording_presenter.h"
#include "window/form/unit1.h"

struct ShownForm {
  RecordingPresenter presenter;
  rootscan::TForm1 form{presenter, rootscan::Equation::BuiltIn()};

  ShownForm() {
    form.show();
    form.activateWindow();
  }
  bool Active() { return QTest::qWaitForWindowActive(&form); }
};

// Each test takes a fresh window: the chart series only grows.
inline std::unique_ptr<ShownForm> ShowForm() {
  return std::make_unique<ShownForm>();
}

inline void TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// One key press per character, with the character as the event's text.
inline void TypeText(const QString& text) {
  for (const QChar c : text) {
    const Qt::Key key =
        c.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c), Qt::NoModifier);
  }
}

// Sets the environment variable for the scope, as a user's locale setting would be.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) : saved_(qgetenv("LC_ALL")) { qputenv("LC_ALL", name); }
  ~ScopedLocale() { qputenv("LC_ALL", saved_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QByteArray saved_;
};

// Once the next modal box is open (its own event loop runs the queued call), hands it to
// `answer`, which closes it as a user would; a null box when none opened.
inline void AnswerNextBox(std::function<void(QWidget* box)> answer) {
  QTimer::singleShot(0,
                     [answer = std::move(answer)] { answer(QApplication::activeModalWidget()); });
}
