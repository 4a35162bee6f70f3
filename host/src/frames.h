#pragma once

#include <string_view>
#include <vector>

#include "cubestore/store.h"

// Finding and defining the frames of a store. After a CommandError from a definition, do not save the store.

namespace tq::host {

// In the order of their names. They may be out of date.
std::vector<TQFrame*> GetFrames(TQLDB& store);
// Without the hidden ones.
std::vector<TQColumn*> GetColumns(const TQFrame& frame);

// Of a frame or a column.
TQString GetName(const auto& object) {
  TQString name;
  object.GetName(name);
  return name;
}

int32_t CountRows(const TQFrame& frame);

// The frame of that name, brought up to date with all of its columns.
TQFrame& GetFrame(TQLDB& store, const TQString& name);

// These two replace an earlier formula, but never stored data.
void DefineFrame(TQLDB& store, const TQString& name, const TQString& formula_text);
void DefineColumn(TQLDB& store, const TQString& frame_name, const TQString& name, ColumnType type,
                  const TQString& formula_text);

ColumnType ParseColumnType(std::string_view word);

}  // namespace tq::host
