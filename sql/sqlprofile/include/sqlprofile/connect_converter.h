#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"

class TQRdbmsConnect;

// Between a TQRdbmsConnect and the old form of a connection: the names "rdbms,layer", and a connect text of bare
// values, each followed by "<#>", whose letters and digits are disguised. Each direction has a table in the program
// directory. Whatever cannot be looked up comes from the table's defaults or from built-in ones, and the status is then
// a failure with one of these codes.
enum class ConversionError : uint16_t { NoTable = 16, NoEntry = 17, NoRdbmsName = 18 };

// To the old form.
class TQ_EXPORT TQConnectConverter40 : public TQFirst {
 public:
  TQConnectConverter40() = default;
  explicit TQConnectConverter40(const TQRdbmsConnect& definition);

  TQSuccess GetStatus() const { return status_; }
  TQString GetOldFormNames() const { return rdbms_ + ',' + network_layer_; }
  const TQString& GetConnectText() const { return connect_text_; }

  // What a definition that the table does not know is given. These always succeed.
  TQSuccess GetDefaultNetworkLayer(TQString& layer) const;
  TQSuccess GetDefaultConnectText(TQString& text) const;

  // 0 when the table has no level for the name, and -1 when there is no table.
  int16_t GetRepositorySupportLevel(const TQString& name) const;

 private:
  TQSuccess status_;
  TQString network_layer_;
  TQString rdbms_;
  TQString connect_text_;
};

// From the old form.
class TQ_EXPORT TQConnectConverter31 : public TQFirst {
 public:
  explicit TQConnectConverter31(const TQString& login_name) : login_name_(login_name) {}
  TQConnectConverter31(const TQString& login_name, const TQString& old_names, const TQString& old_connect_text);

  TQSuccess GetStatus() const { return status_; }
  const TQString& GetNetworkLayer() const { return network_layer_; }
  const TQString& GetRdbms() const { return rdbms_; }
  const TQString& GetConnect() const { return connect_; }
  const TQString& GetParameters() const { return parameters_; }

  // Sets all but the id and the login name. Fails, and changes nothing, unless the status is a success.
  TQSuccess FillRdbmsConnect(TQRdbmsConnect& definition) const;
  // Sets all but the id to the defaults. Always succeeds.
  TQSuccess GetDefaultDefinition(TQRdbmsConnect& definition) const;

  // 0 when the table has no level for the name, and -1 when there is no table.
  int16_t GetRepositorySupportLevel(const TQString& name) const;

 private:
  TQSuccess status_;
  TQString network_layer_;
  TQString rdbms_;
  TQString connect_;
  TQString parameters_;
  TQString login_name_;
};

// Arguments of one word each, for hosts that format templates of their own.
struct TQArgumentList {
  intptr_t reserved[2];
  const int32_t* position;
};

// The argument at the position, which moves on to the next.
inline int32_t TQNextArgument(TQArgumentList& arguments) { return *arguments.position++; }
