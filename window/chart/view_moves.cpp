/*
 * Derives new view boxes from a given one, which is left unchanged.
 */
#include "window/chart/view_moves.h"

namespace rootscan {

ViewBox ZoomedAbout(const ViewBox& box, double x, double y, double factor) {
  // Each edge's distance from the point is scaled: 0 to 10 about x = 2 by 0.5 becomes 1 to 6.
  return {x - (x - box.xMin) * factor, x + (box.xMax - x) * factor, y - (y - box.yMin) * factor,
          y + (box.yMax - y) * factor};
}

ViewBox Panned(const ViewBox& box, double dx, double dy) {
  const double shiftX = (box.xMax - box.xMin) * dx;
  const double shiftY = (box.yMax - box.yMin) * dy;
  return MovedBy(box, shiftX, shiftY);
}

ViewBox MovedBy(const ViewBox& box, double dx, double dy) {
  return {box.xMin + dx, box.xMax + dx, box.yMin + dy, box.yMax + dy};
}

}  // namespace rootscan
