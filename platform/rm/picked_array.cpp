/*
 * Holds the hits of a pick and hands them out by index, building a new FrameArray for each request
 * for frames.
 */
#include "platform/rm/picked_array.h"

#include <utility>

namespace rm {

PickedArray::PickedArray(std::vector<PickHit> hits) : hits(std::move(hits)) {}

HRESULT PickedArray::GetPick(std::uint32_t index, Visual** visual, FrameArray** frames,
                             D3DRMPICKDESC* desc) const {
  return OutOfMemoryAsResult([&]() -> HRESULT {
    // Cleared before the index check, so a bad index leaves null pointers; desc is then not
    // written.
    if (visual) *visual = nullptr;
    if (frames) *frames = nullptr;
    if (index >= hits.size()) return E_INVALIDARG;
    const PickHit& hit = hits[index];
    if (visual) *visual = Ref<Visual>(hit.visual).Detach();
    if (frames) *frames = new FrameArray(hit.path);
    if (desc) *desc = hit.desc;
    return S_OK;
  });
}

}  // namespace rm
