#pragma once

#include <type_traits>

#include "cubestore/column_spec.h"

namespace tq {

// Calls visit with the std::type_identity of the cells that a column of this type gives. Blobs and values of any type
// have none, so nothing is called for them.
template <class Visit>
void WithCellType(ColumnType type, Visit visit) {
  switch (type) {
    case ColumnType::Long:
      return visit(std::type_identity<int32_t>());
    case ColumnType::ULong:
      return visit(std::type_identity<uint32_t>());
    case ColumnType::Double:
      return visit(std::type_identity<double>());
    case ColumnType::Time:
      return visit(std::type_identity<TQBasicVornTime>());
    case ColumnType::Date:
      return visit(std::type_identity<TQBasicVornDate>());
    case ColumnType::DateTime:
      return visit(std::type_identity<TQBasicVornDateTime>());
    case ColumnType::String:
      return visit(std::type_identity<TQString>());
    default:
      return;
  }
}

template <class T, class... Choices>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Choices> || ...);

}  // namespace tq
