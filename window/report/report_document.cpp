#include "window/report/report_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <optional>
#include <vector>

#include "window/report/page_breaks.h"

namespace rootscan {

namespace {

const QString kChartName = QStringLiteral("chart.svg");
const QStringList kTextFont = {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
const QStringList kLinesFont = {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")};
const QColor kBorder(110, 110, 110);
// The text's width on the page, in points: a table of the ODT is this wide.
constexpr double kOdtTableWidthPoints = kReportTextWidth * 0.75;

// Draws the chart by playing its recorded picture back, so that it stays vector graphics
// with its labels as text on every paint device. Qt's own handler would draw the SVG resource
// as an image, in pixels.
class ChartObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  ChartObject(const ReportChart& chart, QObject* parent)
      : QObject(parent), picture_(chart.picture), size_(chart.size) {}

  QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
    const QTextImageFormat picture = format.toImageFormat();
    // The size is in the document's pixels; a printer lays the document out in its own.
    const QPaintDevice* device = document->documentLayout()->paintDevice();
    const double scale = device != nullptr ? device->logicalDpiX() / 96.0 : 1.0;
    return QSizeF(picture.width(), picture.height()) * scale;
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat&) override {
    if (size_.isEmpty())
      return;
    // A picture plays back scaled from the resolution it was recorded at to the device's.
    const double scale =
        rect.width() / size_.width() * picture_.logicalDpiX() / painter->device()->logicalDpiX();
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(scale, scale);
    painter->drawPicture(0, 0, picture_);
    painter->restore();
  }

 private:
  QPicture picture_;
  QSize size_;
};

// Equal columns wrap a long number or a method's name while a short column stays half
// empty. Each column gets its longest cell's width (a header may wrap between its words); a
// table too wide for the page takes a smaller type, down to a size still read, and at that
// size its cells of several words ("outside the interval", a method's name) wrap between
// them, never inside a word or a number.
struct TableLayout {
  std::vector<double> widths;  // in the document's pixels, the cells' padding included
  double points = 0;
};

TableLayout FitColumns(const TextTable& cells) {
  constexpr double kLargestPoints = 8.5;
  constexpr double kSmallestPoints = 6.5;
  constexpr double kCellPadding = 2 * 3 + 2;
  for (double points = kLargestPoints;; points -= 0.5) {
    QFont plain;
    plain.setFamilies(kTextFont);
    plain.setPointSizeF(points);
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF plainMetrics(plain);
    const QFontMetricsF boldMetrics(bold);
    // Per column: its longest line whole, and its longest word (the least it can take).
    std::vector<double> whole(cells.header.size(), kCellPadding);
    std::vector<double> least(cells.header.size(), kCellPadding);
    const auto take = [&](std::size_t column, const QString& text, const QFontMetricsF& metrics,
                          bool headerLine) {
      for (const QString& line : text.split(u'\n')) {
        // A header may always wrap between its words: it does not set the column's width.
        if (!headerLine)
          whole[column] = std::max(whole[column], metrics.horizontalAdvance(line) + kCellPadding);
        for (const QString& word : line.split(u' '))
          least[column] = std::max(least[column], metrics.horizontalAdvance(word) + kCellPadding);
      }
    };
    for (std::size_t column = 0; column < cells.header.size(); ++column)
      take(column, QString::fromStdString(cells.header[column]), boldMetrics, true);
    for (const std::vector<std::string>& row : cells.rows) {
      for (std::size_t column = 0; column < row.size() && column < whole.size(); ++column)
        take(column, QString::fromStdString(row[column]), plainMetrics, false);
    }
    // The page lays its type out at the printer's resolution, where a word may come out a
    // little wider than measured here: a column gets a little room beside its longest word.
    constexpr double kWordRoom = 1.08;
    double wholeTotal = 0, leastTotal = 0, wrapping = 0;
    for (std::size_t column = 0; column < whole.size(); ++column) {
      least[column] *= kWordRoom;
      whole[column] = std::max(whole[column], least[column]);
      wholeTotal += whole[column];
      leastTotal += least[column];
      wrapping += whole[column] - least[column];
    }
    if (wholeTotal <= kReportTextWidth)
      return {whole, points};
    if (points <= kSmallestPoints) {
      // Every column its longest word; what is left goes to the columns that wrap, as much
      // to each as it would need to stand whole.
      const double room = std::max(0.0, kReportTextWidth - leastTotal);
      std::vector<double> widths = least;
      for (std::size_t column = 0; column < widths.size() && wrapping > 0; ++column)
        widths[column] += room * (whole[column] - least[column]) / wrapping;
      return {widths, points};
    }
  }
}

// The columns' widths as the target reads them. The printed page takes shares of the text's
// width. LibreOffice ignores a share in an ODT's column style (it gives every column the
// same width then), so there each column gets its share of the table's width in points.
QVector<QTextLength> ColumnWidths(const TableLayout& layout, ReportTarget target) {
  double total = 0;
  for (const double width : layout.widths)
    total += width;
  QVector<QTextLength> lengths;
  for (const double width : layout.widths) {
    const double share = width / total;
    lengths.append(target == ReportTarget::kPrinted
                       ? QTextLength(QTextLength::PercentageLength, 100 * share)
                       : QTextLength(QTextLength::FixedLength, share * kOdtTableWidthPoints));
  }
  return lengths;
}

QTextCharFormat TextFormat(double points, bool bold = false, const QStringList& font = kTextFont) {
  QTextCharFormat format;
  format.setFontFamilies(font);
  // Qt's ODF writer reads the family from the property of Qt 5's single family.
  format.setProperty(QTextFormat::OldFontFamily, font.front());
  format.setFontPointSize(points);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

QTextBlockFormat BlockFormat(double spaceBefore, double spaceAfter) {
  QTextBlockFormat format;
  format.setTopMargin(spaceBefore);
  format.setBottomMargin(spaceAfter);
  return format;
}

class Writer {
 public:
  Writer(QTextDocument& document, ReportTarget target) : cursor_(&document), target_(target) {}

  void Block(const std::string& text, const QTextBlockFormat& block,
             const QTextCharFormat& format) {
    if (first_)
      cursor_.setBlockFormat(block);  // the document starts with a block
    else
      cursor_.insertBlock(block);
    first_ = false;
    cursor_.setBlockCharFormat(format);
    cursor_.insertText(QString::fromStdString(text), format);
  }

  void Table(const TextTable& cells, const std::string& caption,
             const std::optional<ReportBlock::Gap>& gap) {
    if (!first_)
      cursor_.insertBlock(BlockFormat(0, 0), TextFormat(5));
    first_ = false;
    QTextTableFormat format;
    format.setTopMargin(4);
    format.setBottomMargin(4);
    const int captionRows = caption.empty() ? 0 : 1;
    format.setHeaderRowCount(captionRows + 1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    const bool printed = target_ == ReportTarget::kPrinted;
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(kBorder);
    // The ODF writer writes a width as points, a share of the page among them.
    format.setWidth(printed ? QTextLength(QTextLength::PercentageLength, 100)
                            : QTextLength(QTextLength::FixedLength, kOdtTableWidthPoints));
    const int firstRow = captionRows + 1;
    const int gapRow = gap ? firstRow + static_cast<int>(gap->before) : -1;
    const int rows = firstRow + static_cast<int>(cells.rows.size()) + (gap ? 1 : 0);
    const int columns = static_cast<int>(cells.header.size());
    const TableLayout layout = FitColumns(cells);
    format.setColumnWidthConstraints(ColumnWidths(layout, target_));
    QTextTable* table = cursor_.insertTable(rows, columns, format);
    const auto spanning = [&](int row, const std::string& text, const QTextCharFormat& look) {
      table->mergeCells(row, 0, 1, columns);
      table->cellAt(row, 0).firstCursorPosition().insertText(QString::fromStdString(text), look);
    };
    if (captionRows > 0)
      spanning(0, caption, TextFormat(9.5, true));
    for (int row = captionRows; row < rows; ++row) {
      if (row == gapRow) {
        spanning(row, gap->text, TextFormat(layout.points));
        continue;
      }
      const bool header = row == captionRows;
      const int source = row - firstRow - (gap && row > gapRow ? 1 : 0);
      const std::vector<std::string>& texts =
          header ? cells.header : cells.rows[static_cast<std::size_t>(source)];
      for (int column = 0; column < columns; ++column) {
        QTextTableCell cell = table->cellAt(row, column);
        // The cell's own format sets the type of an empty cell, whose line would otherwise
        // be as high as the document's larger default type and make its row taller.
        QTextTableCellFormat look = cell.format().toTableCellFormat();
        look.merge(TextFormat(layout.points, header));
        if (header)
          look.setBackground(QColor(225, 225, 225));
        cell.setFormat(look);
        // A cell's first block carries the cell itself in its character format: the text
        // gets its own format, the block keeps that one. An empty cell gets a no-break space:
        // the ODT keeps no type for an empty paragraph, and LibreOffice would make its row
        // as high as its own default type.
        const std::string& text = texts[static_cast<std::size_t>(column)];
        cell.firstCursorPosition().insertText(
            text.empty() ? QString(QChar::Nbsp) : QString::fromStdString(text),
            TextFormat(layout.points, header));
      }
    }
    // The block the document keeps after a table is a small gap before what follows.
    cursor_.movePosition(QTextCursor::End);
    cursor_.setBlockFormat(BlockFormat(0, 0));
    cursor_.setBlockCharFormat(TextFormat(5));
  }

  void Chart(QSize size) {
    QTextBlockFormat centred = BlockFormat(4, 4);
    centred.setAlignment(Qt::AlignHCenter);
    Block({}, centred, TextFormat(10));
    QTextImageFormat picture;
    picture.setName(kChartName);
    const double scale = kReportTextWidth / std::max(1, size.width());
    picture.setWidth(kReportTextWidth);
    picture.setHeight(size.height() * scale);
    cursor_.insertImage(picture);
  }

 private:
  QTextCursor cursor_;
  ReportTarget target_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content,
                                              const ReportChart& chart, ReportTarget target) {
  auto document = std::make_unique<QTextDocument>();
  QFont font;
  font.setFamilies(kTextFont);
  font.setPointSizeF(10);
  document->setDefaultFont(font);
  // The ODF writer keeps the resource; printed, the chart is played back by ChartObject.
  if (target == ReportTarget::kOpenDocument)
    document->addResource(QTextDocument::ImageResource, QUrl(kChartName), ReportChartSvg(chart));
  document->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(content.title));

  Writer writer(*document, target);
  writer.Block(content.title, BlockFormat(0, 6), TextFormat(17, true));
  for (const ReportSection& section : content.sections) {
    if (!section.heading.empty()) {
      QTextBlockFormat heading = BlockFormat(12, 4);
      heading.setProperty(kKeepWithNext, true);
      writer.Block(section.heading, heading, TextFormat(13, true));
    }
    for (const ReportBlock& block : section.blocks) {
      switch (block.kind) {
        case ReportBlock::Kind::kParagraph:
          writer.Block(block.text, BlockFormat(0, 4), TextFormat(10));
          break;
        case ReportBlock::Kind::kReportLines:
          for (const std::string& line : block.lines)
            writer.Block(line, BlockFormat(0, 0), TextFormat(10, false, kLinesFont));
          writer.Block({}, BlockFormat(0, 2), TextFormat(4));
          break;
        case ReportBlock::Kind::kTable:
          writer.Table(block.table, block.text, block.gap);
          break;
        case ReportBlock::Kind::kChart:
          writer.Chart(chart.size);
          break;
      }
    }
  }
  // Asking for the layout makes one, which would then lay the document out anew at every
  // insertion: it comes once the document is whole.
  document->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                              new ChartObject(chart, document.get()));
  return document;
}

}  // namespace rootscan

#include "report_document.moc"
