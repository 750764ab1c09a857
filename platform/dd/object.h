#pragma once
// The root of every object of the surface layer: a reference count. Objects are made with one
// reference for their creator and deleted by the release that takes the count to zero.
//
// Releases made by the program (through Release) are told to the driver, so tests can watch the
// order in which the display layer lets its objects go. References that one object of this
// layer holds on another (a surface on its clipper, a device on its surface) are Links and are
// not reported: they are the layer's own business.
#include <cstdint>

#include "platform/rm/ref.h"

namespace dd {

class Driver;

enum class Kind { DirectDraw, Surface, Clipper, Palette, Direct3D, Device };

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Both return the count after the change.
  std::uint32_t AddRef();
  std::uint32_t Release();

  Kind GetKind() const { return kind; }

 protected:
  Object(Kind kind, Driver* driver) : driver(driver), kind(kind) {}
  virtual ~Object() = default;

  // The driver of the DirectDraw object this one came from; it outlives every object.
  Driver* const driver;

 private:
  template <class T>
  friend class Link;
  std::uint32_t Drop();

  const Kind kind;
  std::uint32_t refCount = 1;
};

// The program holds this layer's objects like COM interfaces.
template <class T>
using Ref = rm::Ref<T>;

// A reference one object of this layer holds on another.
template <class T>
class Link {
 public:
  Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  ~Link() { Reset(nullptr); }

  void Reset(T* other) {
    if (other) other->AddRef();
    T* old = object;
    object = other;
    if (old) static_cast<Object*>(old)->Drop();
  }
  T* Get() const { return object; }
  T* operator->() const { return object; }
  explicit operator bool() const { return object != nullptr; }

 private:
  T* object = nullptr;
};

}  // namespace dd
