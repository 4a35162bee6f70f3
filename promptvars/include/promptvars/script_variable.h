#pragma once

#include "promptvars/variable.h"

// A variable that nobody is asked for: a script gives it its values.
class TQ_EXPORT TQScriptVariable : public TQStdVariable {
  TQ_DECLARE_CLASS();

 public:
  using TQStdVariable::TQStdVariable;
  TQScriptVariable(const TQString& name, const TQString& script, VariableState state);
  TQScriptVariable(const TQScriptVariable&) = default;

  TQScriptVariable* Clone() const override { return new TQScriptVariable(*this); }
  void Restore(TQInArchive& archive, uint16_t version) override;
  void Save(TQOutArchive& archive, uint16_t version) const override;
  using TQStdVariable::Restore;
  using TQStdVariable::Save;
  bool IsPromptable() const override { return false; }
  // Has the host's TQScriptService run the script. Fails when there is no such service, when the script's name leads
  // out of the scripts' directory, and when the script fails.
  TQSuccess Evaluate(TQBusClient* client) override;

  virtual TQScriptVariable& operator=(const TQScriptVariable&) = default;
  using TQStdVariable::operator=;

  // The name of a file of FileKind::Script, without its extension.
  const TQString& GetScript() const { return script_; }
  void SetScript(const TQString& script) { script_ = script; }

 protected:
  bool HasSameDetails(const TQStdVariable& other) const override;

 private:
  TQString script_;
};
