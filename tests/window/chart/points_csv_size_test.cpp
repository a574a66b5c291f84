// «Сохранить точки…» with more text than the writer buffers at once: every point gives
// exactly one row, in order, and the file has exactly the size of those rows. The values
// are multiples of 1/64, whose shortest decimal text is their exact one, so the expected
// file is written here without the exporter's number formatting.
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <string>

#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"

namespace {

// n/64 as the shortest decimal text: its exact digits, at most six decimals (1/64 is
// 0,015625), trailing zeros and a bare point dropped. Written with integers alone, free of
// any locale and of the exporter's own formatting.
std::string SixtyFourthsText(long long n) {
  const long long magnitude = n < 0 ? -n : n;
  std::string text = (n < 0 ? "-" : "") + std::to_string(magnitude / 64);
  if (const long long fraction = magnitude % 64 * 15625; fraction != 0) {
    std::string digits = std::to_string(fraction);
    digits.insert(0, 6 - digits.size(), '0');
    while (digits.back() == '0')
      digits.pop_back();
    text += "." + digits;
  }
  return text;
}

// While it lives, no file of this process may grow beyond `bytes`: a write past that fails
// (EFBIG) instead of filling the disk, as a writer that repeats its buffer would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = std::min(bytes, saved_.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class PointsCsvSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryPointIsOneRowWhateverTheSize_data() {
    QTest::addColumn<int>("points");
    // About 31 bytes a row: from well under one buffer's worth (1 MiB) to several.
    QTest::newRow("under one buffer") << 1000;
    QTest::newRow("60 000 points, two buffers") << 60000;
    QTest::newRow("150 000 points, five buffers") << 150000;
  }

  void EveryPointIsOneRowWhateverTheSize() {
    QFETCH(int, points);
    rootscan::ChartView view;
    view.resize(777, 281);
    rootscan::LineSeries* series = rootscan::LayOutChart(view, QColor(240, 240, 240));
    std::string expected = "x,y\r\n";
    // x from 1000000 + 1/64 (1000000 itself would be "1e+06", shorter than its digits).
    for (long long i = 1; i <= points; ++i) {
      const long long x = 64000000 + i, y = -(i % 4096) - 1;
      series->AddXY(x / 64.0, y / 64.0, "", 255);
      expected += SixtyFourthsText(x) + "," + SixtyFourthsText(y) + "\r\n";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.csv"));
    view.askSaveFileName = [&](const QString&, const QString&) { return path; };
    QStringList errors;
    view.showError = [&](const QString& reason) { errors << reason; };
    view.show();
    series->Redraw();
    QCoreApplication::processEvents();

    {
      const FileSizeLimit limit(4 * expected.size());
      view.SavePoints();  // the automatic ranges show every point
    }

    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QFile file(path);
    QCOMPARE(file.size(), static_cast<qint64>(expected.size()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written.count("\r\n"), static_cast<qsizetype>(points) + 1);
    // Compared whole, not printed: a mismatch names the first differing byte.
    const std::string text = written.toStdString();
    const auto mismatch = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    QVERIFY2(mismatch.first == text.end() && mismatch.second == expected.end(),
             qPrintable(
                 QStringLiteral("first difference at byte %1").arg(mismatch.first - text.begin())));
  }

  // A write the size limit cuts short, whether in the last buffer or an earlier one, is a
  // failure: it is shown, and no file is left.
  void CutShortLeavesNoFile_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("in the only buffer") << 1000;
    QTest::newRow("in the first of two") << 60000;
  }
  void CutShortLeavesNoFile() {
    QFETCH(int, points);
    rootscan::ChartView view;
    view.resize(777, 281);
    rootscan::LineSeries* series = rootscan::LayOutChart(view, QColor(240, 240, 240));
    for (int i = 1; i <= points; ++i)
      series->AddXY(1000000 + i / 64.0, -(i % 4096) / 64.0, "", 255);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.csv"));
    view.askSaveFileName = [&](const QString&, const QString&) { return path; };
    QStringList errors;
    view.showError = [&](const QString& reason) { errors << reason; };
    view.show();
    series->Redraw();
    QCoreApplication::processEvents();
    {
      const FileSizeLimit limit(4096);
      view.SavePoints();
    }
    QCOMPARE(errors.size(), 1);
    QVERIFY(QDir(dir.path()).isEmpty());
  }
};

QTEST_MAIN(PointsCsvSizeTest)
#include "points_csv_size_test.moc"
