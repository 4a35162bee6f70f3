#include "paneshell/list.h"

C3PaneList::~C3PaneList() {
  if (deletes_elements_) C3PaneList::DeleteAll();
}

// Each is out of the list before it is deleted, so that its destructor finds the list in order.
void C3PaneList::DeleteAll() {
  while (!IsEmpty()) Delete(GetUpperBound());
}

bool C3PaneList::Insert(int32_t index, TQFirst* element) {
  if (!InsertAt(index, element)) return false;
  OnChanged();
  return true;
}

bool C3PaneList::Replace(int32_t index, TQFirst* element) {
  if (!SetAtGrow(index, element)) return false;
  OnChanged();
  return true;
}

TQFirst* C3PaneList::Take(int32_t index) {
  if (index < 0 || index >= GetSize()) return nullptr;
  TQFirst* element = GetAt(index);
  RemoveAt(index);
  OnChanged();
  return element;
}
