// Page breaks a reader expects, which Qt's text layout does not make by itself: a paragraph
// is not split over two pages (leaving a line, or one word, alone at the top of the next),
// and a heading does not stay at the foot of a page apart from what it heads.
#pragma once

#include <QTextFormat>

class QPagedPaintDevice;
class QTextDocument;

namespace rootscan {

// The block format property of a heading: it goes to the page of what follows it.
inline constexpr int kKeepWithNext = QTextFormat::UserProperty + 1;

// Lays `document` out as QTextDocument::print lays it out on `device`, and gives every
// paragraph of the document's body that would be split over two pages, and every heading
// parted from what follows, a page break before it.
void KeepParagraphsWhole(QTextDocument& document, QPagedPaintDevice& device);

}  // namespace rootscan
