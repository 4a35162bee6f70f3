#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/list.h"
#include "corekit/string.h"
#include "repodefs/record_field.h"
#include "utilkit/dictionary.h"
#include "utilkit/list.h"
#include "utilkit/map.h"

// The two records that a session keeps. Each is made with an id and filled from the repository, which decides what the
// fields mean. Neither has a stored form, and neither can be copied: the constructor that takes another record makes an
// empty one.

class TQ_EXPORT TQRepositoryRecord : public TQFirst {
 public:
  TQRepositoryRecord() = default;
  explicit TQRepositoryRecord(const TQRepositoryRecord&) : TQRepositoryRecord() {}
  TQRepositoryRecord& operator=(const TQRepositoryRecord&) = delete;
  ~TQRepositoryRecord() override;

  TQListULong& GetValueList() { return values_; }
  // The record owns the objects of the first and the third list, and not those of the second.
  TQListLPTQFirst& GetFirstObjectList() { return first_objects_; }
  TQListLPTQFirst& GetSecondObjectList() { return second_objects_; }
  TQListLPTQFirst& GetThirdObjectList() { return third_objects_; }
  TQMapULongULong& GetValueMap() { return value_map_; }
  // From names to TQString objects, which the record owns.
  TQDictionaryLPVoid& GetTextDictionary() { return texts_; }

  TQ_FIELD(uint32_t, Id)
  TQ_FIELD(TQString, Text)
  TQ_FIELD(uint32_t, Value1)
  TQ_FIELD(uint32_t, Value2)
  TQ_FIELD(uint32_t, Value3)
  TQ_FIELD(uint32_t, Value4)
  TQ_FIELD(uint32_t, Value5)
  TQ_FIELD(uint32_t, Value6)
  TQ_FIELD(uint32_t, Value7)
  TQ_FIELD(uint32_t, Value8)
  TQ_FIELD(uint32_t, Value9)
  TQ_FIELD(uint32_t, Value10)
  TQ_FIELD(uint32_t, Value11)
  TQ_FIELD(uint32_t, Value12)
  TQ_FIELD(uint32_t, Value13)
  TQ_FIELD(uint32_t, Value14)
  TQ_FIELD(uint32_t, Value15)
  TQ_FIELD(uint32_t, Value16)
  TQ_FIELD(uint32_t, Value17)
  TQ_FIELD(uint32_t, Value18)
  TQ_FIELD(uint32_t, Value19)
  TQ_FIELD(uint32_t, Value20)
  TQ_FIELD(uint32_t, Value21)
  TQ_FIELD(uint32_t, Value22)
  TQ_FIELD(uint32_t, Value23)
  TQ_FIELD(uint32_t, Value24)
  TQ_FIELD(uint32_t, Value25)
  TQ_FIELD(uint32_t, Value26)
  TQ_FIELD(uint32_t, Value27)
  TQ_FIELD(uint32_t, Value28)
  TQ_FIELD(uint32_t, Value29)
  TQ_FIELD(uint32_t, Value30)

 private:
  TQListULong values_;
  TQListLPTQFirst first_objects_;
  TQListLPTQFirst second_objects_;
  TQListLPTQFirst third_objects_;
  TQMapULongULong value_map_;
  TQDictionaryLPVoid texts_;
};

class TQ_EXPORT TQRepositoryIdRecord : public TQFirst {
 public:
  TQRepositoryIdRecord() = default;
  explicit TQRepositoryIdRecord(const TQRepositoryIdRecord&) : TQRepositoryIdRecord() {}
  TQRepositoryIdRecord& operator=(const TQRepositoryIdRecord&) = delete;

  TQ_FIELD(uint32_t, Id)
  TQ_FIELD(uint32_t, Value1)
  TQ_FIELD(uint32_t, Value2)
};
