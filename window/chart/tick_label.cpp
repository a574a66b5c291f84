// Rounded to three decimals first, then split into integer and fraction digits, so
// 999.9996 becomes "1,000" (with "," grouping) and -0.0004 becomes "0" without a sign.
#include "window/chart/tick_label.h"

#include <array>
#include <charconv>
#include <string_view>

namespace rootscan {

QString TickLabel(double value, QChar decimalSeparator, const QString& groupSeparator) {
  std::array<char, 400> buffer{};  // the largest double has 309 integer digits
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 3);
  if (error != std::errc())
    return QString::number(value);
  std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

  const bool negative = text.front() == '-';
  if (negative)
    text.remove_prefix(1);
  const std::size_t point = text.find('.');
  std::string_view integer = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.remove_suffix(1);

  QString label;
  if (negative && (integer != "0" || !fraction.empty()))
    label += QLatin1Char('-');
  for (std::size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0)
      label += groupSeparator;
    label += QLatin1Char(integer[i]);
  }
  if (!fraction.empty()) {
    label += decimalSeparator;
    label += QLatin1String(fraction.data(), static_cast<qsizetype>(fraction.size()));
  }
  return label;
}

}  // namespace rootscan
