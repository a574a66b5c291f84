// The chart written out: its picture as PNG or SVG, the stored points of the visible x
// range as CSV, the picture to the clipboard. Files are written through QSaveFile, so a
// failure leaves no partial file and an existing file keeps its contents.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <span>

class QChartView;
class QSaveFile;

namespace rootscan {

// The picture of `view` as it stands, at its size.
QImage ChartPicture(QChartView& view);

// The picture of `view` as it stands, as an SVG document (a vector drawing).
QByteArray ChartSvg(QChartView& view);

// Writes the picture of `view` to `path`: SVG (a vector drawing) when the name ends in
// ".svg", PNG when it ends in ".png" or has no extension. Returns the reason of a failure,
// or an empty string.
QString SaveChartPicture(QChartView& view, const QString& path);

// Writes the points with x in [xMin, xMax] as CSV: a header row "x,y", then one row per
// point, comma-separated with "." as the decimal point, each value in the shortest form
// that reads back to the same double. Returns the reason of a failure, or an empty string.
QString SavePointsCsv(std::span<const double> xs, std::span<const double> ys, double xMin,
                      double xMax, const QString& path);

// The text that tells why `path` could not be written, for every file the window writes.
QString FileWriteFailure(const QString& path, const QString& reason);

// Writes `bytes` to `file`, opened for `path`; a write cut short is a failure too. Returns
// the failure's text, or an empty string.
QString WriteWhole(QSaveFile& file, const QByteArray& bytes, const QString& path);

}  // namespace rootscan
