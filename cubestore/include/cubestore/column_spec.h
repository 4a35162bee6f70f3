#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"
#include "tqldb/value.h"

enum class ColumnType : int32_t {
  Long = 0,
  ULong = 1,
  Double = 2,
  Time = 3,
  Date = 4,
  DateTime = 5,
  String = 6,
  Blob = 7,
  Any = 8,
};

enum class StorageKind : int32_t {
  OnTheFly = 0,  // of any type: computed by a formula, or a view of another column
  Stored = 1,    // of any type but Any
  Sparse = 2,    // always of type Any: a default value, and the rows that differ from it
  Indexed = 3,   // strings only: each row names an entry of a domain
};

// A column only keeps its aggregation. RUNNING and PROJECTION apply it.
enum class Aggregation : int32_t {
  None = 0,
  Count = 1,
  Sum = 3,
  Product = 4,
  Min = 5,
  Max = 6,
  Average = 7,
  Var = 8,
  VarP = 9,
  StDev = 10,
  StDevP = 11,
};

// What becomes of a column when its frame is rebuilt from the formula that defines it.
enum class ColumnAttribute : int32_t { Generated = 0, Kept = 1 };

// Describes a column for a frame to create.
struct TQ_EXPORT TQColumnSpec : TQFirst {
  TQColumnSpec() = default;
  // Beware: a column that is described this way is not saved, unless "persistent" is set afterwards.
  TQColumnSpec(ColumnType column_type, StorageKind storage_kind)
      : type(column_type), storage(storage_kind), attribute(ColumnAttribute::Kept), persistent(false) {}

  TQString name;
  TQString domain_name;  // of an indexed column; empty stands for the column's name
  ColumnType type = ColumnType::Long;
  StorageKind storage = StorageKind::Stored;
  Aggregation aggregation = Aggregation::None;
  ColumnAttribute attribute = ColumnAttribute::Generated;
  bool persistent = true;
  TQString caller_texts[2];  // the store reads neither
  TQValue default_value;     // of a sparse column
};
