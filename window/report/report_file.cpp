#include "window/report/report_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "window/chart/chart_export.h"
#include "window/report/page_breaks.h"
#include "window/report/report_document.h"

namespace rootscan {

namespace {

// QTextDocument::print adds margins of 2 cm and the page numbers; these are the paper's own,
// so that the text is kReportTextWidth wide: 210 - 2 * (5 + 20) = 160 mm.
constexpr double kPaperMarginMm = 5;
constexpr int kPdfResolution = 300;

void WritePdf(QTextDocument& document, const QString& title, QIODevice& device) {
  QPdfWriter pdf(&device);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(kPaperMarginMm, kPaperMarginMm, kPaperMarginMm, kPaperMarginMm),
                     QPageLayout::Millimeter);
  pdf.setResolution(kPdfResolution);
  pdf.setTitle(title);
  pdf.setCreator(QStringLiteral("rootscan"));
  KeepParagraphsWhole(document, pdf);
  document.print(&pdf);
}

}  // namespace

QString SaveReport(const ReportContent& content, const ReportChart& chart, const QString& path,
                   const std::function<bool()>& keepGoing) {
  const auto cancelled = [&] { return keepGoing && !keepGoing(); };
  const QFileInfo info(path);
  const QString suffix = info.suffix().toLower();
  const bool odt = suffix == QLatin1String("odt");
  if (!odt && !suffix.isEmpty() && suffix != QLatin1String("pdf"))
    return FileWriteFailure(
        path, QCoreApplication::translate("LabReport",
                                          "отчёт пишется только в PDF (.pdf) или ODT (.odt)"));
  if (info.isDir())
    return FileWriteFailure(path, QCoreApplication::translate("LabReport", "это папка"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return FileWriteFailure(path, file.errorString());

  const std::unique_ptr<QTextDocument> document =
      ReportDocument(content, chart, odt ? ReportTarget::kOpenDocument : ReportTarget::kPrinted);
  // Made whole in memory first: the ODF writer closes the device it wrote to, which a
  // QSaveFile must not be, and neither writer tells of a write cut short (a full disk, a
  // size limit); one write here does.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (odt) {
    QTextDocumentWriter writer(&buffer, "ODF");
    if (!writer.write(document.get())) {
      file.cancelWriting();
      return FileWriteFailure(path, writer.device()->errorString());
    }
  } else {
    buffer.open(QIODevice::WriteOnly);
    WritePdf(*document, QString::fromStdString(content.title), buffer);
  }
  if (cancelled()) {
    file.cancelWriting();
    return {};
  }
  if (const QString error = WriteWhole(file, bytes, path); !error.isEmpty()) {
    file.cancelWriting();
    return error;
  }
  if (!file.commit())
    return FileWriteFailure(path, file.errorString());
  return {};
}

}  // namespace rootscan
