#pragma once
// A list that owns its elements: clearing or destroying it deletes every element, head first.
#include <cstddef>
#include <deque>

#include "platform/core/runtime_class.h"

class COwningList : public CObject {
  DECLARE_DYNAMIC(COwningList)

 public:
  COwningList() = default;
  COwningList(const COwningList&) = delete;
  COwningList& operator=(const COwningList&) = delete;
  ~COwningList() override;

  // The list takes ownership; null is not kept.
  void AddTail(CObject* element);
  // Deletes the elements one at a time, each taken off the head before it is deleted.
  void Clear();

  std::size_t GetCount() const { return elements.size(); }
  bool IsEmpty() const { return elements.empty(); }
  CObject* GetAt(std::size_t index) const { return elements.at(index); }

 private:
  std::deque<CObject*> elements;
};
