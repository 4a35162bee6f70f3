#pragma once

#include <cstdint>
#include <span>

#include "cubestore/column_spec.h"

class TQColumn;

// How data providers move rows into and out of a frame. Everything here is borrowed for the length of one call.

enum class BufferType : int32_t {
  Text = 0,      // one every text_width bytes, each up to its NUL
  Long = 1,      // int32_t
  ULong = 2,     // uint32_t
  Double = 3,    // double
  Date = 4,      // TQBasicVornDate
  Time = 5,      // TQBasicVornTime
  DateTime = 6,  // TQBasicVornDateTime
  Blob = 7,      // like Text
};

// The cells of one column.
struct TQRowBuffer {
  TQColumn* column = nullptr;
  BufferType type = BufferType::Text;
  const void* data = nullptr;
  uint32_t text_width = 0;
};

struct TQRowBlock {
  uint32_t row_count = 0;
  std::span<const TQRowBuffer> buffers;
};

// One cell to fetch. The target is a variable of the type, from Long to String, that the matching getter takes.
struct TQRowTarget {
  const TQColumn* column = nullptr;
  ColumnType type = ColumnType::Long;
  void* target = nullptr;
};

struct TQRowFetch {
  std::span<const TQRowTarget> entries;
};
