// A window that no input freezes: a scripted user drives the window for a while with
// generated inputs (random typed equations, intervals, search steps down to 1E-9), the
// chart's zoom, pan, wheel and keys, «Подробности» and its step mode, the exports, the lab
// report, and «Отмена» at random moments, while a watchdog thread posts a call to the GUI
// thread every few milliseconds and times its reply. Any reply later than kLongestGap fails
// the run, naming the action that held the thread; every action that took longer than half
// of that is printed as it ends.
//
//   ROOTSCAN_WATCHDOG_SECONDS  how long to drive the window (120 by default)
//   ROOTSCAN_WATCHDOG_SEED     the seed to replay (a new one by default; printed first)
//
// When a reply is late, the GUI thread's stack is printed as it stands then, once per action:
// the place that holds the window, not only the action's name.
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "form_fixture.h"
#include "testkit/random_equations.h"
#include "window/chart/chart_view.h"
#include "window/explain/details_window.h"
#include "window/explain/methods_panel.h"
#include "window/explain/root_explainer.h"
#include "window/form/entry_field.h"
#include "window/report/lab_report.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kLongestGap{500};
constexpr auto kPingEvery = std::chrono::milliseconds(10);

// Written from the signal handler on the GUI thread: backtrace_symbols_fd allocates nothing.
void PrintStackHere(int) {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  constexpr char kHeading[] = "the GUI thread's stack:\n";
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, kHeading, sizeof kHeading - 1);
  backtrace_symbols_fd(frames, count, STDOUT_FILENO);
}

// Posts a call to the GUI thread's event loop, waits for it to run, and keeps the longest
// wait with what the window was doing then.
class Watchdog {
 public:
  Watchdog() : state_(std::make_shared<State>()), gui_(pthread_self()), thread_([this] { Run(); }) {
    std::signal(SIGUSR2, PrintStackHere);
  }
  ~Watchdog() {
    {
      std::lock_guard lock(state_->mutex);
      state_->stopping = true;
    }
    state_->replied.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Doing(std::string action) {
    std::lock_guard lock(state_->mutex);
    state_->action = std::move(action);
  }
  Milliseconds Longest() const {
    std::lock_guard lock(state_->mutex);
    return state_->longest;
  }
  std::string LongestDuring() const {
    std::lock_guard lock(state_->mutex);
    return state_->longestDuring;
  }
  long long Pings() const {
    std::lock_guard lock(state_->mutex);
    return state_->pings;
  }

 private:
  // Shared with the calls in flight, which may run after the watchdog is gone.
  struct State {
    mutable std::mutex mutex;
    std::condition_variable replied;
    bool stopping = false;
    long long sent = 0, answered = 0, pings = 0;
    std::string action = "starting";
    Milliseconds longest{0};
    std::string longestDuring;
    std::string stackShownFor;
  };

  void Run() {
    std::unique_lock lock(state_->mutex);
    while (!state_->stopping) {
      const long long ping = ++state_->sent;
      const std::string during = state_->action;
      const Clock::time_point sent = Clock::now();
      lock.unlock();
      QMetaObject::invokeMethod(
          qApp,
          [state = state_, ping] {
            std::lock_guard reply(state->mutex);
            state->answered = std::max(state->answered, ping);
            state->replied.notify_all();
          },
          Qt::QueuedConnection);
      lock.lock();
      const auto answered = [&] { return state_->stopping || state_->answered >= ping; };
      if (!state_->replied.wait_for(lock, kLongestGap, answered) &&
          state_->stackShownFor != during) {
        state_->stackShownFor = during;
        std::printf("no reply for %.0f ms during %s\n", kLongestGap.count(), during.c_str());
        std::fflush(stdout);
        pthread_kill(gui_, SIGUSR2);
      }
      state_->replied.wait(lock, answered);
      if (state_->answered < ping)
        break;  // stopping with the call unanswered: the test's end, not the window's
      const Milliseconds gap = Clock::now() - sent;
      ++state_->pings;
      if (gap > state_->longest) {
        state_->longest = gap;
        state_->longestDuring = during == state_->action ? during : during + " → " + state_->action;
      }
      lock.unlock();
      std::this_thread::sleep_for(kPingEvery);
      lock.lock();
    }
  }

  std::shared_ptr<State> state_;
  pthread_t gui_;
  std::thread thread_;
};

// Textbook equations next to the generated ones: their roots, poles and faults are known.
const char* const kTextbook[] = {
    "x^3-2x-5=0", "e^x=3x",  "tg(x)=x", "cos(x)-x",  "sin(1/x)", "1/(x-1)",
    "ln(x)",      "(x-1)^3", "x-x",     "sqrt(x)-1", "x^2-2",    "sin(2x)=0,5",
};

QString Decimal(double value) {
  QString text = QString::number(value, 'g', 3);
  text.replace(QLatin1Char('.'), QLatin1Char(','));
  text.replace(QStringLiteral("e"), QStringLiteral("E"));
  text.replace(QStringLiteral("E+"), QStringLiteral("E"));
  return text;
}

class Driver {
 public:
  Driver(ShownForm& shown, std::uint64_t seed, Watchdog& watchdog)
      : shown_(shown), form_(shown.form), random_(seed), equations_(seed), watchdog_(watchdog) {
    form_.solveProgressDelayMs = 0;
    // Bounded, so that a run of hours does not grow the chart without end.
    form_.chartPointBudget = std::uint64_t{1} << 22;
    form_.Chart1->askSaveFileName = [this](const QString&, const QString& filter) {
      const QString suffix = filter.contains(QStringLiteral("*.odt")) && Chance(0.5)
                                 ? QStringLiteral(".odt")
                             : filter.contains(QStringLiteral("*.pdf")) ? QStringLiteral(".pdf")
                             : filter.contains(QStringLiteral("*.csv")) ? QStringLiteral(".csv")
                                                                        : QStringLiteral(".png");
      return files_.filePath(QStringLiteral("export") + suffix);
    };
    form_.Chart1->showError = [](const QString&) {};
  }

  int actions = 0, solves = 0, cancels = 0;

  void Act() {
    const int kind = Between(0, 99);
    if (kind < 22)
      Solve();
    else if (kind < 34)
      Wheel();
    else if (kind < 44)
      Drag(Chance(0.5) ? Qt::LeftButton : Qt::RightButton);
    else if (kind < 54)
      Key();
    else if (kind < 60)
      Hover();
    else if (kind < 76)
      Details();
    else if (kind < 84)
      Export();
    else if (kind < 89)
      Report();
    else if (kind < 92)
      Doing("clear the chart", [&] { form_.Chart1->ClearChart(); });
    else
      Doing("double-click", [&] {
        const QPoint at = PointInChart();
        QTest::mouseDClick(form_.Chart1->viewport(), Qt::LeftButton, {}, at);
      });
    ++actions;
    // The user's pause: the window catches up between actions.
    QTest::qWait(Between(0, 20));
  }

 private:
  void Doing(const std::string& action, const std::function<void()>& act) {
    // A user's input comes through the event loop: the window has its turn before each.
    QCoreApplication::processEvents();
    watchdog_.Doing(action);
    const Clock::time_point start = Clock::now();
    act();
    const Milliseconds took = Clock::now() - start;
    if (took > kLongestGap / 2)
      std::printf("%6.0f ms: %s\n", took.count(), action.c_str());
    watchdog_.Doing("idle after " + action);
  }

  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution(low, high)(random_);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  void Solve() {
    const double low = std::round(Uniform(-10, 10) * 100) / 100;
    const double length = std::pow(10.0, Uniform(-2, 1.5));
    const double high = low + length;
    std::string text;
    const int which = Between(0, 9);
    if (which < 5) {
      text = rootscan::testkit::Text(
          equations_.Through(equations_.Generate(Between(1, 3)), low, high));
    } else if (which < 8) {
      text = kTextbook[Between(0, std::size(kTextbook) - 1)];
    } else {
      text = std::string(rootscan::kBuiltInEquationText);
    }
    try {
      const rootscan::Equation equation = rootscan::Equation::Parse(text, ',');
      Doing("type the equation " + text, [&] { form_.SetEquation(equation); });
    } catch (const rootscan::EquationTextError&) {
      return;  // a generated text the notation refuses: no solve to drive
    }
    // Search steps from a tenth of the interval down to 1E-9.
    const double step = std::max(1e-9, length * std::pow(10.0, -Uniform(1, 10)));
    const double table = std::max(length * 1e-6, length * std::pow(10.0, -Uniform(1, 5)));
    const QStringList fields = {Decimal(low), Decimal(high), Decimal(step),
                                Decimal(std::pow(10.0, -Uniform(2, 10))), Decimal(table)};
    const std::array<rootscan::EntryField*, 5> edits{form_.Edit1, form_.Edit2, form_.Edit3,
                                                     form_.Edit4, form_.Edit5};
    for (std::size_t i = 0; i < edits.size(); ++i)
      edits[i]->setText(fields.at(static_cast<qsizetype>(i)));
    // «Отмена» at a random moment, or after a few seconds whatever happens, so that one
    // fine search step cannot take the whole run.
    const int cancelAfter = Chance(0.5) ? Between(0, 1500) : 4000;
    QTimer cancel;
    cancel.setSingleShot(true);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
      auto* dialog = form_.findChild<QProgressDialog*>(QStringLiteral("SolveProgress"));
      if (dialog == nullptr || !dialog->isVisible())
        return;
      ++cancels;
      watchdog_.Doing("«Отмена» in the solve of " + text);
      if (Chance(0.5))
        QTest::keyClick(dialog, Qt::Key_Escape);
      else if (auto* button = dialog->findChild<QPushButton*>())
        QTest::mouseClick(button, Qt::LeftButton);
    });
    cancel.start(cancelAfter);
    ++solves;
    Doing("solve " + text + " on " + fields.join(QLatin1Char(' ')).toStdString(),
          [&] { form_.Button1->click(); });
  }

  QPoint PointInChart() {
    const QSize size = form_.Chart1->viewport()->size();
    return {Between(0, std::max(0, size.width() - 1)), Between(0, std::max(0, size.height() - 1))};
  }

  void Wheel() {
    const QPoint at = PointInChart();
    const int notches = Between(1, 6) * (Chance(0.6) ? 1 : -1);
    Doing("wheel " + std::to_string(notches), [&] {
      QWheelEvent wheel(at, form_.Chart1->viewport()->mapToGlobal(at), {}, {0, 120 * notches},
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(form_.Chart1->viewport(), &wheel);
    });
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* viewport = form_.Chart1->viewport();
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }

  void Drag(Qt::MouseButton button) {
    const QPoint from = PointInChart(), to = PointInChart();
    Doing(button == Qt::LeftButton ? "zoom to a rectangle" : "pan", [&] {
      Mouse(QEvent::MouseButtonPress, from, button, button);
      Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
      Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
      Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    });
  }

  void Hover() {
    Doing("pointer over the chart", [&] {
      for (int n = 0; n < 5; ++n)
        Mouse(QEvent::MouseMove, PointInChart(), Qt::NoButton, Qt::NoButton);
    });
  }

  void Key() {
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down,
                                   Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Home};
    const Qt::Key key = keys[Between(0, std::size(keys) - 1)];
    Doing("key " + QKeySequence(key).toString().toStdString(),
          [&] { QTest::keyClick(form_.Chart1, key); });
  }

  void Details() {
    const std::size_t records = form_.Explainer->Explanation().records.size();
    Doing("«Подробности»", [&] {
      if (records == 0) {
        form_.Explainer->OpenDetails();
        return;
      }
      form_.Explainer->OpenDetails(static_cast<std::size_t>(Between(0, int(records) - 1)));
    });
    rootscan::DetailsWindow* details = form_.Explainer->Details();
    if (details == nullptr || records == 0)
      return;
    const auto method = rootscan::kAllMethods[Between(0, rootscan::kAllMethods.size() - 1)];
    Doing("step mode", [&] {
      details->Methods()->SelectMethod(method);
      for (int n = Between(1, 30); n > 0; --n)
        details->Methods()->StepForward();
      for (int n = Between(0, 10); n > 0; --n)
        details->Methods()->StepBack();
    });
    if (Chance(0.3))
      Doing("save the iterations", [&] {
        details->Methods()->SaveCsv(files_.filePath(QStringLiteral("iterations.csv")));
      });
    if (Chance(0.5))
      Doing("close «Подробности»", [&] { details->close(); });
  }

  void Export() {
    switch (Between(0, 2)) {
      case 0:
        Doing("save the chart", [&] { form_.Chart1->SaveChart(); });
        break;
      case 1:
        Doing("save the points", [&] { form_.Chart1->SavePoints(); });
        break;
      default:
        Doing("copy the chart", [&] { form_.Chart1->CopyChart(); });
        break;
    }
  }

  void Report() {
    Doing("save the lab report", [&] { form_.Report->SaveAsked(); });
  }

  ShownForm& shown_;
  rootscan::TForm1& form_;
  std::mt19937_64 random_;
  rootscan::testkit::RandomEquations equations_;
  Watchdog& watchdog_;
  QTemporaryDir files_;
};

std::uint64_t SeedFromEnvironment() {
  bool ok = false;
  const qulonglong seed = qEnvironmentVariable("ROOTSCAN_WATCHDOG_SEED").toULongLong(&ok);
  return ok ? seed : std::random_device()();
}

int SecondsFromEnvironment() {
  bool ok = false;
  const int seconds = qEnvironmentVariableIntValue("ROOTSCAN_WATCHDOG_SECONDS", &ok);
  return ok && seconds > 0 ? seconds : 120;
}

}  // namespace

class UnfreezableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void GeneratedInputsNeverFreezeTheWindow() {
    const std::uint64_t seed = SeedFromEnvironment();
    const int seconds = SecondsFromEnvironment();
    std::printf("seed %llu, %d s (replay: ROOTSCAN_WATCHDOG_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), seconds,
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    auto shown = ShowForm();
    QVERIFY(QTest::qWaitForWindowExposed(&shown->form));
    Watchdog watchdog;
    Driver driver(*shown, seed, watchdog);
    const Clock::time_point start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    // On to the end even after a freeze: every slow action is listed above the figures.
    while (Clock::now() < end)
      driver.Act();
    QTest::qWait(50);  // the last reply
    const double minutes = std::chrono::duration<double>(Clock::now() - start).count() / 60;
    std::printf(
        "seed %llu: %.2f min, %d actions (%d solves, %d cancelled), %lld replies, the longest "
        "unresponsive gap %.0f ms, during: %s\n",
        static_cast<unsigned long long>(seed), minutes, driver.actions, driver.solves,
        driver.cancels, watchdog.Pings(), watchdog.Longest().count(),
        watchdog.LongestDuring().c_str());
    std::fflush(stdout);
    QVERIFY(driver.solves > 0);
    QVERIFY2(watchdog.Longest() <= kLongestGap,
             qPrintable(QStringLiteral("the window did not answer for %1 ms during %2 (seed %3)")
                            .arg(watchdog.Longest().count(), 0, 'f', 0)
                            .arg(QString::fromStdString(watchdog.LongestDuring()))
                            .arg(seed)));
  }
};

// Qt Test ends a test function after 5 minutes unless told otherwise before it starts: a run
// by hand may be longer.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
    const qint64 limit = (qint64{SecondsFromEnvironment()} + 300) * 1000;
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
  }
  QApplication application(argc, argv);
  UnfreezableWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "unfreezable_window_test.moc"
