#pragma once
// The root of every engine object: a reference count and one application-data word.
//
// Error policy of the engine: every operation that can fail returns an HRESULT (results through
// out-parameters) and never throws; plain queries that cannot fail (counts, sizes, the stored
// data word) return their value. Objects are made with a count of 1 for their creator and are
// deleted by the Release that takes the count to 0. Invariants are assertions.
#include <cstdint>

#include "platform/core/result.h"
#include "platform/rm/ref.h"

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

}  // namespace rm
