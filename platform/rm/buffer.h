#pragma once
// Big pixel buffers that report failure instead of throwing: the engine returns E_OUTOFMEMORY
// rather than let std::bad_alloc escape into the window system's event handlers.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

#include "platform/core/scoped_hook.h"

namespace rm {

// Test seam: allocations of more bytes than this fail (the default lets all through).
std::size_t& BufferLimitSlot();
using ScopedBufferLimit = platform::ScopedHook<std::size_t, &BufferLimitSlot>;

template <class T>
class Buffer {
 public:
  // Replaces the contents with count copies of fill; false (and empty) when memory is short.
  bool Allocate(std::size_t count, T fill) {
    items.reset();
    size = 0;
    if (count > BufferLimitSlot() / sizeof(T)) return false;
    items.reset(new (std::nothrow) T[count]);
    if (!items) return false;
    size = count;
    std::fill(items.get(), items.get() + count, fill);
    return true;
  }
  T* Data() { return items.get(); }
  const T* Data() const { return items.get(); }
  std::size_t Size() const { return size; }

 private:
  std::unique_ptr<T[]> items;
  std::size_t size = 0;
};

}  // namespace rm
