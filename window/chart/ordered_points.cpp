// Insertion rule: a point goes after every point whose x is less than or equal to its own.
// Inserting the staged points one by one so is a stable insertion sort into the series;
// Commit() gets the same order by sorting the staged points stably by x and merging them
// in from the back, an existing point going after a staged one only when its x is larger.
#include "window/chart/ordered_points.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace rootscan {

namespace {

// Grows `array` to `size` elements, reallocating to exactly that size when it must, so a
// merge needs at most one array's worth of room beyond the points themselves.
template <typename T>
void GrowTo(std::vector<T>& array, std::size_t size, const T& fill) {
  if (array.capacity() < size) {
    std::vector<T> bigger;
    bigger.reserve(size);
    bigger.assign(std::make_move_iterator(array.begin()), std::make_move_iterator(array.end()));
    array = std::move(bigger);
  }
  array.resize(size, fill);
}

template <typename T>
void Permute(std::vector<T>& array, const std::vector<std::size_t>& order) {
  std::vector<T> sorted;
  sorted.reserve(array.size());
  for (const std::size_t i : order)
    sorted.push_back(std::move(array[i]));
  array = std::move(sorted);
}

template <typename T>
void Release(std::vector<T>& array) {
  std::vector<T>().swap(array);
}

}  // namespace

void OrderedPoints::Add(double x, double y, std::string label, std::uint32_t colour) {
  if (!StagingKeepsLabelsAndColours() && (!label.empty() || colour != seriesColour_)) {
    stagedLabels_.assign(stagedXs_.size(), std::string());
    stagedColours_.assign(stagedXs_.size(), seriesColour_);
    stagingKeepsLabels_ = true;
  }
  stagedXs_.push_back(x);
  stagedYs_.push_back(y);
  if (StagingKeepsLabelsAndColours()) {
    stagedLabels_.push_back(std::move(label));
    stagedColours_.push_back(colour);
  }
}

OrderedPoints::Point OrderedPoints::operator[](std::size_t index) const {
  if (!KeepsLabelsAndColours())
    return {xs_[index], ys_[index], {}, seriesColour_};
  return {xs_[index], ys_[index], labels_[index], colours_[index]};
}

void OrderedPoints::SortStaged() {
  // A solve stages its table in ascending x already; only other orders are sorted.
  if (std::is_sorted(stagedXs_.begin(), stagedXs_.end()))
    return;
  std::vector<std::size_t> order(stagedXs_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return stagedXs_[a] < stagedXs_[b]; });
  Permute(stagedXs_, order);
  Permute(stagedYs_, order);
  if (StagingKeepsLabelsAndColours()) {
    Permute(stagedLabels_, order);
    Permute(stagedColours_, order);
  }
}

void OrderedPoints::Commit() {
  if (stagedXs_.empty())
    return;
  SortStaged();

  if (xs_.empty())
    lowestY_ = highestY_ = stagedYs_.front();
  const auto [low, high] = std::minmax_element(stagedYs_.begin(), stagedYs_.end());
  lowestY_ = std::min(lowestY_, *low);
  highestY_ = std::max(highestY_, *high);

  const bool own = KeepsLabelsAndColours() || StagingKeepsLabelsAndColours();
  if (own && !KeepsLabelsAndColours()) {
    labels_.assign(xs_.size(), std::string());
    colours_.assign(xs_.size(), seriesColour_);
    keepsLabels_ = true;
  }
  const std::size_t existing = xs_.size();
  const std::size_t total = existing + stagedXs_.size();
  GrowTo(xs_, total, 0.0);
  GrowTo(ys_, total, 0.0);
  if (own) {
    GrowTo(labels_, total, std::string());
    GrowTo(colours_, total, seriesColour_);
  }

  std::size_t from = existing;            // existing points still to place: [0, from)
  std::size_t staged = stagedXs_.size();  // staged points still to place: [0, staged)
  std::size_t to = total;
  while (staged > 0) {
    --to;
    if (from > 0 && xs_[from - 1] > stagedXs_[staged - 1]) {
      --from;
      xs_[to] = xs_[from];
      ys_[to] = ys_[from];
      if (own) {
        labels_[to] = std::move(labels_[from]);
        colours_[to] = colours_[from];
      }
    } else {
      --staged;
      xs_[to] = stagedXs_[staged];
      ys_[to] = stagedYs_[staged];
      if (own) {
        labels_[to] =
            StagingKeepsLabelsAndColours() ? std::move(stagedLabels_[staged]) : std::string();
        colours_[to] = StagingKeepsLabelsAndColours() ? stagedColours_[staged] : seriesColour_;
      }
    }
  }
  firstChanged_ = to;  // the points before the first staged one kept their places
  Release(stagedXs_);
  Release(stagedYs_);
  Release(stagedLabels_);
  Release(stagedColours_);
  stagingKeepsLabels_ = false;
}

}  // namespace rootscan
