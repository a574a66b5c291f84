// The ticks an axis shows and their labels, chosen so that every label is read whole: as
// many round ticks as fit (at most the axis' own limit), each label at most 12 characters,
// and labels of neighbouring ticks at least a gap apart on the screen.
//
// Deep in a zoom the ticks share most of their leading digits ("4,59529665",
// "4,59529666", ...). Then, as plotting libraries do, the shared part is shown once as an
// offset at the axis' end ("+4,5952967E0"), and each tick is labelled with its distance
// from it ("-3E-8", "0", "1E-8"). The offset is the roundest number within the span: the
// multiple of the largest power of ten that the span holds.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace rootscan {

struct AxisTicks {
  double minimum = 0;
  double maximum = 0;
  std::vector<double> ticks;  // ascending, within [minimum, maximum]
  QStringList labels;         // one per tick, all distinct
  QString offset;             // to add to every label, e.g. "+4,5952967E0"; empty if none
};

struct TickFit {
  int maxIntervals = 1;  // at least 1
  // The axis' length in pixels; 0 when not known yet, then the ticks are not thinned.
  double pixels = 0;
  // A label's extent along the axis, in pixels (its width on x, its height on y).
  std::function<double(const QString&)> extent;
  double gap = 0;  // pixels between neighbouring labels
};

// The ticks of the span [low, high], by AutomaticScale, and their labels.
AxisTicks FittedTicks(double low, double high, const TickFit& fit, QChar decimalSeparator,
                      const QString& groupSeparator);

// The number that shows the most trailing zeros within [low, high] (low < high): a
// multiple of the largest power of ten that has a multiple there, the nearest to the
// middle; `power` receives that power's exponent.
double RoundestWithin(double low, double high, int* power = nullptr);

}  // namespace rootscan
