#pragma once
// The engine's smart pointer. It is header-only (pivra_rm_types) so that the surface layer can
// count its own objects with it without linking the engine.
#include <cstddef>

namespace rm {

// Owns one reference to an engine object, like a COM smart pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Takes over a reference the caller already holds (a fresh object, an out-parameter).
  static Ref Adopt(T* object) {
    Ref ref;
    ref.object = object;
    return ref;
  }
  // Takes a new reference of its own.
  explicit Ref(T* shared) : object(shared) {
    if (object) object->AddRef();
  }
  Ref(const Ref& other) : Ref(other.object) {}
  Ref(Ref&& other) noexcept : object(other.object) { other.object = nullptr; }
  Ref& operator=(Ref other) noexcept {
    T* old = object;
    object = other.object;
    other.object = old;
    return *this;
  }
  ~Ref() {
    if (object) object->Release();
  }

  T* Get() const { return object; }
  T* operator->() const { return object; }
  T& operator*() const { return *object; }
  explicit operator bool() const { return object != nullptr; }
  // For out-parameters: drops what is held and hands out the slot.
  T** Out() {
    *this = nullptr;
    return &object;
  }
  // Hands the reference to the caller.
  T* Detach() {
    T* held = object;
    object = nullptr;
    return held;
  }

 private:
  T* object = nullptr;
};

template <class T>
bool operator==(const Ref<T>& a, const T* b) {
  return a.Get() == b;
}

}  // namespace rm
