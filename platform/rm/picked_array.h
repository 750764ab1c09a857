#pragma once
// The result of a pick: one hit per visual under the point, nearest first.
#include <cstdint>
#include <vector>

#include "platform/rm/array.h"
#include "platform/rm/frame.h"
#include "platform/rm/types.h"
#include "platform/rm/visual.h"

namespace rm {

struct PickHit {
  Ref<Visual> visual;
  std::vector<Ref<Frame>> path;  // from the root to the frame showing the visual
  D3DRMPICKDESC desc;
};

class PickedArray final : public Object {
 public:
  explicit PickedArray(std::vector<PickHit> hits);

  std::uint32_t GetSize() const { return static_cast<std::uint32_t>(hits.size()); }
  // Any out-parameter may be null. frames gets the path from the root, innermost last.
  HRESULT GetPick(std::uint32_t index, Visual** visual, FrameArray** frames,
                  D3DRMPICKDESC* desc) const;

 private:
  ~PickedArray() override = default;

  std::vector<PickHit> hits;
};

}  // namespace rm
