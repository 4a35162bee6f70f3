/*
 * Adds a list of allowed values to the base variable, and overrides asking, storing, checking and
 * comparing to take account of it.
 */
#pragma once

#include "promptvars/variable.h"

// A variable with a fixed list of allowed values, which Ask shows in a TQPromptDialog.
class TQ_EXPORT TQStdVariableWithList : public TQStdVariable {
  TQ_DECLARE_CLASS();

 public:
  using TQStdVariable::TQStdVariable;
  TQStdVariableWithList(const TQStdVariableWithList& other);

  void Ask(TQBusClient* client) override;
  // Copies through the copy constructor, so a clone made through a base pointer keeps its class.
  TQStdVariableWithList* Clone() const override { return new TQStdVariableWithList(*this); }
  void Restore(TQInArchive& archive, uint16_t version) override;
  void Save(TQOutArchive& archive, uint16_t version) const override;
  using TQStdVariable::Restore;
  using TQStdVariable::Save;
  // True even while the list is empty.
  bool HasList() const override { return true; }
  TQSuccess CheckValues() override;

  // This overloads the base's assignment, which the using declaration below keeps visible.
  virtual TQStdVariableWithList& operator=(const TQStdVariableWithList& other);
  using TQStdVariable::operator=;

  const TQListTQString& GetListOfValues() const { return allowed_values_; }
  TQListTQString& GetListOfValues() { return allowed_values_; }
  void AddListValue(const TQString& value) { allowed_values_.AddTail(value); }

 protected:
  bool HasSameDetails(const TQStdVariable& other) const override;

 private:
  TQListTQString allowed_values_;
};
