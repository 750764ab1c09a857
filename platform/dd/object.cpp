/*
 * Counts references and deletes the object at zero.
 */
#include "platform/dd/object.h"

#include <cassert>

#include "platform/dd/driver.h"

namespace dd {

std::uint32_t Object::AddRef() {
  return ++refCount;
}

std::uint32_t Object::Release() {
  assert(refCount > 0);
  // The driver is told first, because Drop may delete the object passed here.
  driver->OnRelease(*this, refCount - 1);
  return Drop();
}

std::uint32_t Object::Drop() {
  assert(refCount > 0);
  std::uint32_t left = --refCount;
  if (left == 0) delete this;
  return left;
}

}  // namespace dd
