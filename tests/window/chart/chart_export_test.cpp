// Writing the chart out: PNG and SVG of the view, CSV of the visible points, and the
// failures that must leave no file behind.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "window/chart/chart_export.h"
#include "window/chart/chart_layout.h"
#include "window/chart/chart_view.h"
#include "window/chart/line_series.h"

using rootscan::ChartView;

namespace {

struct Chart {
  ChartView view;
  rootscan::LineSeries* series = nullptr;
  QStringList errors;
  // What the save dialog answers with; empty stands for a cancelled dialog.
  QString nextFileName;

  Chart() {
    view.resize(777, 281);
    series = rootscan::LayOutChart(view, QColor(240, 240, 240));
    // Both ends count: 3001 points, x from 4 to 7. Taking x from i, not from a running sum, keeps
    // rounding errors from piling up.
    for (int i = 0; i <= 3000; ++i) {
      const double x = 4 + i * 0.001;
      series->AddXY(x, std::exp(x) / (x * x * x) - std::pow(std::sin(x), 3) - 2, "", 255);
    }
    // The name is read when the view asks, so a test can set nextFileName after construction.
    view.askSaveFileName = [this](const QString&, const QString&) { return nextFileName; };
    view.showError = [this](const QString& reason) { errors << reason; };
    view.show();
    series->Redraw();
    QCoreApplication::processEvents();
  }
};

// A file that is missing or can't be opened reads as empty, so the caller's comparison fails on
// it.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// from_chars ignores the locale and leaves `value` alone when no number can be read, so bad text
// comes back as NaN and matches no finite point.
double ParseDouble(const std::string& text) {
  double value = std::nan("");
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

class ChartExportTest : public QObject {
  Q_OBJECT

 private slots:
  void PngHasTheViewsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("with .png") << "chart.png"
                               << "chart.png";
    QTest::newRow("upper case") << "chart.PNG"
                                << "chart.PNG";
    QTest::newRow("no extension: .png added") << "chart"
                                              << "chart.png";
  }
  void PngHasTheViewsSize() {
    QFETCH(QString, name);
    QFETCH(QString, written);
    QTemporaryDir dir;
    Chart chart;
    chart.nextFileName = dir.filePath(name);
    chart.view.SaveChart();
    QVERIFY(chart.errors.isEmpty());
    QImage image;
    // With the format named, other image data under a .png name fails to load, as does a missing
    // file.
    QVERIFY(image.loadFromData(Contents(dir.filePath(written)), "PNG"));
    QCOMPARE(image.size(), chart.view.size());
    // The red line is in the picture.
    bool red = false;
    // Only pure red counts, not shades blended at the line's edge; both loops stop at the first
    // hit.
    for (int y = 0; y < image.height() && !red; ++y) {
      for (int x = 0; x < image.width() && !red; ++x)
        red = image.pixelColor(x, y) == QColor(255, 0, 0);
    }
    QVERIFY(red);
  }

  void SvgIsAVectorDrawing() {
    QTemporaryDir dir;
    Chart chart;
    chart.series->ShowView({4.5, 5, -1, 1});
    chart.nextFileName = dir.filePath(QStringLiteral("chart.svg"));
    chart.view.SaveChart();
    QVERIFY(chart.errors.isEmpty());
    QXmlStreamReader xml(Contents(chart.nextFileName));
    int paths = 0, images = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() == QXmlStreamReader::StartElement) {
        // Each comparison adds 0 or 1. An `image` element would mean pixels embedded in the
        // drawing.
        paths += xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline");
        images += xml.name() == QLatin1String("image");
      }
    }
    // atEnd() also turns true on a parse error, so the loop alone can't tell a broken file from a
    // finished one.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(paths > 0);
    QCOMPARE(images, 0);
  }

  // The visible x range's stored points, each reading back to the same double.
  void CsvHoldsTheVisiblePointsExactly() {
    QTemporaryDir dir;
    Chart chart;
    chart.series->ShowView({4.5, 4.6, -1, 1});
    chart.nextFileName = dir.filePath(QStringLiteral("points.csv"));
    chart.view.SavePoints();
    QVERIFY(chart.errors.isEmpty());
    // Lines end in \r\n: splitting at \n leaves \r on each row and one empty piece after the last.
    const QList<QByteArray> rows = Contents(chart.nextFileName).split('\n');
    QCOMPARE(rows.front(), QByteArray("x,y\r"));
    // Expected values come from the series itself, not from the formula worked out again.
    const auto xs = chart.series->Points().Xs();
    const auto ys = chart.series->Points().Ys();
    std::vector<std::size_t> visible;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (xs[i] >= 4.5 && xs[i] <= 4.6)
        visible.push_back(i);
    }
    // For example, 100 visible points give 102 pieces.
    QCOMPARE(static_cast<std::size_t>(rows.size()), visible.size() + 2);  // header, last \n
    QVERIFY(rows.back().isEmpty());
    for (std::size_t k = 0; k < visible.size(); ++k) {
      // k + 1 steps over the header, and chopped(1) drops the \r before the fields are parsed.
      const QList<QByteArray> fields = rows[static_cast<qsizetype>(k + 1)].chopped(1).split(',');
      QCOMPARE(fields.size(), 2);
      QCOMPARE(ParseDouble(fields[0].toStdString()), xs[visible[k]]);
      QCOMPARE(ParseDouble(fields[1].toStdString()), ys[visible[k]]);
    }
  }

  // A failure shows its reason and leaves no file; an existing file keeps its contents.
  void FailuresLeaveNoFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("points");
    QTest::newRow("picture into a missing folder") << "missing/chart.png" << false;
    QTest::newRow("points into a missing folder") << "missing/points.csv" << true;
    QTest::newRow("picture onto a folder") << "folder" << false;
    QTest::newRow("points onto a folder") << "folder" << true;
    // The file already exists here, so refusing the format must not truncate it.
    QTest::newRow("picture in an unknown format") << "existing.jpg" << false;
  }
  void FailuresLeaveNoFile() {
    QFETCH(QString, name);
    QFETCH(bool, points);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile existing(dir.filePath(QStringLiteral("existing.jpg")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    // Taken before the export, so a leftover partial or temporary file shows up as a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    Chart chart;
    chart.nextFileName = dir.filePath(name);
    if (points)
      chart.view.SavePoints();
    else
      chart.view.SaveChart();
    QCOMPARE(chart.errors.size(), 1);
    QVERIFY(chart.errors.front().contains(dir.filePath(name)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // entryList doesn't descend into folders, so this one is checked separately.
    QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    QCOMPARE(Contents(dir.filePath(QStringLiteral("existing.jpg"))), QByteArray("kept"));
  }

  void CancelledDialogWritesNothing() {
    Chart chart;
    chart.nextFileName.clear();
    chart.view.SaveChart();
    chart.view.SavePoints();
    QVERIFY(chart.errors.isEmpty());
  }

  void CopyPutsThePictureOnTheClipboard() {
    Chart chart;
    // Otherwise a picture of the same size left from earlier could pass for the copy.
    QApplication::clipboard()->clear();
    chart.view.CopyChart();
    QCOMPARE(QApplication::clipboard()->image().size(), chart.view.size());
  }
};

QTEST_MAIN(ChartExportTest)
#include "chart_export_test.moc"
