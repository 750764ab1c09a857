#pragma once
// The root of every engine object: a reference count and one application-data word.
//
// Error policy of the engine: every operation that can fail returns an HRESULT (results through
// out-parameters) and never throws; plain queries that cannot fail (counts, sizes, the stored
// data word) return their value. Objects are made with a count of 1 for their creator and are
// deleted by the Release that takes the count to 0. Invariants are assertions.
#include <cstdint>

#include "platform/core/result.h"

namespace rm {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Both return the count after the change.
  std::uint32_t AddRef();
  std::uint32_t Release();

  // One word kept for the application (the layer above stores its wrapper's address).
  HRESULT SetAppData(std::uintptr_t data);
  std::uintptr_t GetAppData() const { return appData; }

 protected:
  Object() = default;
  virtual ~Object() = default;

 private:
  std::uint32_t refCount = 1;
  std::uintptr_t appData = 0;
};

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
