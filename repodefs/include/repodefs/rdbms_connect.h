#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"
#include "repodefs/record_list.h"

class TQInArchive;
class TQOutArchive;

// The definition of one database connection: a plain value.
class TQ_EXPORT TQRdbmsConnect : public TQFirst {
 public:
  // How the connect and parameter strings are stored. Plain is only ever read.
  enum class Form { Plain, Scrambled };

  TQRdbmsConnect() = default;
  TQRdbmsConnect(uint32_t id, const TQString& log_name, const TQString& rdbms, const TQString& network_layer,
                 const TQString& connect, const TQString& parameters, uint32_t flags);

  // A hook for diagnostics.
  virtual void Trace() const {}

  uint32_t GetId() const { return id_; }
  // The login's name, under which the connection stores list the connection.
  const TQString& GetLogName() const { return log_name_; }
  // The database product.
  const TQString& GetRdbms() const { return rdbms_; }
  // The driver.
  const TQString& GetNetworkLayer() const { return network_layer_; }
  // These two are for the driver, and may hold passwords.
  const TQString& GetConnect() const { return connect_; }
  const TQString& GetParameters() const { return parameters_; }
  uint32_t GetFlags() const { return flags_; }

  void SetId(uint32_t id) { id_ = id; }
  void SetLogName(const TQString& name) { log_name_ = name; }
  void SetRdbms(const TQString& rdbms) { rdbms_ = rdbms; }
  void SetNetworkLayer(const TQString& layer) { network_layer_ = layer; }
  void SetConnect(const TQString& connect) { connect_ = connect; }
  void SetParameters(const TQString& parameters) { parameters_ = parameters; }
  void SetFlags(uint32_t flags) { flags_ = flags; }

  // What follows the id and the login name in every stored form: the product, the driver, the driver's two strings and
  // the flags. A string that cannot be scrambled or unscrambled fails the archive.
  void WriteDetails(TQOutArchive& archive) const;
  void ReadDetails(TQInArchive& archive, Form form);

 private:
  uint32_t id_ = 0;
  TQString log_name_;
  TQString rdbms_;
  TQString network_layer_;
  TQString connect_;
  TQString parameters_;
  uint32_t flags_ = 0;
};

// The marker -1, the id, the login name and the scrambled details. The reader also takes the older form, which has no
// marker and plain details.
TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQRdbmsConnect& connection);
TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQRdbmsConnect& connection);

class TQ_EXPORT TQRdbmsConnectList : public TQRecordList<TQRdbmsConnect> {
 public:
  TQ_ELEMENT_FIELD(uint32_t, Id)
  TQ_ELEMENT_FIELD(TQString, LogName)
  TQ_ELEMENT_FIELD(TQString, Rdbms)
  TQ_ELEMENT_FIELD(TQString, NetworkLayer)
  TQ_ELEMENT_FIELD(TQString, Connect)
  TQ_ELEMENT_FIELD(TQString, Parameters)
  TQ_ELEMENT_FIELD(uint32_t, Flags)
};
