// Rounded to the shown decimals first, then split into integer and fraction digits, so
// 999.9996 becomes "1,000" (with "," grouping) and -0.0004 becomes "0" without a sign.
#include "window/chart/tick_label.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace rootscan {

namespace {

constexpr int kLongestPlainLabel = 12;      // in "#,##0.###"
constexpr int kMostSignificantDigits = 17;  // a double carries no more

// The value is rounded while it is turned into text, and only the fraction then loses its trailing
// zeros, so 100 keeps both of its own. With three decimals 1234.5 becomes "1234.500", splits into
// "1234" and "500", and comes out as "1,234.5".
QString FixedLabel(double value, int decimals, QChar decimalSeparator,
                   const QString& groupSeparator) {
  // Sign, integer digits and point take at most 311 characters, which leaves 489 for decimals; the
  // smallest positive double as increment asks for 324.
  std::array<char, 800> buffer{};  // the largest double has 309 integer digits
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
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
    // A separator goes before a digit when the digits left, this one included, are a multiple of
    // three: in "1234567" before the 2 and the 5. Testing i keeps "123" from starting with one.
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

// Mantissa with `decimals` digits after the point, trailing zeros dropped, then "E" and
// the exponent without sign padding or leading zeros.
QString ScientificLabel(double value, int decimals, QChar decimalSeparator) {
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, decimals);
  if (error != std::errc())
    return QString::number(value);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string_view::npos) {
    // The loop ends at the point at the latest, so the leading digit stays: "3.000" shrinks to
    // "3." and then to "3".
    while (mantissa.back() == '0')
      mantissa.remove_suffix(1);
    if (mantissa.back() == '.')
      mantissa.remove_suffix(1);
  }
  // Reading the exponent as a number drops its plus sign and padding: "+06" gives 6 and "-05"
  // gives -5.
  const int exponent = std::stoi(std::string(text.substr(e + 1)));
  QString label = QString::fromLatin1(mantissa.data(), static_cast<qsizetype>(mantissa.size()));
  label.replace(QLatin1Char('.'), decimalSeparator);
  return label + QLatin1Char('E') + QString::number(exponent);
}

// Decimal places that tell apart values `increment` apart (a 1, 2 or 5 times a power of
// ten).
int DecimalsFor(double increment) {
  if (!(increment > 0) || !std::isfinite(increment))
    return 0;
  // An increment of 0.0002 has -log10 near 3.7 and needs 4 decimals; 10 gives -1, raised to 0. The
  // small subtraction keeps a logarithm that lands a hair above 3 from asking for a fourth
  // decimal.
  return std::max(0, static_cast<int>(std::ceil(-std::log10(increment) - 1e-9)));
}

}  // namespace

QString TickLabel(double value, QChar decimalSeparator, const QString& groupSeparator) {
  return FixedLabel(value, 3, decimalSeparator, groupSeparator);
}

QString AxisTickLabel(double value, double increment, QChar decimalSeparator,
                      const QString& groupSeparator) {
  const int decimals = std::max(3, DecimalsFor(increment));
  const QString plain = FixedLabel(value, 3, decimalSeparator, groupSeparator);
  if (plain.size() <= kLongestPlainLabel) {
    if (decimals == 3)
      return plain;
    // With ticks 0.0002 apart, 1.0002 is "1" in the plain form and "1.0002" here. Among ticks
    // 1E-20 apart the plain form is a short "0", but this one runs to 22 characters, so the
    // scientific form takes over.
    const QString label = FixedLabel(value, decimals, decimalSeparator, groupSeparator);
    if (label.size() <= kLongestPlainLabel)
      return label;
  }
  return ScientificTickLabel(value, increment, decimalSeparator);
}

QString ScientificTickLabel(double value, double increment, QChar decimalSeparator) {
  // Zero has no finite logarithm to take an exponent from.
  if (value == 0)
    return QStringLiteral("0");
  // The mantissa's decimals reach down to the increment's leading digit.
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  // Without a usable increment the value's own exponent stands in, which leaves no decimals.
  const int incrementExponent = increment > 0 && std::isfinite(increment)
                                    ? static_cast<int>(std::floor(std::log10(increment) + 1e-9))
                                    : exponent;
  // For 1.25E-20 among ticks 5E-22 apart the exponents are -20 and -22, so two decimals remain. An
  // increment larger than the value would give a negative count, hence the lower bound.
  const int mantissaDecimals =
      std::clamp(exponent - incrementExponent, 0, kMostSignificantDigits - 1);
  return ScientificLabel(value, mantissaDecimals, decimalSeparator);
}

QString LabelGroupSeparator(QChar decimalSeparator, const QString& localeGroupSeparator) {
  // With "." in both roles 1234.5 would read "1.234.5"; the space makes it "1 234.5".
  if (localeGroupSeparator == QString(decimalSeparator))
    return QStringLiteral(" ");
  return localeGroupSeparator;
}

}  // namespace rootscan
