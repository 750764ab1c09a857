#pragma once
// Something a frame can show. The engine draws mesh builders; a visual can be shown by any
// number of frames, each holding a reference.
#include "platform/rm/object.h"

namespace rm {

class MeshBuilder;

class Visual : public Object {
 public:
  // The mesh this visual draws, or null for a visual the renderer does not draw.
  virtual const MeshBuilder* AsMeshBuilder() const { return nullptr; }

 protected:
  Visual() = default;
  ~Visual() override = default;
};

}  // namespace rm
