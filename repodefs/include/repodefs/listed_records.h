/*
 * Defines record classes made of plain fields, each with a list class that reads and writes the
 * same fields by index. Each table macro is expanded twice, once to give the record its storage
 * and accessors and once to give the list accessors that forward to the record at an index, so a
 * change to a table reaches both. The lists hold pointers only, so the records must outlive their
 * use through a list. Lists of records with a key can also search by it, from the end.
 */
#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"
#include "repodefs/record_field.h"
#include "repodefs/record_list.h"

// Records that hosts fill from a repository, each with its list. They are plain values without a stored form, and
// whoever fills them decides what the fields mean. One table of fields serves a record and its list.

template <class Record, class Array = TQArrayLPTQFirst>
class TQ_EXPORT TQKeyedList : public TQRecordList<Record, Array> {
 public:
  // The last record with that key, or null.
  Record* Find(uint32_t key) const { return this->FindLast(&Record::GetKey, key); }
};

// An array of objects of any class, which it does not own.
class TQ_EXPORT TQPointerArray : public TQArrayLPTQFirst {};

// The order of the rows is the order in which the record's members are declared, so moving a row
// changes the object's layout. The numbers in the names count within a prefix, not positions in
// the table.
#define TQ_COUNTS_FIELDS(FIELD) \
  FIELD(uint32_t, Key)          \
  FIELD(uint32_t, Id)           \
  FIELD(TQString, Text1)        \
  FIELD(uint32_t, Value1)       \
  FIELD(TQString, Text2)        \
  FIELD(TQString, Text3)        \
  FIELD(uint32_t, Value2)       \
  FIELD(uint32_t, Value3)       \
  FIELD(uint32_t, Count1)       \
  FIELD(uint32_t, Count2)       \
  FIELD(uint32_t, Count3)       \
  FIELD(uint32_t, Count4)       \
  FIELD(uint32_t, Count5)       \
  FIELD(uint32_t, Count6)       \
  FIELD(uint32_t, Count7)       \
  FIELD(uint32_t, Count8)       \
  FIELD(uint32_t, Count9)       \
  FIELD(uint32_t, Count10)      \
  FIELD(uint32_t, Count11)      \
  FIELD(TQString, Text4)        \
  FIELD(TQString, Text5)        \
  FIELD(uint32_t, Value4)       \
  FIELD(uint32_t, Value5)

// A new record has 0 or empty text in its fields except Value3, which the constructor sets to 1.
class TQ_EXPORT TQCountsRecord : public TQFirst {
 public:
  TQ_COUNTS_FIELDS(TQ_FIELD)

  TQCountsRecord() { SetValue3(1); }

  // Neither touches a field: the arguments are ignored, and nothing that is set can be read back.
  void GetReserved(int32_t, int32_t, int32_t) const {}
  void SetReserved(int32_t, int32_t, int32_t) {}
};

// Its array has elements of the record's own type, where the other lists here use the default
// array.
class TQ_EXPORT TQCountsRecordList : public TQKeyedList<TQCountsRecord, TQArray<TQCountsRecord*>> {
 public:
  // Each accessor goes straight through GetAt(index), so the index must be in range and the
  // element there must not be null.
  TQ_COUNTS_FIELDS(TQ_ELEMENT_FIELD)
};

#undef TQ_COUNTS_FIELDS

// UniverseId comes before Key here, while the next table has them the other way round. The getters
// hide this, but the layouts differ.
#define TQ_KEYED_FIELDS(FIELD) \
  FIELD(uint32_t, UniverseId)  \
  FIELD(uint32_t, Key)         \
  FIELD(TQString, Text1)       \
  FIELD(TQString, Text2)       \
  FIELD(uint32_t, Value1)      \
  FIELD(uint32_t, Value2)      \
  FIELD(uint32_t, Value3)      \
  FIELD(TQString, Text3)       \
  FIELD(uint32_t, Value4)      \
  FIELD(uint32_t, Value5)      \
  FIELD(uint32_t, Value6)      \
  FIELD(uint32_t, Value7)      \
  FIELD(uint32_t, Value8)      \
  FIELD(uint32_t, Value9)      \
  FIELD(uint16_t, Short1)      \
  FIELD(uint32_t, Value10)     \
  FIELD(uint32_t, Value11)     \
  FIELD(uint32_t, Value12)     \
  FIELD(uint32_t, Value13)     \
  FIELD(TQString, Text4)       \
  FIELD(TQString, Text5)       \
  FIELD(uint32_t, Value14)

// The AltValue accessors have no storage of their own: AltValue1 to AltValue4 are Value4 to Value7
// under second names. After SetAltValue1(9), GetValue4() gives 9 as well.
class TQ_EXPORT TQKeyedRecord : public TQFirst {
 public:
  TQ_KEYED_FIELDS(TQ_FIELD)
  TQ_FIELD_ALIAS(uint32_t, AltValue1, Value4)
  TQ_FIELD_ALIAS(uint32_t, AltValue2, Value5)
  TQ_FIELD_ALIAS(uint32_t, AltValue3, Value6)
  TQ_FIELD_ALIAS(uint32_t, AltValue4, Value7)
};

class TQ_EXPORT TQKeyedRecordList : public TQKeyedList<TQKeyedRecord> {
 public:
  // The aliases are not in the table, as expanding them there would give the record separate
  // fields. The list therefore names them one by one, and its accessors call the record's alias
  // accessors.
  TQ_KEYED_FIELDS(TQ_ELEMENT_FIELD)
  TQ_ELEMENT_FIELD(uint32_t, AltValue1)
  TQ_ELEMENT_FIELD(uint32_t, AltValue2)
  TQ_ELEMENT_FIELD(uint32_t, AltValue3)
  TQ_ELEMENT_FIELD(uint32_t, AltValue4)
};

#undef TQ_KEYED_FIELDS

// Short1 is the one 16-bit field, so a larger number passed to its setter is cut to 16 bits.
#define TQ_KEYED_TEXT_FIELDS(FIELD) \
  FIELD(uint32_t, Key)              \
  FIELD(uint32_t, UniverseId)       \
  FIELD(TQString, Text1)            \
  FIELD(TQString, Text2)            \
  FIELD(uint32_t, Value1)           \
  FIELD(TQString, Text3)            \
  FIELD(TQString, Text4)            \
  FIELD(TQString, Text5)            \
  FIELD(uint16_t, Short1)           \
  FIELD(uint32_t, Value2)           \
  FIELD(uint32_t, Value3)           \
  FIELD(TQString, Text6)            \
  FIELD(uint32_t, Value4)           \
  FIELD(uint32_t, Value5)           \
  FIELD(uint32_t, Value6)           \
  FIELD(uint32_t, Value7)           \
  FIELD(uint32_t, Value8)           \
  FIELD(uint32_t, Value9)           \
  FIELD(uint32_t, Value10)          \
  FIELD(uint32_t, Value11)

class TQ_EXPORT TQKeyedTextRecord : public TQFirst {
 public:
  TQ_KEYED_TEXT_FIELDS(TQ_FIELD)
};

// Find comes from TQKeyedList and needs the record to have a GetKey, so the Key row must stay in
// the table.
class TQ_EXPORT TQKeyedTextRecordList : public TQKeyedList<TQKeyedTextRecord> {
 public:
  TQ_KEYED_TEXT_FIELDS(TQ_ELEMENT_FIELD)
};

#undef TQ_KEYED_TEXT_FIELDS

// Value1 stands between Key and UniverseId, unlike in the other keyed tables.
#define TQ_KEYED_VALUE_FIELDS(FIELD) \
  FIELD(uint32_t, Key)               \
  FIELD(uint32_t, Value1)            \
  FIELD(uint32_t, UniverseId)        \
  FIELD(TQString, Text1)             \
  FIELD(uint32_t, Value2)            \
  FIELD(uint32_t, Value3)

class TQ_EXPORT TQKeyedValueRecord : public TQFirst {
 public:
  TQ_KEYED_VALUE_FIELDS(TQ_FIELD)
};

class TQ_EXPORT TQKeyedValueRecordList : public TQKeyedList<TQKeyedValueRecord> {
 public:
  TQ_KEYED_VALUE_FIELDS(TQ_ELEMENT_FIELD)
};

#undef TQ_KEYED_VALUE_FIELDS

#define TQ_KEYED_PAIR_FIELDS(FIELD) \
  FIELD(uint32_t, Key)              \
  FIELD(uint32_t, UniverseId)       \
  FIELD(TQString, Text1)            \
  FIELD(TQString, Text2)            \
  FIELD(uint32_t, Value1)

class TQ_EXPORT TQKeyedPairRecord : public TQFirst {
 public:
  TQ_KEYED_PAIR_FIELDS(TQ_FIELD)
};

// Find gives the record added last when several share a key, and null when none has it.
class TQ_EXPORT TQKeyedPairRecordList : public TQKeyedList<TQKeyedPairRecord> {
 public:
  TQ_KEYED_PAIR_FIELDS(TQ_ELEMENT_FIELD)
};

#undef TQ_KEYED_PAIR_FIELDS

// This table has no Key, so its list derives from TQRecordList directly and offers no Find.
#define TQ_DOUBLE_TEXT_FIELDS(FIELD) \
  FIELD(uint32_t, Value1)            \
  FIELD(TQString, Text1)             \
  FIELD(uint32_t, Value2)            \
  FIELD(TQString, Text2)             \
  FIELD(uint32_t, Value3)            \
  FIELD(uint32_t, Value4)

class TQ_EXPORT TQDoubleTextRecord : public TQFirst {
 public:
  TQ_DOUBLE_TEXT_FIELDS(TQ_FIELD)
};

// The three ListValue fields belong to the list itself and start as 0. Their accessors take no
// index, unlike those that come from the table.
class TQ_EXPORT TQDoubleTextRecordList : public TQRecordList<TQDoubleTextRecord> {
 public:
  TQ_DOUBLE_TEXT_FIELDS(TQ_ELEMENT_FIELD)
  TQ_FIELD(uint32_t, ListValue1)
  TQ_FIELD(uint32_t, ListValue2)
  TQ_FIELD(uint32_t, ListValue3)
};

#undef TQ_DOUBLE_TEXT_FIELDS
