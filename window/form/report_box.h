// The report box's two operations. After a clear, each appended line is stored followed
// by a line break, so n appends leave exactly n lines, the newest at the bottom.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace rootscan {

void ClearReportBox(QPlainTextEdit& box);

// A line break goes first when the box's text does not end with one (the user may have
// typed into the box).
void AppendReportLine(QPlainTextEdit& box, const QString& line);

}  // namespace rootscan
