#include "cli/console_view.h"

namespace rootscan {

ConsoleView::ConsoleView(const std::array<std::string, 5>& fields, const Equation& equation,
                         std::FILE* chart, bool explain, MethodId method)
    : fields_(fields), equation_(equation), chart_(chart), explain_(explain), method_(method) {}

std::string ConsoleView::FieldText(int field) {
  return fields_.at(field - 1);
}

void ConsoleView::ClearReport() {
  report_.clear();
  log_.Begin(equation_);  // the solve action clears the report first
}

void ConsoleView::AppendReportLine(const std::string& line) {
  report_.push_back(line);
}

void ConsoleView::AppendChartPoint(double x, double y, const std::string&, std::uint32_t) {
  if (chart_ != nullptr)
    std::fprintf(chart_, "%.17g %.17g\n", x, y);
}

void ConsoleView::ShowMessage(const std::string& text) {
  // A carriage return starts a new line in the message box; on a terminal it is a line break.
  std::string shown = text;
  for (char& c : shown) {
    if (c == '\r')
      c = '\n';
  }
  std::fprintf(stderr, "%s\n", shown.c_str());
  message_ = shown;
}

}  // namespace rootscan
