#pragma once

#include <string_view>
#include <vector>

#include "cubestore/store.h"

// Finding and defining the frames of a store. After a CommandError from a definition, do not save the store.

namespace tq::host {

// In the order of their names. They may be out of date.
std::vector<TQFrame*> GetFrames(TQLDB& store);
// The computed ones last, and without those that the set operators keep for themselves.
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

// Brings every frame up to date, and so finds out whether a change has broken any.
void RefreshFrames(TQLDB& store);

struct ComputedColumn {
  TQString name;
  ColumnType type;
  TQString formula;
};

// None when there is no such frame.
std::vector<ComputedColumn> GetComputedColumns(TQLDB& store, const TQString& frame_name);

// A formula that a user gives is refused when the store would pass over some of its text, after a closing bracket.
// One that a document holds already is taken as it stands.
enum class FormulaOrigin { Given, Stored };

// These two replace an earlier formula, but never stored data.
void DefineFrame(TQLDB& store, const TQString& name, const TQString& formula_text);
void DefineColumn(TQLDB& store, const TQString& frame_name, const ComputedColumn& definition,
                  FormulaOrigin origin = FormulaOrigin::Given);

ColumnType ParseColumnType(std::string_view word);

}  // namespace tq::host
