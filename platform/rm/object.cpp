/*
 * Counts references, deletes the object at 0 and stores its data word.
 */
#include "platform/rm/object.h"

#include <cassert>

namespace rm {

std::uint32_t Object::AddRef() {
  assert(refCount > 0);
  return ++refCount;
}

std::uint32_t Object::Release() {
  assert(refCount > 0);
  // Kept in a local because refCount is gone after the delete.
  const std::uint32_t left = --refCount;
  if (left == 0) delete this;
  return left;
}

HRESULT Object::SetAppData(std::uintptr_t data) {
  appData = data;
  return S_OK;
}

}  // namespace rm
