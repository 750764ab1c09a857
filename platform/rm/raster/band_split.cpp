/*
 * Cuts a box into rectangles, by equal rows or by about equal work, and ranks them from heaviest
 * to lightest. Even does it in one call. Balanced sets the row bands and puts each back to one
 * column, so SplitColumns has to follow it, and Finish comes last to build the rectangles and
 * their order. Share cuts rows and columns alike, in positions counted from 0 that its callers
 * shift to the area's coordinates.
 */
#include "platform/rm/raster/band_split.h"

#include <algorithm>

namespace rm {

void BandSplit::Share(const std::vector<std::int64_t>& work, int count, std::int32_t minSize,
                      std::vector<std::int32_t>* ends, std::vector<std::int64_t>* partWork) {
  const auto size = static_cast<std::int32_t>(work.size());
  std::int64_t total = 0;
  for (const std::int64_t w : work) total += w;
  ends->resize(static_cast<std::size_t>(count));
  partWork->resize(static_cast<std::size_t>(count));
  // Each part ends where it reaches an equal share of the work left after the part before, at
  // least minSize long and leaving minSize for each part after: a part held to minSize by heavy
  // rows leaves the rest to be shared anew.
  std::int32_t at = 0;
  std::int64_t before = 0;  // the work of the positions below at
  for (int i = 1; i < count; ++i) {
    const std::int64_t start = before;
    const std::int64_t target = before + (total - before) / (count - i + 1);
    // count * minSize must not exceed size, or the loop up to first reads past the end of work.
    // Work {1, 1, 8, 1, 1} in 3 parts of at least 1: the first target is 4, so the part ends at 2
    // with work 2; the next target is 2 + 10 / 2 = 7, but minSize forces the 8 in, so it ends at
    // 3; the last takes 2.
    const std::int32_t first = at + minSize, last = size - (count - i) * minSize;
    while (at < first) before += work[static_cast<std::size_t>(at++)];
    while (at < last && before + work[static_cast<std::size_t>(at)] <= target)
      before += work[static_cast<std::size_t>(at++)];
    (*ends)[static_cast<std::size_t>(i - 1)] = at;
    (*partWork)[static_cast<std::size_t>(i - 1)] = before - start;
  }
  (*ends)[static_cast<std::size_t>(count - 1)] = size;
  (*partWork)[static_cast<std::size_t>(count - 1)] = total - before;
}

void BandSplit::Even(const PixelRect& newArea, int count) {
  area = newArea;
  const std::int32_t rows = area.bottom - area.top;
  rowTops.resize(static_cast<std::size_t>(count) + 1);
  // Rounding each top down from the whole product spreads the remainder: 10 rows in 3 bands start
  // at 0, 3 and 6 and end at 10.
  for (int i = 0; i <= count; ++i)
    rowTops[i] = area.top + static_cast<std::int32_t>(std::int64_t{rows} * i / count);
  rowBandWork.assign(static_cast<std::size_t>(count), 0);
  IndexRows();
  Finish();
}

void BandSplit::Balanced(const PixelRect& newArea, int rowBands,
                         const std::vector<std::int64_t>& rowWork, std::int32_t minRows) {
  area = newArea;
  std::vector<std::int32_t>& ends = rowTops;  // turned into tops below
  Share(rowWork, rowBands, minRows, &ends, &rowBandWork);
  // Share gave ends from 0: with area.top 100, {2, 3, 5} becomes the tops {100, 102, 103, 105}.
  // RowBands() is right from here on, which IndexRows needs.
  rowTops.insert(rowTops.begin(), 0);
  for (std::int32_t& top : rowTops) top += area.top;
  IndexRows();
}

void BandSplit::ColumnCounts(int extra, std::int32_t widest, std::vector<int>* columns) const {
  const int count = RowBands();
  columns->assign(static_cast<std::size_t>(count), 1);
  std::int64_t total = 0;
  for (int r = 0; r < count; ++r) total += RowBandWork(r);
  if (total <= 0 || widest < 2) return;
  int left = extra;
  for (int r = 0; r < count; ++r) {
    const auto share = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{extra} * RowBandWork(r) / total, widest - 1));
    (*columns)[static_cast<std::size_t>(r)] += share;
    left -= share;
  }
  for (; left > 0; --left) {
    int furthest = -1;
    std::int64_t most = 0;  // below its share, in units of 1 / total
    // With extra 4, works {6, 3, 1} and widest 4, rounding down gives {3, 2, 1} columns and leaves
    // 1. The shortfalls are 4, 2 and 4 tenths of a column; the first of equals wins, so the result
    // is {4, 2, 1}.
    for (int r = 0; r < count; ++r) {
      const int has = (*columns)[static_cast<std::size_t>(r)];
      const std::int64_t below = std::int64_t{extra} * RowBandWork(r) - (has - 1) * total;
      if (has < widest && below > most) furthest = r, most = below;
    }
    // Every row band still short of its share is at widest, so the rest of extra stays unused.
    if (furthest < 0) return;
    ++(*columns)[static_cast<std::size_t>(furthest)];
  }
}

void BandSplit::SplitColumns(int r, const std::vector<std::int64_t>& columnWork, int columns,
                             std::int32_t minColumns) {
  std::vector<std::int32_t>& ends = columnEnds[static_cast<std::size_t>(r)];
  Share(columnWork, columns, minColumns, &ends, &columnWorks[static_cast<std::size_t>(r)]);
  for (std::int32_t& end : ends) end += area.left;
}

void BandSplit::Finish() {
  bands.clear();
  firstBand.resize(static_cast<std::size_t>(RowBands()));
  for (int r = 0; r < RowBands(); ++r) {
    firstBand[static_cast<std::size_t>(r)] = Count();
    const std::vector<std::int32_t>& ends = columnEnds[static_cast<std::size_t>(r)];
    const std::vector<std::int64_t>& works = columnWorks[static_cast<std::size_t>(r)];
    std::int32_t left = area.left;
    for (std::size_t c = 0; c < ends.size(); ++c) {
      // An unsplit row band has no column works and counts whole. Both kinds meet in the sort
      // below, so row and column work must be in the same unit.
      bands.push_back(
          {{left, rowTops[r], ends[c], rowTops[r + 1]}, works.empty() ? RowBandWork(r) : works[c]});
      left = ends[c];
    }
  }
  order.resize(bands.size());
  for (int i = 0; i < Count(); ++i) order[static_cast<std::size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return bands[static_cast<std::size_t>(a)].work > bands[static_cast<std::size_t>(b)].work;
  });
}

int BandSplit::BandAt(int r, std::int32_t x) const {
  const std::vector<std::int32_t>& ends = columnEnds[static_cast<std::size_t>(r)];
  // Ends are exclusive and the last is left out of the search: with ends {40, 80, 120}, x 39 gives
  // column 0, x 40 gives 1, and 200 still gives 2.
  const auto column = std::upper_bound(ends.begin(), ends.end() - 1, x) - ends.begin();
  return firstBand[static_cast<std::size_t>(r)] + static_cast<int>(column);
}

void BandSplit::IndexRows() {
  const int count = RowBands();
  rowOf.resize(static_cast<std::size_t>(area.bottom - area.top));
  for (int r = 0; r < count; ++r)
    std::fill(rowOf.begin() + (rowTops[r] - area.top), rowOf.begin() + (rowTops[r + 1] - area.top),
              static_cast<std::uint16_t>(r));
  // Every row band one column wide until split.
  columnEnds.resize(static_cast<std::size_t>(count));
  // Columns of an earlier split must go too: an empty list tells Finish that the band is whole.
  columnWorks.resize(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    columnEnds[static_cast<std::size_t>(r)].assign(1, area.right);
    columnWorks[static_cast<std::size_t>(r)].clear();
  }
}

}  // namespace rm
