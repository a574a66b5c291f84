// The points of a line series, kept in ascending x. A point whose x equals that of points
// already there goes after all of them, so points of equal x keep the order they came in.
// Nothing is ever removed.
//
// Points are staged as they come and merged into the series in one pass, which gives the
// same order as inserting each by walking back from the end, in time linear in the points
// instead of their product. The merge can run in slices (StartMerge, MergeSome), so that a
// window keeps repainting while tens of millions of points go in: it writes the merged
// series into arrays of its own, and the committed points stay as they were, readable,
// until the last slice hands the new arrays over.
//
// Staged points are kept in runs of at most kRun points, so that neither staging nor the
// merge ever copies a whole solve at once, and each run is given back as soon as the merge
// has taken it: the peak stays near one array's worth of the points. They are kept as two
// arrays of doubles; labels and colours take room only once some point has a label or a
// colour of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  explicit OrderedPoints(std::uint32_t colour = 255);
  ~OrderedPoints();
  OrderedPoints(OrderedPoints&&) noexcept;
  OrderedPoints& operator=(OrderedPoints&&) noexcept;

  // Stages a point; it takes its place when the next merge ends.
  void Add(double x, double y, std::string label, std::uint32_t colour);
  // Merges every staged point into the series now, ending a merge in slices first.
  void Commit();

  // The merge in slices: StartMerge takes the points staged so far (points added later wait
  // for the next merge); MergeSome places up to `points` more of the merged series and
  // returns true once the merge has ended and its points are committed. Starting while a
  // merge runs does nothing.
  void StartMerge();
  bool MergeSome(std::size_t points);
  bool Merging() const { return merge_ != nullptr; }
  // The merged series' y values placed so far, at their final positions.
  std::span<const double> MergedYs() const;

  // Committed, merging and staged points.
  std::size_t Count() const;
  // Points added and not yet in a merge.
  std::size_t Staged() const { return stagedCount_; }

  // The committed points.
  std::size_t Committed() const { return xs_.size(); }
  std::span<const double> Xs() const { return xs_; }
  std::span<const double> Ys() const { return ys_; }
  Point operator[](std::size_t index) const;
  // Where the last merge put its first point: the points before it did not move.
  std::size_t FirstChangedByLastCommit() const { return firstChanged_; }
  // The smallest and largest committed y; meaningless while nothing is committed.
  double LowestY() const { return lowestY_; }
  double HighestY() const { return highestY_; }

  // Big enough that a run's arrays are mapped from the system on their own and given back
  // to it when freed; small enough that copying one is quick.
  static constexpr std::size_t kRun = std::size_t{1} << 22;

 private:
  struct Run;
  struct Merge;
  void SortStaged();
  void EndMerge();

  std::uint32_t seriesColour_;
  std::vector<double> xs_;
  std::vector<double> ys_;
  std::vector<std::string> labels_;     // empty while every point has the empty label
  std::vector<std::uint32_t> colours_;  // and the series' colour
  bool keepsLabels_ = false;            // labels_ and colours_ are kept
  std::vector<Run> staged_;
  std::size_t stagedCount_ = 0;
  bool stagedSorted_ = true;  // the staged points came in ascending x
  double lastStagedX_ = 0;
  std::unique_ptr<Merge> merge_;
  std::size_t firstChanged_ = 0;
  double lowestY_ = 0;
  double highestY_ = 0;
};

}  // namespace rootscan
