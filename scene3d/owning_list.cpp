/*
 * Keeps heap elements in order and deletes them from the head, both on request and on destruction.
 */
#include "scene3d/owning_list.h"

IMPLEMENT_DYNAMIC(COwningList, CObject)

COwningList::~COwningList() {
  Clear();
}

void COwningList::AddTail(CObject* element) {
  if (element) elements.push_back(element);
}

void COwningList::Clear() {
  while (!elements.empty()) {
    CObject* head = elements.front();
    elements.pop_front();
    delete head;
  }
}
