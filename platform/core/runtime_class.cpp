/*
 * Answers class membership by walking baseClass pointers from an object's own record up to
 * CObject's, whose null base ends the walk.
 */
#include "platform/core/runtime_class.h"

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* other) const {
  for (const CRuntimeClass* c = this; c != nullptr; c = c->baseClass) {
    // Records match by address, so equal class names don't matter.
    if (c == other) return true;
  }
  return false;
}

const CRuntimeClass CObject::classCObject{"CObject", nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
  return &classCObject;
}
CObject::~CObject() = default;
void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}
void CObject::Dump() const {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
  return cls != nullptr && GetRuntimeClass()->IsDerivedFrom(cls);
}
