// Labels are tried from the most ticks down: the first count whose widest label fits the
// distance between two ticks wins. Plain labels ("#,##0.###") are kept while they are
// short; longer ones give way to the offset form when that is shorter.
#include "window/chart/axis_ticks.h"

#include <algorithm>
#include <cmath>

#include "window/chart/axis_scale.h"
#include "window/chart/tick_label.h"

namespace rootscan {

namespace {

// Plain labels up to this length are read at a glance; beyond it the offset form is tried.
constexpr int kLongestPlainBeforeOffset = 8;
// Offset distances this short stay in "#,##0.###"; longer ones are written scientific.
constexpr int kLongestPlainDistance = 6;

double PowerOfTen(int exponent) {
  return std::pow(10.0, exponent);
}

// The exponent of the increment's leading digit.
int LeadingExponent(double increment) {
  return static_cast<int>(std::floor(std::log10(increment) + 1e-9));
}

qsizetype Longest(const QStringList& labels) {
  qsizetype longest = 0;
  for (const QString& label : labels)
    longest = std::max(longest, label.size());
  return longest;
}

// The labels of `ticks` as distances from `offset`, each a whole multiple of the
// increment's leading power of ten, so rounding in the subtraction never shows.
QStringList DistanceLabels(const std::vector<double>& ticks, double increment, double offset,
                           QChar decimalSeparator, const QString& groupSeparator) {
  const double unit = PowerOfTen(LeadingExponent(increment));
  std::vector<double> distances;
  for (const double tick : ticks)
    distances.push_back(std::round((tick - offset) / unit) * unit);
  QStringList plain, scientific;
  for (const double distance : distances) {
    plain << AxisTickLabel(distance, increment, decimalSeparator, groupSeparator);
    scientific << ScientificTickLabel(distance, increment, decimalSeparator);
  }
  return Longest(plain) <= kLongestPlainDistance ? plain : scientific;
}

// "+4,5952967E0": the offset with the digits down to its power of ten.
QString OffsetLabel(double offset, int power, QChar decimalSeparator) {
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(offset))));
  const QString digits =
      ScientificTickLabel(offset, PowerOfTen(std::min(power, exponent)), decimalSeparator);
  return offset > 0 ? QLatin1Char('+') + digits : digits;
}

AxisTicks Labelled(const AxisScale& scale, QChar decimalSeparator, const QString& groupSeparator) {
  AxisTicks result{scale.minimum, scale.maximum, {}, {}, {}};
  const double increment =
      scale.ticks.size() > 1 ? scale.ticks[1] - scale.ticks[0] : scale.maximum - scale.minimum;
  QStringList plain;
  std::vector<double> kept;
  // A tick whose label repeats the previous one is left out.
  for (const double tick : scale.ticks) {
    const QString label = AxisTickLabel(tick, increment, decimalSeparator, groupSeparator);
    if (!plain.isEmpty() && plain.back() == label)
      continue;
    plain << label;
    kept.push_back(tick);
  }
  result.ticks = kept;
  result.labels = plain;
  if (Longest(plain) <= kLongestPlainBeforeOffset || !(increment > 0) ||
      !(scale.maximum > scale.minimum))
    return result;
  int power = 0;
  const double offset = RoundestWithin(scale.minimum, scale.maximum, &power);
  if (offset == 0 || !std::isfinite(offset))
    return result;
  const QStringList distances =
      DistanceLabels(scale.ticks, increment, offset, decimalSeparator, groupSeparator);
  if (Longest(distances) >= Longest(plain))
    return result;
  result.ticks = scale.ticks;
  result.labels = distances;
  result.offset = OffsetLabel(offset, power, decimalSeparator);
  return result;
}

bool Fits(const AxisTicks& axis, const TickFit& fit) {
  if (fit.pixels <= 0 || !fit.extent || axis.ticks.size() < 2)
    return true;
  const double span = axis.maximum - axis.minimum;
  double closest = fit.pixels;
  for (std::size_t i = 1; i < axis.ticks.size(); ++i)
    closest = std::min(closest, (axis.ticks[i] - axis.ticks[i - 1]) / span * fit.pixels);
  double widest = 0;
  for (const QString& label : axis.labels)
    widest = std::max(widest, fit.extent(label));
  return widest + fit.gap <= closest;
}

}  // namespace

double RoundestWithin(double low, double high, int* power) {
  int exponent = static_cast<int>(std::floor(std::log10(high - low)));
  const auto multipleWithin = [&](int e) {
    const double step = PowerOfTen(e);
    const double multiple = std::ceil(low / step) * step;
    return multiple <= high && std::isfinite(multiple);
  };
  while (exponent < 308 && multipleWithin(exponent + 1))
    ++exponent;
  const double step = PowerOfTen(exponent);
  const double middle = low + (high - low) / 2;
  double best = std::ceil(low / step) * step;
  for (double candidate = best + step; candidate <= high; candidate += step) {
    if (std::abs(candidate - middle) < std::abs(best - middle))
      best = candidate;
  }
  if (power != nullptr)
    *power = exponent;
  return best;
}

AxisTicks FittedTicks(double low, double high, const TickFit& fit, QChar decimalSeparator,
                      const QString& groupSeparator) {
  AxisTicks axis;
  for (int intervals = std::max(1, fit.maxIntervals); intervals >= 1; --intervals) {
    axis = Labelled(AutomaticScale(low, high, intervals), decimalSeparator, groupSeparator);
    if (Fits(axis, fit))
      break;
  }
  return axis;
}

}  // namespace rootscan
