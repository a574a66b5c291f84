// The lab report written to a file: ODT (an editable text document) when the name ends in
// ".odt", otherwise PDF on A4 pages, numbered, with every font embedded. Written through
// QSaveFile, so a failure leaves no file and an existing file keeps its contents.
#pragma once

#include <QString>
#include <functional>

#include "window/report/report_chart.h"
#include "window/report/report_content.h"

namespace rootscan {

// Returns the reason of a failure, or an empty string. Once `keepGoing` says false, the file
// is left as it was (none, or its old contents), and the string is empty: a cancel, not a
// failure.
QString SaveReport(const ReportContent& content, const ReportChart& chart, const QString& path,
                   const std::function<bool()>& keepGoing = {});

}  // namespace rootscan
