#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "handle.h"
#include "sqlhub/types.h"

namespace tq::odbc {

// A caller's binding of one parameter.
struct Parameter {
  SqlDirection direction;
  SqlBufferType buffer_type;
  SqlDataType type;
  uint32_t size;
  int16_t scale;
  void* buffer;
  TQSqlLength capacity;
  TQSqlLength* length;
};

// The parameters of a statement. ODBC sees converted copies of their values, never the caller's buffers.
class Parameters {
 public:
  void Set(uint16_t number, const Parameter& parameter);
  void Clear() { slots_.clear(); }

  // Before and after each execution.
  void Send(const Handle& statement);
  void Receive() const;

 private:
  struct Slot {
    void Stage();
    void Receive() const;

    Parameter parameter;
    std::string bytes{};
    SQLLEN length = 0;
  };

  std::map<uint16_t, Slot> slots_;
};

}  // namespace tq::odbc
