#include "window/form/report_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace rootscan {

void ClearReportBox(QPlainTextEdit& box) {
  box.clear();
}

void AppendReportLine(QPlainTextEdit& box, const QString& line) {
  const QString text = box.toPlainText();
  const QString lineBreak(QLatin1Char('\n'));
  // Through the box's own caret, so the new line is scrolled into view.
  box.moveCursor(QTextCursor::End);
  box.insertPlainText((text.isEmpty() || text.endsWith(lineBreak) ? QString() : lineBreak) + line +
                      lineBreak);
}

}  // namespace rootscan
