#pragma once
// The drawn box shared out into bands, one job each: horizontal bands of about equal work, and
// the heaviest of those split into columns. The table's line of played dominoes, a strip a few
// tens of rows high, holds most of a frame's pips: bands of equal height left it to two or three
// threads while the others waited, and bands thin enough to share it by rows alone draw the
// triangles that straddle them in each.
#include <cstdint>
#include <vector>

#include "platform/rm/pixel_rect.h"

namespace rm {

class BandSplit {
 public:
  // count bands of (nearly) equal rows, whole rows each. count is at least 1 and at most the
  // area's rows.
  void Even(const PixelRect& area, int count);
  // rowBands bands of about equal work, none under minRows rows (rowBands * minRows at most the
  // area's rows): rowWork[r] is the work of row area.top + r, rowWork.size() the area's rows.
  // Then SplitColumns for the bands that merit it, and Finish.
  void Balanced(const PixelRect& area, int rowBands, const std::vector<std::int64_t>& rowWork,
                std::int32_t minRows);
  int RowBands() const { return static_cast<int>(rowTops.size()) - 1; }
  PixelRect RowBand(int r) const { return {area.left, rowTops[r], area.right, rowTops[r + 1]}; }
  std::int64_t RowBandWork(int r) const { return rowBandWork[static_cast<std::size_t>(r)]; }
  // How many columns each row band takes when extra bands more go to the row bands by their
  // work: one, and its share of extra, what rounding down leaves going one each to those
  // furthest below their share; none over widest. The sum is at most RowBands() + extra.
  void ColumnCounts(int extra, std::int32_t widest, std::vector<int>* columns) const;
  // Splits row band r into columns of about equal work, none under minColumns wide:
  // columnWork[c] is the work of column area.left + c.
  void SplitColumns(int r, const std::vector<std::int64_t>& columnWork, int columns,
                    std::int32_t minColumns);
  void Finish();

  const PixelRect& Area() const { return area; }
  // The bands, row band by row band and left to right.
  int Count() const { return static_cast<int>(bands.size()); }
  PixelRect Band(int i) const { return bands[static_cast<std::size_t>(i)].rect; }
  // The bands from the most work to the least (of equal rows: top to bottom): handed out in this
  // order, the last to finish is a light one.
  int ByWork(int i) const { return order[static_cast<std::size_t>(i)]; }
  // The row band that holds row; rows outside the area count as its first or last.
  int RowOf(std::int32_t row) const {
    if (row <= area.top) return 0;
    if (row >= area.bottom) return RowBands() - 1;
    return rowOf[static_cast<std::size_t>(row - area.top)];
  }
  // The band of row band r that holds column x (outside the area: its first or last).
  int BandAt(int r, std::int32_t x) const;
  // f(band) for each band of row bands firstRow to lastRow that holds some of columns minX to
  // maxX.
  template <class F>
  void ForEachBand(int firstRow, int lastRow, std::int32_t minX, std::int32_t maxX,
                   const F& f) const {
    for (int r = firstRow; r <= lastRow; ++r)
      for (int b = BandAt(r, minX), last = BandAt(r, maxX); b <= last; ++b) f(b);
  }

 private:
  struct Part {
    PixelRect rect;
    std::int64_t work;
  };
  // count parts of work (positions from 0 to work.size()), each an equal share of the work left
  // after the part before, none under minSize: where each ends, and its work.
  static void Share(const std::vector<std::int64_t>& work, int count, std::int32_t minSize,
                    std::vector<std::int32_t>* ends, std::vector<std::int64_t>* partWork);
  void IndexRows();

  PixelRect area{0, 0, 0, 0};
  std::vector<std::int32_t> rowTops;  // row band r's rows are [rowTops[r], rowTops[r + 1])
  std::vector<std::int64_t> rowBandWork;
  std::vector<std::uint16_t> rowOf;  // per row of the area
  // Per row band: its columns' right ends (one, the area's right, when not split), and its
  // first band.
  std::vector<std::vector<std::int32_t>> columnEnds;
  std::vector<std::vector<std::int64_t>> columnWorks;  // per column of a split band
  std::vector<int> firstBand;
  std::vector<Part> bands;
  std::vector<int> order;  // see ByWork
};

}  // namespace rm
