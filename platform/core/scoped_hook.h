#pragma once
// The seams of the platform services are a hook slot (a std::function that tests fill); a
// ScopedHook fills the slot for its lifetime and puts back what was there before.
#include <utility>

namespace platform {

template <class Hook, Hook& (*Slot)()>
class ScopedHook {
 public:
  explicit ScopedHook(Hook hook) : saved(std::exchange(Slot(), std::move(hook))) {}
  ~ScopedHook() { Slot() = std::move(saved); }
  ScopedHook(const ScopedHook&) = delete;
  ScopedHook& operator=(const ScopedHook&) = delete;

 private:
  Hook saved;
};

}  // namespace platform
