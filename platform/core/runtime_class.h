#pragma once
// Runtime-class records, so that IsKindOf works on every class of the 3D and display layers.
// CObject is the root of those layers; each class declares its record with DECLARE_DYNAMIC and
// defines it with IMPLEMENT_DYNAMIC, naming its base.

class CArchive;

struct CRuntimeClass {
  const char* className;
  const CRuntimeClass* baseClass;

  // True when this class is `other` or derives from it.
  bool IsDerivedFrom(const CRuntimeClass* other) const;
};

class CObject {
 public:
  static const CRuntimeClass classCObject;

  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;

  // The five virtual operations of the root.
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject();
  virtual void Serialize(CArchive& archive);
  virtual void AssertValid() const;
  virtual void Dump() const;

  bool IsKindOf(const CRuntimeClass* cls) const;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)             \
 public:                                 \
  static const CRuntimeClass class##cls; \
  const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(cls, base)                                 \
  const CRuntimeClass cls::class##cls { #cls, RUNTIME_CLASS(base) }; \
  const CRuntimeClass* cls::GetRuntimeClass() const {                \
    return &cls::class##cls;                                         \
  }
