#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "corekit/first.h"
#include "corekit/hash_map.h"
#include "corekit/list.h"
#include "promptvars/variable.h"

class TQFileDescriptor;

// Variables by name, and what can be done with the texts that refer to them (docs/prompts.md):
//
//   TQVariableServer server;
//   if (server.CollectFromText(sql).IsSuccess() && server.PromptAll(client).IsSuccess() &&
//       server.Substitute(sql, &context, false).IsSuccess()) Run(sql);
//
// A server's chain is the server itself, its parents, and then the process's server, each of them once. Case matters
// in a name. Nothing here takes a lock: a chain is for one thread at a time.
class TQ_EXPORT TQVariableServer : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  // The parent is not owned, and must outlive this server.
  explicit TQVariableServer(TQVariableServer* parent = nullptr) : parent_(parent) {}
  // A copy has the same parent, and clones of the variables.
  TQVariableServer(const TQVariableServer& other);
  TQVariableServer& operator=(const TQVariableServer& other);
  ~TQVariableServer() override;

  // This server's own variables. Restore adds to those that are there, and replaces one of the same name.
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

  // The nearest variable in the chain with that name, or with that name trimmed; null when there is none. It belongs
  // to its server.
  virtual TQStdVariable* Find(const TQString& name) const;
  // Stores a clone under the trimmed name. Fails when the chain has the name already.
  virtual TQSuccess Add(const TQString& name, const TQStdVariable& variable);
  // Deletes the nearest variable of that name in the chain.
  virtual TQSuccess Remove(const TQString& name);
  // From this server only.
  virtual TQSuccess RemoveAll();

  // Sets and locks the variables that a file of assignments names. Fails when the file cannot be read, and at a
  // character that the code page lacks.
  virtual TQSuccess ParseAssignments(const TQFileDescriptor& file);

  // Each operation on a text fails at the first malformed call. What it has done by then stays done.

  // Defines the text's variables, counts a use for each call, and clears their values so that they are asked for. Fails
  // when a call would redefine a variable that is in use. A locked variable stays as it is.
  virtual TQSuccess CollectFromText(const TQString& text);
  // Turns the prompts that name an object of a universe into variable calls, and appends a new TQPromptDefinition for
  // each, which the caller owns.
  virtual TQSuccess ReplacePrompts(TQString& text, TQListLPVoid& definitions);
  // Evaluates the chain's unanswered script variables, and asks the user for the other unanswered ones. Fails when the
  // user cancels or cannot be asked. A script that fails only leaves its variable unanswered.
  virtual TQSuccess PromptAll(TQBusClient* client);
  // Substitutes with samples in place of the values that are missing, and leaves every variable as it was.
  virtual TQSuccess TestSubstitution(TQString& text, TQFormattingContext* context);
  // Replaces every call with TQStdVariable::FormatValues; what is put in is never read as a call. At a variable that is
  // missing or unanswered it fails with the text partly replaced. When a value cannot be formatted, or the result
  // does not fit in a string, it fails with the text untouched. Unless no_quotes is set, it also does so when a call
  // stands inside the text's own quotes or comment, and the value would end them.
  virtual TQSuccess Substitute(TQString& text, TQFormattingContext* context, bool no_quotes);
  // Both pass over names that the chain lacks.
  virtual TQSuccess ClearValuesInText(const TQString& text, bool keep_text);
  virtual TQSuccess ReleaseInText(const TQString& text);

  // Hands the unlocked variables to the parent, if there is one. Where its chain has the name, its own variable wins.
  virtual TQSuccess MoveToParent();

  // The rest concern the whole chain.

  // The other servers keep the text whatever this one is told.
  virtual TQSuccess ClearAllValues(bool keep_text);
  // Takes one use from every variable that has any.
  virtual TQSuccess ReleaseAll();
  // Deletes the plain variables, and the counted ones without a use.
  virtual TQSuccess RemoveUnused();
  // These merge names into a list in byte order. One that two servers hold is listed twice.
  virtual void CollectNames(TQListTQString& names, bool unlocked_only) const;
  // The counted variables without values.
  virtual TQSuccess CollectUnanswered(TQListTQString& names) const;
  // For the unlocked variables, in the order of their names.
  virtual TQSuccess GetFormattedValues(TQListTQString& values, TQFormattingContext* context) const;
  virtual TQSuccess GetNames(TQListTQString& names) const;

  // Deletes, from this server and its parents, each variable whose name is also found from the parent above it.
  void RemoveShadowed();

  // After PromptAll or a substitution has failed: the first variable that went without an answer, or whose answer could
  // not be formatted. Empty when the text was at fault.
  const TQString& GetUnansweredName() const { return unanswered_name_; }

  // Null unless the library is open. The setter takes nothing over and deletes nothing.
  static TQVariableServer* GetProcessServer();
  static void SetProcessServer(TQVariableServer* server);

  // The process's stack of saved servers, for undoing what some work does to one: push before the work, restore if it
  // fails, and pop either way. Restoring assigns the top copy, and so replaces every variable of the server. All three
  // fail unless the library is open, and the last two when the stack is empty.
  static TQSuccess PushContext(const TQVariableServer& server);
  static TQSuccess RestoreContext(TQVariableServer& server);
  static TQSuccess PopContext();

 private:
  std::vector<TQVariableServer*> GetChain() const;
  std::vector<TQStdVariable*> GetChainVariables() const;
  TQStdVariable* FindOwn(const TQString& name) const;
  bool StoreClone(const TQString& name, const TQStdVariable& variable);
  template <class Predicate>
  void RemoveOwnIf(Predicate should_remove);

  TQVariableServer* parent_;
  // Documents list the variables in this map's walk order.
  TQHashMap<TQString, std::unique_ptr<TQStdVariable>, TQTextKey> variables_;
  TQString unanswered_name_;
};
