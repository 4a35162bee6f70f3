#pragma once

#include <type_traits>

// The records of this library are nothing but fields and their accessors, which these macros write out.

// How accessors take and give a field: a number by value, anything else by reference.
template <class T>
using TQFieldValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Gives a record a field that starts as 0 or empty, and leaves the access public. TQ_FIELD(uint32_t, Key) makes
//
//   uint32_t GetKey() const;
//   void SetKey(uint32_t value);
#define TQ_FIELD(Type, Name)     \
  TQ_READ_ONLY_FIELD(Type, Name) \
  void Set##Name(TQFieldValue<Type> value) { Name##_ = value; }

#define TQ_READ_ONLY_FIELD(Type, Name) \
 private:                              \
  Type Name##_{};                      \
                                       \
 public:                               \
  TQFieldValue<Type> Get##Name() const { return Name##_; }

// Gives a field a second pair of accessors.
#define TQ_FIELD_ALIAS(Type, Alias, Name)                       \
  TQFieldValue<Type> Get##Alias() const { return Get##Name(); } \
  void Set##Alias(TQFieldValue<Type> value) { Set##Name(value); }

// Gives a list the accessors of one field of its records, with the record's index as the first argument.
#define TQ_ELEMENT_FIELD(Type, Name)                                                      \
  TQFieldValue<Type> Get##Name(int32_t index) const { return GetAt(index)->Get##Name(); } \
  void Set##Name(int32_t index, TQFieldValue<Type> value) { GetAt(index)->Set##Name(value); }
