#pragma once
// A counted, read-only list of engine objects handed out by GetChildren, GetVisuals, GetLights
// and as a picked frame path. It holds a reference to every element.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/rm/object.h"

namespace rm {

template <class T>
class ObjectArray final : public Object {
 public:
  explicit ObjectArray(std::vector<Ref<T>> items) : elements(std::move(items)) {}

  std::uint32_t GetSize() const { return static_cast<std::uint32_t>(elements.size()); }

  // The element at index, with a reference for the caller.
  HRESULT GetElement(std::uint32_t index, T** out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (index >= elements.size()) return E_INVALIDARG;
    *out = Ref<T>(elements[index]).Detach();
    return S_OK;
  }

 private:
  ~ObjectArray() override = default;

  std::vector<Ref<T>> elements;
};

class Frame;
class Visual;
class Light;
using FrameArray = ObjectArray<Frame>;
using VisualArray = ObjectArray<Visual>;
using LightArray = ObjectArray<Light>;

}  // namespace rm
