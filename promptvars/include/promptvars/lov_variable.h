#pragma once

#include <cstdint>

#include "promptvars/variable.h"
#include "repodefs/universe_identifier.h"

// A variable whose values are chosen from the list of values of a universe's object. Ask borrows a TQLovClient from
// the "LOV" agent; the values stay as they are unless the user confirms at least one.
class TQ_EXPORT TQStdVariableWithLOV : public TQStdVariable {
  TQ_DECLARE_CLASS();

 public:
  using TQStdVariable::TQStdVariable;
  // All but the state go to TQLovClient::Setup. The transient word is neither stored nor compared.
  TQStdVariableWithLOV(const TQUniverseIdentifier& universe, const TQString& class_name, uint32_t reference,
                       const TQString& object_name, bool has_list, int32_t options, VariableState state,
                       intptr_t transient_word);
  TQStdVariableWithLOV(const TQStdVariableWithLOV&) = default;

  void Ask(TQBusClient* client) override;
  TQStdVariableWithLOV* Clone() const override { return new TQStdVariableWithLOV(*this); }
  void Restore(TQInArchive& archive, uint16_t version) override;
  void Save(TQOutArchive& archive, uint16_t version) const override;
  using TQStdVariable::Restore;
  using TQStdVariable::Save;
  bool HasList() const override { return list_.exists; }

  virtual TQStdVariableWithLOV& operator=(const TQStdVariableWithLOV&) = default;
  using TQStdVariable::operator=;

 protected:
  bool HasSameDetails(const TQStdVariable& other) const override;

 private:
  struct List {
    bool operator==(const List&) const = default;

    TQUniverseIdentifier universe;
    uint32_t reference = 0;
    TQString class_name;
    TQString object_name;
    bool exists = false;
    int32_t options = 0;
  };

  List list_;
  intptr_t transient_word_ = 0;
};
