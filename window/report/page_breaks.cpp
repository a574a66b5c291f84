// Lays the document out as QTextDocument::print does in Qt 6.4 (a clone on the printer's
// device, margins of 2 cm at the screen's resolution, pages as large as the device's) and
// gives a page break to each block a page boundary would cut, in order, so that each break
// is judged on the pages the earlier ones made.
#include "window/report/page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace rootscan {

namespace {

constexpr double kPrintMarginCm = 2;
constexpr double kSlackCm = 0.3;

// The resolution print() takes the document's own lengths at.
QPointF ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return {100, 100};  // as Qt assumes without a screen
  return {std::round(screen->logicalDotsPerInchX()), std::round(screen->logicalDotsPerInchY())};
}

void BreakBefore(const QTextBlock& block) {
  QTextBlockFormat format;
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor(block).mergeBlockFormat(format);
}

}  // namespace

void KeepParagraphsWhole(QTextDocument& document, QPagedPaintDevice& device) {
  const std::unique_ptr<QTextDocument> printed(document.clone());
  QAbstractTextDocumentLayout& layout = *printed->documentLayout();
  layout.setPaintDevice(&device);
  // Objects (the chart) take the size their handler gives them, as print() copies it.
  if (auto* handler = dynamic_cast<QObject*>(
          document.documentLayout()->handlerForObject(QTextFormat::ImageObject)))
    layout.registerHandler(QTextFormat::ImageObject, handler);
  const QPointF dpi = ScreenDpi();
  QTextFrameFormat frame = printed->rootFrame()->frameFormat();
  frame.setLeftMargin(static_cast<int>(kPrintMarginCm / 2.54 * dpi.x()));
  frame.setRightMargin(static_cast<int>(kPrintMarginCm / 2.54 * dpi.x()));
  frame.setTopMargin(static_cast<int>(kPrintMarginCm / 2.54 * dpi.y()));
  frame.setBottomMargin(static_cast<int>(kPrintMarginCm / 2.54 * dpi.y()));
  printed->rootFrame()->setFrameFormat(frame);
  printed->setPageSize(QSizeF(device.width(), device.height()));
  const double pageHeight = printed->pageSize().height();
  // print() lays its own clone out, which may end a page a few points apart from this one: a
  // block that ends this close to the foot of a page counts as running onto the next.
  const double slack = kSlackCm / 2.54 * device.logicalDpiY();
  const auto page = [pageHeight](double y) { return static_cast<int>(std::floor(y / pageHeight)); };

  // The blocks of the body; a table repeats its header on every page it runs onto.
  // A break in the clone lays the rest out anew, so that each later one is judged on the
  // pages the earlier ones made; the document takes them all at the end.
  std::vector<int> breaks;
  const auto breakBefore = [&](const QTextBlock& block) {
    BreakBefore(block);
    breaks.push_back(block.blockNumber());
  };
  std::optional<QTextBlock> heading;  // until what it heads is placed
  double headingTop = 0;
  for (QTextFrame::iterator it = printed->rootFrame()->begin(); !it.atEnd(); ++it) {
    QTextFrame* table = it.currentFrame();
    const QTextBlock block = table != nullptr ? QTextBlock() : it.currentBlock();
    if (table == nullptr && block.length() <= 1)
      continue;  // an empty block, a gap
    // Where its lines stand: the margins around it may well run onto another page.
    double top = 0, firstBottom = 0, bottom = 0;
    if (table != nullptr) {
      top = layout.frameBoundingRect(table).top();
      firstBottom = top + 2 * slack;  // its caption and header
    } else {
      layout.blockBoundingRect(block);  // lays the document out up to the block
      const double origin = block.layout()->position().y();
      const QTextLayout& lines = *block.layout();
      if (lines.lineCount() == 0)
        continue;
      const QTextLine first = lines.lineAt(0);
      const QTextLine last = lines.lineAt(lines.lineCount() - 1);
      top = origin + first.y();
      firstBottom = origin + first.y() + first.height();
      bottom = origin + last.y() + last.height();
    }
    if (heading) {
      if (page(headingTop) != page(firstBottom + slack))
        breakBefore(*heading);
      heading.reset();
    }
    if (table != nullptr)
      continue;
    if (block.blockFormat().boolProperty(kKeepWithNext)) {
      heading = block;
      headingTop = top;
    } else if (page(top) != page(bottom + slack)) {
      breakBefore(block);
    }
  }
  for (const int block : breaks)
    BreakBefore(document.findBlockByNumber(block));
}

}  // namespace rootscan
