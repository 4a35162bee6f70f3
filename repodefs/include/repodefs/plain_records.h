/*
 * Defines standalone value records whose fields start as 0 or empty and are reached through
 * generated getters and setters. The small ones at the end can also be filled on construction.
 * Nothing here checks or relates the fields to one another.
 */
#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"
#include "repodefs/record_field.h"
#include "utilkit/time.h"

// Records that hosts fill from a repository, and that have no list. They are plain values without a stored form, and
// whoever fills them decides what the fields mean.

class TQ_EXPORT TQTextsRecord : public TQFirst {
 public:
  // Each TQ_FIELD opens a private section for its member and then returns to public, so the lines
  // can follow one another without access labels.
  TQ_FIELD(uint32_t, UniverseId)
  TQ_FIELD(TQString, Text1)
  TQ_FIELD(uint32_t, Key)
  TQ_FIELD(TQString, Text2)
  TQ_FIELD(TQString, Text3)
  TQ_FIELD(TQString, Text4)
  TQ_FIELD(uint32_t, Value1)
  TQ_FIELD(uint32_t, Value2)
  TQ_FIELD(uint32_t, Value3)
  TQ_FIELD(uint32_t, Value4)
  TQ_FIELD(uint32_t, Value5)
  TQ_FIELD(uint32_t, Value6)
  TQ_FIELD(TQString, Text5)
  TQ_FIELD(TQString, Text6)
  TQ_FIELD(TQString, Text7)
  TQ_FIELD(TQString, Text8)
  TQ_FIELD(uint32_t, Value7)
  TQ_FIELD(TQString, Text9)
  TQ_FIELD(TQString, Text10)
  TQ_FIELD(uint32_t, Value8)
};

// Value6 to Value8 have getters but no setters, and no constructor here fills them, so they read
// as 0.
class TQ_EXPORT TQTimedCountsRecord : public TQFirst {
 public:
  TQ_FIELD(uint32_t, UniverseId)
  TQ_FIELD(uint32_t, Value1)
  TQ_FIELD(uint32_t, Value2)
  TQ_FIELD(uint32_t, Value3)
  TQ_FIELD(TQString, Text1)
  TQ_FIELD(uint32_t, Value4)
  TQ_FIELD(TQTime, Time1)
  TQ_FIELD(TQTime, Time2)
  TQ_FIELD(uint32_t, Value5)
  TQ_FIELD(uint32_t, Count1)
  TQ_FIELD(uint32_t, Count2)
  TQ_FIELD(uint32_t, Count3)
  TQ_FIELD(uint32_t, Count4)
  TQ_FIELD(uint32_t, Count5)
  TQ_FIELD(uint32_t, Count6)
  TQ_FIELD(uint32_t, Count7)
  TQ_FIELD(uint32_t, Count8)
  TQ_FIELD(uint32_t, Count9)
  TQ_FIELD(uint32_t, Count10)
  TQ_FIELD(uint32_t, Count11)
  TQ_FIELD(uint32_t, Count12)
  TQ_FIELD(uint32_t, Count13)
  TQ_FIELD(uint32_t, Count14)
  TQ_FIELD(uint32_t, Count15)
  TQ_FIELD(uint32_t, Count16)
  TQ_FIELD(uint32_t, Count17)
  TQ_FIELD(uint32_t, Count18)
  TQ_FIELD(uint32_t, Count19)
  TQ_FIELD(uint32_t, Count20)
  TQ_FIELD(uint32_t, Count21)
  TQ_FIELD(uint32_t, Count22)
  TQ_READ_ONLY_FIELD(uint32_t, Value6)
  TQ_READ_ONLY_FIELD(uint32_t, Value7)
  TQ_READ_ONLY_FIELD(uint32_t, Value8)
};

class TQ_EXPORT TQTextPairRecord : public TQFirst {
 public:
  // Declaring the constructor below removes the implicit default one, so it is asked for here to
  // allow empty records.
  TQTextPairRecord() = default;
  // Initializes the members that the macros name by adding an underscore, so renaming a field
  // means changing this line too.
  TQTextPairRecord(const TQString& text1, const TQString& text2) : Text1_(text1), Text2_(text2) {}

  TQ_FIELD(TQString, Text1)
  TQ_FIELD(TQString, Text2)
};

// It has the same fields as TQTextPairRecord but is an unrelated type, so neither can be passed
// for the other.
class TQ_EXPORT TQNamePairRecord : public TQFirst {
 public:
  TQNamePairRecord() = default;
  TQNamePairRecord(const TQString& text1, const TQString& text2) : Text1_(text1), Text2_(text2) {}

  TQ_FIELD(TQString, Text1)
  TQ_FIELD(TQString, Text2)
};

class TQ_EXPORT TQNumberTextRecord : public TQFirst {
 public:
  TQNumberTextRecord() = default;
  // It is not explicit, so a braced number and text can stand where a record is expected.
  TQNumberTextRecord(uint32_t value1, const TQString& text1) : Value1_(value1), Text1_(text1) {}

  TQ_FIELD(uint32_t, Value1)
  TQ_FIELD(TQString, Text1)
};
