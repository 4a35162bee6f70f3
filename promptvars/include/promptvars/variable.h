#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/list.h"
#include "corekit/string.h"

class TQBusClient;
class TQFormattingContext;
class TQInArchive;
class TQOutArchive;

// The numbers of both are stored.
enum class VariableState : int32_t {
  Plain = 0,
  Counted = 1,  // texts refer to it: it is asked for, and lives while it has uses
  Locked = 2,   // set by a program or a file of assignments, and never by a prompt
};
enum class VariableType : int32_t { Character = 0, Number = 1, Date = 2 };

// A named slot that query texts refer to (docs/prompts.md), and the text values that fill it.
//
// Its stored form depends on a version that only a TQVariableServer knows. So a reference to a variable in an object
// stream carries nothing but its class, and the versioned Save and Restore carry the rest.
class TQ_EXPORT TQStdVariable : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  static constexpr uint16_t kStoredVersion = 2;

  explicit TQStdVariable(VariableState state = VariableState::Counted) : state_(state) {}
  TQStdVariable(const TQStdVariable& other);

  // These two concern the definition alone: the name, the type, both flags and what a derived class adds. Variables
  // of different classes are never equal.
  virtual TQStdVariable& operator=(const TQStdVariable& other);
  virtual bool operator==(const TQStdVariable& other) const;

  // Lets the user choose from the variable's list, if it has one.
  virtual void Ask(TQBusClient*) {}
  // A complete copy, for the caller to own.
  virtual TQStdVariable* Clone() const { return new TQStdVariable(*this); }

  // Save writes kStoredVersion whatever it is told. The date pattern is not stored. The values and the answer are
  // scrambled when the name is exactly that of a password, a server, a database or a connect string.
  virtual void Restore(TQInArchive& archive, uint16_t version);
  virtual void Save(TQOutArchive& archive, uint16_t version) const;
  using TQFirst::Restore;
  using TQFirst::Save;

  // Fails for the second value of a single-valued variable.
  virtual TQSuccess AddValue(const TQString& value);
  // With keep_text, the values become the answer that the next prompt offers. Only the forced forms take values away
  // from a locked variable.
  virtual void ClearValues(bool keep_text);
  virtual void ForceClearValues();
  virtual TQSuccess SetValue(const TQString& value);
  virtual TQSuccess ForceSetValue(const TQString& value);

  // The values with ";" between them. The setter adds to those that are there.
  virtual TQString GetValuesText() const;
  virtual void SetValuesText(const TQString& text);

  // The values as query text: 'O''Hara', or (1,2) for a multi-value variable. A date is written by the variable's
  // pattern, else by the context's, else as the locale has it, and gets no quotes but the pattern's. With no_quotes,
  // the first value alone, without enclosing quotes or parentheses.
  //
  // Empty when there are no values, when one is not the number or date that it should be, when there is a date and the
  // host has not initialised the formats, and when the text would not fit in a string. The context may be null.
  virtual TQString FormatValues(TQFormattingContext* context, bool no_quotes) const;

  virtual bool HasList() const { return false; }
  virtual const TQClassRecord* GetVariableClass() const { return GetRuntimeClass(); }
  // Takes out of the answer what is not allowed, and fails if there was any.
  virtual TQSuccess CheckValues() { return TQSuccess::Ok(); }
  // A variable that is not promptable gets its values through Evaluate.
  virtual bool IsPromptable() const { return true; }
  virtual TQSuccess Evaluate(TQBusClient*) { return TQSuccess::Ok(); }

  const TQString& GetName() const { return name_; }
  void SetName(const TQString& name) { name_ = name; }

  int32_t GetUseCount() const { return use_count_; }
  void SetUseCount(int32_t count) { use_count_ = count; }
  // Both give the new count. Unless the state is Counted they count nothing, and give 1.
  int32_t AddRef() { return CountUses(1); }
  int32_t Release() { return CountUses(-1); }

  VariableState GetState() const { return state_; }
  bool IsLocked() const { return state_ == VariableState::Locked; }
  // A locked variable stays locked.
  void SetState(VariableState state);

  VariableType GetDataType() const { return type_; }
  void SetDataType(VariableType type) { type_ = type; }
  bool IsMultiValue() const { return multi_value_; }
  void SetMultiValue(bool multi_value) { multi_value_ = multi_value; }
  // Without free entry, the user can only choose from the list.
  bool IsFreeEntry() const { return free_entry_; }
  void SetFreeEntry(bool free_entry) { free_entry_ = free_entry; }

  bool HasValues() const { return !values_.IsEmpty(); }
  const TQListTQString& GetValues() const { return values_; }
  TQListTQString& GetValues() { return values_; }
  const TQString& GetAnswer() const { return answer_; }
  TQString& GetAnswer() { return answer_; }

  // As TQFormattingContext gives one.
  const TQString& GetDatePattern() const { return date_pattern_; }
  void SetDatePattern(const TQString& pattern) { date_pattern_ = pattern; }

 protected:
  // For operator==: compares what a derived class adds. The other variable is of the same class.
  virtual bool HasSameDetails(const TQStdVariable&) const { return true; }

 private:
  int32_t CountUses(int32_t change);
  void DropValues(bool keep_text);

  int32_t use_count_ = 0;
  TQString name_;
  VariableState state_;
  VariableType type_ = VariableType::Character;
  bool multi_value_ = false;
  bool free_entry_ = true;
  TQListTQString values_;
  TQString answer_;
  TQString date_pattern_;
};
