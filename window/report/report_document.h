// The lab report laid out as a Qt text document: the title, headings, paragraphs, the report
// lines in a fixed-width face, tables whose caption and header are repeated on every page
// they run onto, and the chart, drawn as the recorded picture wherever the document is painted
// (so a PDF holds lines and text, not pixels) and kept as SVG in an ODT.
#pragma once

#include <memory>

#include "window/report/report_chart.h"
#include "window/report/report_content.h"

class QTextDocument;

namespace rootscan {

// The width of the text on an A4 page with the margins the report is printed with, in the
// document's pixels (1/96 inch): the chart is drawn this wide.
inline constexpr double kReportTextWidth = 604;

// Where the document goes: Qt's ODF writer keeps less of a table's look than the printed
// page shows (no cell borders, no share of the page's width), so its tables are given their
// borders and width in the forms it writes.
enum class ReportTarget { kPrinted, kOpenDocument };

std::unique_ptr<QTextDocument> ReportDocument(const ReportContent& content,
                                              const ReportChart& chart, ReportTarget target);

}  // namespace rootscan
