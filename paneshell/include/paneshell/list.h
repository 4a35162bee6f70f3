#pragma once

#include <cstdint>
#include <vector>

#include "utilkit/object_array.h"

// An array of objects that notices its changes, and may own its elements. A null element is a placeholder.
class TQ_EXPORT C3PaneList : public TQArrayLPTQFirst {
 public:
  explicit C3PaneList(bool deletes_elements) : deletes_elements_(deletes_elements) {}
  ~C3PaneList() override;

  // Deletes the elements, whether or not it owns them.
  virtual void DeleteAll();
  // After every insertion, removal and replacement.
  virtual void OnChanged() {}

  // These two fill the list with placeholders up to the index, and fail when it is negative. Replace does not delete
  // what was there.
  bool Insert(int32_t index, TQFirst* element);
  bool Replace(int32_t index, TQFirst* element);

  // These close the gap. Take gives the element to the caller; null for an index outside the list.
  TQFirst* Take(int32_t index);
  void Delete(int32_t index) { delete Take(index); }

  // The element's index, or -1.
  int32_t Find(const TQFirst* element) const { return IndexOf(const_cast<TQFirst*>(element)); }

  // A copy, without the placeholders.
  template <class T>
  std::vector<T*> GetElements() const {
    std::vector<T*> elements;
    for (TQFirst* element : *this) {
      if (element) elements.push_back(static_cast<T*>(element));
    }
    return elements;
  }

 private:
  bool deletes_elements_;
};
