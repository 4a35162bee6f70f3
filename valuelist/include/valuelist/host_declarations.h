#pragma once

#include <cstdint>

#include "corekit/bus_client.h"
#include "providermsgs/data_provider.h"
#include "repodefs/host_interfaces.h"
#include "repodefs/record_field.h"
#include "repodefs/universe_identifier.h"

// What hosts and their data providers build on, with TQProviderLink and the interfaces of repodefs/host_interfaces.h.
// The kernel uses none of it, and gives the operations and fields no meaning.

// A client with 78 operations, of which only the last need not be implemented.
class TQ_EXPORT TQHostClient : public TQWithOperations<TQBusClient, 77> {
 public:
  static constexpr int kOperationCount = 78;

  using TQWithOperations::Reserved;
  using TQWithOperations::TQWithOperations;
  virtual TQSuccess Reserved(TQOperation<kOperationCount>) { return TQSuccess::Failure(); }
};

// Like TQ_FIELD, with a getter that fills its argument and succeeds.
#define TQ_DESCRIPTOR_FIELD(Type, Name)                         \
 private:                                                       \
  Type Name##_{};                                               \
                                                                \
 public:                                                        \
  void Set##Name(TQFieldValue<Type> value) { Name##_ = value; } \
  TQSuccess Get##Name(Type& value) const {                      \
    value = Name##_;                                            \
    return TQSuccess::Ok();                                     \
  }

// A plain record that describes something of a universe.
class TQ_EXPORT TQHostDescriptor {
 public:
  TQ_FIELD(TQString, Name)
  TQ_DESCRIPTOR_FIELD(TQString, Text1)
  TQ_DESCRIPTOR_FIELD(TQString, Text2)
  TQ_DESCRIPTOR_FIELD(TQString, Text3)
  TQ_DESCRIPTOR_FIELD(TQString, Text4)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word1)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word2)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word3)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word4)
  TQ_FIELD(uint32_t, Word5)

  // Fails for an identifier that is not valid, and hands it out all the same.
  TQSuccess GetUniverse(TQUniverseIdentifier& universe) const {
    universe = universe_;
    return TQSuccess::If(universe_.IsValid());
  }
  void SetUniverse(const TQUniverseIdentifier& universe) { universe_ = universe; }

  TQ_DESCRIPTOR_FIELD(uint32_t, Word6)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word7)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word8)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word9)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word10)
  TQ_DESCRIPTOR_FIELD(uint32_t, Word11)
  void SetWord12(uint32_t word) { word12_ = word; }

 private:
  TQUniverseIdentifier universe_;
  uint32_t word12_ = 0;
};

#undef TQ_DESCRIPTOR_FIELD
