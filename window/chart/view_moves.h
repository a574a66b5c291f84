// The moves of the chart's view, as arithmetic on view boxes: zooming about a point,
// panning by a share of the view, and moving by a distance in the plane.
#pragma once

#include "window/chart/reduced_polyline.h"

namespace rootscan {

// `box` scaled by `factor` (below 1 zooms in) about the point (x, y), which stays where
// it is on the screen.
ViewBox ZoomedAbout(const ViewBox& box, double x, double y, double factor);

// `box` moved by the shares `dx` and `dy` of its width and height.
ViewBox Panned(const ViewBox& box, double dx, double dy);

// `box` moved by `dx` and `dy` in the plane's own units.
ViewBox MovedBy(const ViewBox& box, double dx, double dy);

}  // namespace rootscan
