// Insertion rule: a point goes after every point whose x is less than or equal to its own.
// Inserting the staged points one by one so is a stable insertion sort into the series;
// the merge gets the same order by sorting the staged points stably by x and merging them
// with the series front to back, a committed point going first whenever its x is not
// larger than the staged one's.
#include "window/chart/ordered_points.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace rootscan {

struct OrderedPoints::Run {
  std::vector<double> xs;
  std::vector<double> ys;
  std::vector<std::string> labels;     // kept once a point of the run has a label or a
  std::vector<std::uint32_t> colours;  // colour of its own
  bool keepsLabels = false;

  bool KeepsLabels() const { return keepsLabels; }
};

// A merge under way: the runs it took, how far it got in them and in the committed points,
// and the merged series so far.
struct OrderedPoints::Merge {
  std::vector<Run> runs;
  std::size_t total = 0;  // points in `runs`
  std::size_t run = 0;    // the next staged point: runs[run] at `at`
  std::size_t at = 0;
  std::size_t old = 0;  // the next committed point
  bool own = false;     // the merged series keeps labels and colours
  std::vector<double> xs, ys;
  std::vector<std::string> labels;
  std::vector<std::uint32_t> colours;
  std::size_t firstStaged = std::numeric_limits<std::size_t>::max();
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();

  bool StagedLeft() const { return run < runs.size(); }
  double NextStagedX() const { return runs[run].xs[at]; }
};

OrderedPoints::OrderedPoints(std::uint32_t colour) : seriesColour_(colour) {}
OrderedPoints::~OrderedPoints() = default;
OrderedPoints::OrderedPoints(OrderedPoints&&) noexcept = default;
OrderedPoints& OrderedPoints::operator=(OrderedPoints&&) noexcept = default;

void OrderedPoints::Add(double x, double y, std::string label, std::uint32_t colour) {
  if (staged_.empty() || staged_.back().xs.size() == kRun) {
    Run& fresh = staged_.emplace_back();
    // Reserved whole: the pages are touched only as points come, and the run never moves.
    fresh.xs.reserve(kRun);
    fresh.ys.reserve(kRun);
  }
  Run& run = staged_.back();
  const bool own = !label.empty() || colour != seriesColour_;
  if (own && !run.KeepsLabels()) {
    run.labels.assign(run.xs.size(), std::string());
    run.colours.assign(run.xs.size(), seriesColour_);
    run.keepsLabels = true;
  }
  // Whether the staged points are ascending is noted as they come: checking tens of
  // millions of them at once would stall a slice.
  if (stagedCount_ > 0 && x < lastStagedX_)
    stagedSorted_ = false;
  lastStagedX_ = x;
  run.xs.push_back(x);
  run.ys.push_back(y);
  if (run.KeepsLabels()) {
    run.labels.push_back(std::move(label));
    run.colours.push_back(colour);
  }
  ++stagedCount_;
}

OrderedPoints::Point OrderedPoints::operator[](std::size_t index) const {
  if (!keepsLabels_)
    return {xs_[index], ys_[index], {}, seriesColour_};
  return {xs_[index], ys_[index], labels_[index], colours_[index]};
}

std::size_t OrderedPoints::Count() const {
  return xs_.size() + (merge_ ? merge_->total : 0) + stagedCount_;
}

std::span<const double> OrderedPoints::MergedYs() const {
  return merge_ ? std::span<const double>(merge_->ys) : std::span<const double>();
}

// A solve stages its table in ascending x already; only other orders are sorted, into runs
// of the same size.
void OrderedPoints::SortStaged() {
  if (stagedSorted_)
    return;
  const bool own =
      std::any_of(staged_.begin(), staged_.end(), [](const Run& run) { return run.KeepsLabels(); });
  Run all;
  for (Run& run : staged_) {
    all.xs.insert(all.xs.end(), run.xs.begin(), run.xs.end());
    all.ys.insert(all.ys.end(), run.ys.begin(), run.ys.end());
    if (own) {
      if (run.KeepsLabels()) {
        all.labels.insert(all.labels.end(), std::make_move_iterator(run.labels.begin()),
                          std::make_move_iterator(run.labels.end()));
        all.colours.insert(all.colours.end(), run.colours.begin(), run.colours.end());
      } else {
        all.labels.resize(all.xs.size());
        all.colours.resize(all.xs.size(), seriesColour_);
      }
    }
  }
  std::vector<std::size_t> order(all.xs.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return all.xs[a] < all.xs[b]; });
  staged_.clear();
  for (std::size_t start = 0; start < order.size(); start += kRun) {
    Run& run = staged_.emplace_back();
    run.keepsLabels = own;
    const std::size_t end = std::min(order.size(), start + kRun);
    for (std::size_t i = start; i < end; ++i) {
      run.xs.push_back(all.xs[order[i]]);
      run.ys.push_back(all.ys[order[i]]);
      if (own) {
        run.labels.push_back(std::move(all.labels[order[i]]));
        run.colours.push_back(all.colours[order[i]]);
      }
    }
  }
}

void OrderedPoints::StartMerge() {
  if (merge_ || stagedCount_ == 0)
    return;
  SortStaged();
  merge_ = std::make_unique<Merge>();
  Merge& m = *merge_;
  m.runs = std::move(staged_);
  staged_.clear();
  m.total = stagedCount_;
  stagedCount_ = 0;
  stagedSorted_ = true;
  m.own = keepsLabels_ || std::any_of(m.runs.begin(), m.runs.end(),
                                      [](const Run& run) { return run.KeepsLabels(); });
  // Reserved, not filled: the pages are touched only as the slices write them.
  const std::size_t size = xs_.size() + m.total;
  m.xs.reserve(size);
  m.ys.reserve(size);
  if (m.own) {
    m.labels.reserve(size);
    m.colours.reserve(size);
  }
}

namespace {

// An iterator to element `i` of `array`.
template <typename Array>
auto At(Array& array, std::size_t i) {
  return array.begin() + static_cast<std::ptrdiff_t>(i);
}

// Appends [from, to) of `source` to `target`.
template <typename T>
void Append(std::vector<T>& target, const std::vector<T>& source, std::size_t from,
            std::size_t to) {
  target.insert(target.end(), At(source, from), At(source, to));
}

}  // namespace

bool OrderedPoints::MergeSome(std::size_t points) {
  if (!merge_)
    return true;
  Merge& m = *merge_;
  const std::size_t existing = xs_.size();
  std::size_t budget = points;
  while (budget > 0 && (m.old < existing || m.StagedLeft())) {
    if (m.old < existing && (!m.StagedLeft() || xs_[m.old] <= m.NextStagedX())) {
      // Committed points up to the next staged x go first, ties included.
      const auto upTo = m.StagedLeft()
                            ? std::upper_bound(At(xs_, m.old), At(xs_, existing), m.NextStagedX())
                            : At(xs_, existing);
      const std::size_t count = std::min(budget, static_cast<std::size_t>(upTo - At(xs_, m.old)));
      const std::size_t end = m.old + count;
      Append(m.xs, xs_, m.old, end);
      Append(m.ys, ys_, m.old, end);
      if (m.own && keepsLabels_) {
        Append(m.labels, labels_, m.old, end);
        Append(m.colours, colours_, m.old, end);
      } else if (m.own) {
        m.labels.resize(m.labels.size() + count);
        m.colours.resize(m.colours.size() + count, seriesColour_);
      }
      m.old = end;
      budget -= count;
      continue;
    }
    // Staged points of this run below the next committed x.
    Run& run = m.runs[m.run];
    const auto upTo = m.old < existing
                          ? std::lower_bound(At(run.xs, m.at), run.xs.end(), xs_[m.old])
                          : run.xs.end();
    const std::size_t count = std::min(budget, static_cast<std::size_t>(upTo - At(run.xs, m.at)));
    const std::size_t end = m.at + count;
    if (m.firstStaged == std::numeric_limits<std::size_t>::max())
      m.firstStaged = m.xs.size();
    Append(m.xs, run.xs, m.at, end);
    Append(m.ys, run.ys, m.at, end);
    const auto [low, high] = std::minmax_element(At(run.ys, m.at), At(run.ys, end));
    m.lowest = std::min(m.lowest, *low);
    m.highest = std::max(m.highest, *high);
    if (m.own && run.KeepsLabels()) {
      m.labels.insert(m.labels.end(), std::make_move_iterator(At(run.labels, m.at)),
                      std::make_move_iterator(At(run.labels, end)));
      Append(m.colours, run.colours, m.at, end);
    } else if (m.own) {
      m.labels.resize(m.labels.size() + count);
      m.colours.resize(m.colours.size() + count, seriesColour_);
    }
    m.at = end;
    budget -= count;
    if (m.at == run.xs.size()) {
      run = Run();  // its memory goes back at once
      ++m.run;
      m.at = 0;
    }
  }
  if (m.old < existing || m.StagedLeft())
    return false;
  EndMerge();
  return true;
}

void OrderedPoints::EndMerge() {
  Merge& m = *merge_;
  if (xs_.empty()) {
    lowestY_ = m.lowest;
    highestY_ = m.highest;
  } else {
    lowestY_ = std::min(lowestY_, m.lowest);
    highestY_ = std::max(highestY_, m.highest);
  }
  firstChanged_ = m.firstStaged;
  xs_ = std::move(m.xs);
  ys_ = std::move(m.ys);
  keepsLabels_ = m.own;
  labels_ = std::move(m.labels);
  colours_ = std::move(m.colours);
  merge_.reset();
}

void OrderedPoints::Commit() {
  MergeSome(std::numeric_limits<std::size_t>::max());
  StartMerge();
  MergeSome(std::numeric_limits<std::size_t>::max());
}

}  // namespace rootscan
