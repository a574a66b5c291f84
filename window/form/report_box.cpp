#include "window/form/report_box.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace rootscan {

void ClearReportBox(QPlainTextEdit& box) {
  box.clear();
}

void AppendReportLine(QPlainTextEdit& box, const QString& line) {
  const QString lineBreak(QLatin1Char('\n'));
  // The text is empty or ends with a line break exactly when its last block is empty: asked
  // of that block, not of the whole text, each line costs the same however many came before.
  const bool atLineStart = box.document()->lastBlock().text().isEmpty();
  // Through the box's own caret, so the new line is scrolled into view.
  box.moveCursor(QTextCursor::End);
  box.insertPlainText((atLineStart ? QString() : lineBreak) + line + lineBreak);
}

}  // namespace rootscan
