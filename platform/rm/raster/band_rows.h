#pragma once
// The rows of an area shared out into horizontal bands, one job each. A draw's bands hold about
// equal work rather than equal rows: the table's line of played dominoes, a strip a few tens of
// rows high, holds most of a frame's pips, and bands of equal height left it to two or three
// threads while the others waited.
#include <cstdint>
#include <vector>

#include "platform/rm/pixel_rect.h"

namespace rm {

class BandRows {
 public:
  // count bands of (nearly) equal height. count is at least 1 and at most the area's rows.
  void Even(const PixelRect& area, int count);
  // count bands of about equal work, none under minRows rows (count * minRows at most the
  // area's rows): rowWork[r] is the work of row area.top + r, rowWork.size() the area's rows.
  void Balanced(const PixelRect& area, int count, const std::vector<std::int64_t>& rowWork,
                std::int32_t minRows);

  const PixelRect& Area() const { return area; }
  int Count() const { return static_cast<int>(tops.size()) - 1; }
  // The bands from the most work to the least (of equal rows: top to bottom): handed out in this
  // order, the last to finish is a light one.
  int ByWork(int i) const { return order[static_cast<std::size_t>(i)]; }
  PixelRect Band(int i) const { return {area.left, tops[i], area.right, tops[i + 1]}; }
  // The band that holds row; rows outside the area count as its first or last.
  int BandOf(std::int32_t row) const {
    if (row <= area.top) return 0;
    if (row >= area.bottom) return Count() - 1;
    return bandOfRow[static_cast<std::size_t>(row - area.top)];
  }

 private:
  void IndexRows();
  void OrderByWork(const std::vector<std::int64_t>* rowWork);

  PixelRect area{0, 0, 0, 0};
  std::vector<std::int32_t> tops;        // band i's rows are [tops[i], tops[i + 1])
  std::vector<std::uint16_t> bandOfRow;  // per row of the area
  std::vector<int> order;                // see ByWork
  std::vector<std::int64_t> work;        // per band, while ordering
};

}  // namespace rm
