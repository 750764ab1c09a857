#pragma once
// Big pixel buffers that report failure instead of throwing: the engine returns E_OUTOFMEMORY
// rather than let std::bad_alloc escape into the window system's event handlers.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace rm {

// A budget that lets every allocation through; tests give less to see memory run short.
constexpr std::size_t NO_BUFFER_LIMIT = ~std::size_t{0};

template <class T>
class Buffer {
 public:
  // Replaces the contents with count copies of fill; false (and empty) when memory is short.
  // `budget` is the bytes the caller's buffers may still take: an allocation beyond it fails,
  // one within it uses it up.
  bool Allocate(std::size_t count, T fill, std::size_t& budget) {
    items.reset();
    size = 0;
    if (count > budget / sizeof(T)) return false;
    items.reset(new (std::nothrow) T[count]);
    if (!items) return false;
    if (budget != NO_BUFFER_LIMIT) budget -= count * sizeof(T);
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
