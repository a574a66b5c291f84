// The points of a line series, kept in ascending x. A point whose x equals that of points
// already there goes after all of them, so points of equal x keep the order they came in.
// Nothing is ever removed.
//
// Points are staged as they come and merged into the series in one pass by Commit(), which
// gives the same order as inserting each by walking back from the end, in time linear in
// the points instead of their product. They are kept as two arrays of doubles; labels and
// colours take room only once some point has a label or a colour of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rootscan {

class OrderedPoints {
 public:
  struct Point {
    double x;
    double y;
    std::string label;
    std::uint32_t colour;  // 0x00BBGGRR
  };

  // `colour` is the series' own colour: points of that colour and no label are kept
  // without either.
  explicit OrderedPoints(std::uint32_t colour = 255) : seriesColour_(colour) {}

  // Stages a point; it takes its place at the next Commit().
  void Add(double x, double y, std::string label, std::uint32_t colour);
  // Merges the staged points into the series.
  void Commit();

  // Committed and staged points.
  std::size_t Count() const { return xs_.size() + stagedXs_.size(); }

  // The committed points.
  std::size_t Committed() const { return xs_.size(); }
  std::span<const double> Xs() const { return xs_; }
  std::span<const double> Ys() const { return ys_; }
  Point operator[](std::size_t index) const;
  // Where the last Commit() put its first point: the points before it did not move.
  std::size_t FirstChangedByLastCommit() const { return firstChanged_; }
  // The smallest and largest committed y; meaningless while nothing is committed.
  double LowestY() const { return lowestY_; }
  double HighestY() const { return highestY_; }

 private:
  bool KeepsLabelsAndColours() const { return keepsLabels_; }
  bool StagingKeepsLabelsAndColours() const { return stagingKeepsLabels_; }
  void SortStaged();

  std::uint32_t seriesColour_;
  std::vector<double> xs_;
  std::vector<double> ys_;
  std::vector<std::string> labels_;     // empty while every point has the empty label
  std::vector<std::uint32_t> colours_;  // and the series' colour
  std::vector<double> stagedXs_;
  std::vector<double> stagedYs_;
  std::vector<std::string> stagedLabels_;     // empty while every staged point has the
  std::vector<std::uint32_t> stagedColours_;  // empty label and the series' colour
  bool keepsLabels_ = false;                  // labels_ and colours_ are kept
  bool stagingKeepsLabels_ = false;           // stagedLabels_ and stagedColours_ are kept
  std::size_t firstChanged_ = 0;
  double lowestY_ = 0;
  double highestY_ = 0;
};

}  // namespace rootscan
