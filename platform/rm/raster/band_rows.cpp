#include "platform/rm/raster/band_rows.h"

#include <algorithm>

namespace rm {

void BandRows::Even(const PixelRect& newArea, int count) {
  area = newArea;
  const std::int32_t rows = area.bottom - area.top;
  tops.resize(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i <= count; ++i)
    tops[i] = area.top + static_cast<std::int32_t>(std::int64_t{rows} * i / count);
  IndexRows();
  OrderByWork(nullptr);
}

void BandRows::Balanced(const PixelRect& newArea, int count,
                        const std::vector<std::int64_t>& rowWork, std::int32_t minRows) {
  area = newArea;
  const std::int32_t rows = area.bottom - area.top;
  std::int64_t total = 0;
  for (const std::int64_t work : rowWork) total += work;
  tops.resize(static_cast<std::size_t>(count) + 1);
  tops[0] = area.top;
  tops[count] = area.bottom;
  // Each band takes an equal share of the work left below the band before: it ends at the row
  // where that share is reached, at least minRows from its top and leaving minRows for each
  // band after. A band held to minRows by a heavy row leaves the rest to be shared anew.
  std::int32_t row = 0;
  std::int64_t before = 0;  // the work of the rows above row
  for (int i = 1; i < count; ++i) {
    const std::int64_t target = before + (total - before) / (count - i + 1);
    const std::int32_t first = row + minRows, last = rows - (count - i) * minRows;
    while (row < first) before += rowWork[row++];
    while (row < last && before + rowWork[row] <= target) before += rowWork[row++];
    tops[i] = area.top + row;
  }
  IndexRows();
  OrderByWork(&rowWork);
}

void BandRows::OrderByWork(const std::vector<std::int64_t>* rowWork) {
  order.resize(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) order[static_cast<std::size_t>(i)] = i;
  if (rowWork == nullptr) return;
  work.assign(order.size(), 0);
  for (std::int32_t r = 0; r < area.bottom - area.top; ++r)
    work[bandOfRow[static_cast<std::size_t>(r)]] += (*rowWork)[static_cast<std::size_t>(r)];
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return work[static_cast<std::size_t>(a)] > work[static_cast<std::size_t>(b)];
  });
}

void BandRows::IndexRows() {
  bandOfRow.resize(static_cast<std::size_t>(area.bottom - area.top));
  for (int i = 0; i < Count(); ++i)
    std::fill(bandOfRow.begin() + (tops[i] - area.top),
              bandOfRow.begin() + (tops[i + 1] - area.top), static_cast<std::uint16_t>(i));
}

}  // namespace rm
