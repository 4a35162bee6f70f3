#pragma once

#include <cstdint>

// The column numbers of the results that a cursor's catalogue operations give. A result may have further columns.
// Types are SqlDataType numbers, and what a database does not know is NULL.

struct SqlTableField {
  // The kind is "TABLE", "VIEW", "SYSTEM TABLE" or another of the database's own.
  enum : uint16_t { Catalogue = 1, Schema, Table, Kind, Remarks };
};

struct SqlColumnField {
  enum : uint16_t { Catalogue = 1, Schema, Table, Column, Type, TypeName, Size, Bytes, Scale, Radix, Nullability };
};

struct SqlProcedureField {
  enum : uint16_t { Catalogue = 1, Schema, Procedure, Remarks = 7 };
};

struct SqlProcedureColumnField {
  enum : uint16_t { Catalogue = 1, Schema, Procedure, Column, Direction, Type, TypeName, Size, Bytes, Scale };
};

struct SqlPrimaryKeyField {
  // The position within the key counts from 1.
  enum : uint16_t { Catalogue = 1, Schema, Table, Column, Position };
};

struct SqlForeignKeyField {
  enum : uint16_t {
    PrimaryCatalogue = 1,
    PrimarySchema,
    PrimaryTable,
    PrimaryColumn,
    ForeignCatalogue,
    ForeignSchema,
    ForeignTable,
    ForeignColumn,
    Position,
  };
};
