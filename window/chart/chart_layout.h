// The chart as the window's layout sets it: title "TChart" at the top, a flat plotting
// area without fill, the legend below it with the one entry "Функция f(x)" and its red
// swatch, and one red line series without point markers, drawn against the bottom and
// left axes, which scale to all of its points.
#pragma once

class QChartView;
class QColor;

namespace rootscan {

class LineSeries;

// Returns the series, owned by `view`. A ChartView is given the series to explore.
LineSeries* LayOutChart(QChartView& view, const QColor& background);

// Which lines have an entry: the window's legend always names the series' own line; a copy
// of the chart (the lab report's) names only the lines it shows.
enum class LegendEntries { kWindow, kDrawnLines };

// Fits the legend's box to the entries of the series' lines again, once lines have come
// or gone. Labels too long for one row are shortened.
void FitLegend(QChartView& view, const LineSeries& series,
               LegendEntries which = LegendEntries::kWindow);

}  // namespace rootscan
