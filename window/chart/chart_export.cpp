/*
 * Renders a chart view into an image or SVG bytes and writes either, or a range of points as CSV,
 * through QSaveFile. Both save functions open the file, write to it and commit last; the target is
 * replaced only by that commit. Errors travel back as ready message texts, and an empty string
 * means success.
 */
#include "window/chart/chart_export.h"

#include <QBuffer>
#include <QChartView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace rootscan {

namespace {

// Both values go into one arg() call, so a "%2" inside the path is not taken for a placeholder.
QString Failure(const QString& path, const QString& reason) {
  return QCoreApplication::translate("ChartExport", "Не удалось записать файл \"%1\": %2")
      .arg(path, reason);
}

// Opens `file` for writing, or says why it cannot be.
QString Open(QSaveFile& file, const QString& path) {
  // Tested before opening, so that a folder gets its own translated reason.
  if (QFileInfo(path).isDir())
    return Failure(path, QCoreApplication::translate("ChartExport", "это папка"));
  if (!file.open(QIODevice::WriteOnly))
    return Failure(path, file.errorString());
  return {};
}

// commit() also fails on a write error recorded earlier, so data that was only buffered is still
// accounted for.
QString Finish(QSaveFile& file, const QString& path) {
  if (!file.commit())
    return Failure(path, file.errorString());
  return {};
}

// A write cut short (a full disk, a size limit) returns fewer bytes and sets no error: it
// fails all the same, and a later write may never come to tell.
bool WriteAll(QSaveFile& file, const std::string& text) {
  const auto size = static_cast<qint64>(text.size());
  return file.write(text.data(), size) == size;
}

QString WriteFailureReason(const QSaveFile& file) {
  return file.error() != QFileDevice::NoError
             ? file.errorString()
             : QCoreApplication::translate("ChartExport", "записан не весь файл");
}

// to_chars ignores the locale, and 32 characters hold any double in shortest form (at most 24). On
// an error nothing is appended.
void AppendNumber(std::string& text, double value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  text.append(buffer.data(), error == std::errc() ? end : buffer.data());
}

}  // namespace

QImage ChartPicture(QChartView& view) {
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialized pixels.
  image.fill(view.palette().color(QPalette::Window));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, view.renderHints() & QPainter::Antialiasing);
  view.render(&painter);
  return image;
}

QByteArray ChartSvg(QChartView& view) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(view.size());
  // With the view box equal to the size, one SVG unit is one pixel of the view.
  svg.setViewBox(QRect(QPoint(0, 0), view.size()));
  svg.setTitle(view.chart()->title());
  QPainter painter(&svg);
  view.render(&painter);
  // The generator writes its document out when painting ends, so `bytes` is complete only after
  // this.
  painter.end();
  return bytes;
}

QString FileWriteFailure(const QString& path, const QString& reason) {
  return Failure(path, reason);
}

// A failure does not cancel the file: the caller must do so before dropping or committing it.
QString WriteWhole(QSaveFile& file, const QByteArray& bytes, const QString& path) {
  if (file.write(bytes) == bytes.size())
    return {};
  return Failure(path, WriteFailureReason(file));
}

QString SaveChartPicture(QChartView& view, const QString& path) {
  // Only the part after the last dot counts: "a.PNG" passes, "plot.v2" is refused before any file
  // is opened.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (!suffix.isEmpty() && suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
    return Failure(path, QCoreApplication::translate(
                             "ChartExport", "рисунок пишется только в PNG (.png) или SVG (.svg)"));
  QSaveFile file(path);
  if (QString error = Open(file, path); !error.isEmpty())
    return error;
  if (suffix == QLatin1String("svg")) {
    if (const QString error = WriteWhole(file, ChartSvg(view), path); !error.isEmpty()) {
      file.cancelWriting();
      return error;
    }
  } else {
    // The format is named outright because the path may have no extension.
    QImageWriter writer(&file, "png");
    if (!writer.write(ChartPicture(view))) {
      file.cancelWriting();
      return Failure(path, writer.errorString());
    }
  }
  return Finish(file, path);
}

// `xs` must be ascending for the binary searches, and `ys` at least as long.
QString SavePointsCsv(std::span<const double> xs, std::span<const double> ys, double xMin,
                      double xMax, const QString& path) {
  QSaveFile file(path);
  if (QString error = Open(file, path); !error.isEmpty())
    return error;
  const auto first = std::lower_bound(xs.begin(), xs.end(), xMin) - xs.begin();
  // Both bounds are inclusive: for xs 1, 2, 2, 3 and the range [2, 2], first is 1 and last is 3,
  // giving two rows. An empty range leaves just the header.
  const auto last = std::upper_bound(xs.begin(), xs.end(), xMax) - xs.begin();
  // RFC 4180 ends each record with CR LF.
  std::string text = "x,y\r\n";
  // Text is handed over in pieces of about 1 MiB, so memory stays bounded however many points
  // there are.
  constexpr std::size_t kChunk = 1 << 20;
  for (auto i = first; i < last; ++i) {
    AppendNumber(text, xs[static_cast<std::size_t>(i)]);
    text += ',';
    AppendNumber(text, ys[static_cast<std::size_t>(i)]);
    text += "\r\n";
    if (text.size() >= kChunk) {
      if (!WriteAll(file, text))
        break;
      text.clear();
    }
  }
  if (!WriteAll(file, text)) {
    // The reason is read before cancelWriting(), which sets an error of its own.
    const QString error = Failure(path, WriteFailureReason(file));
    file.cancelWriting();
    return error;
  }
  return Finish(file, path);
}

}  // namespace rootscan
