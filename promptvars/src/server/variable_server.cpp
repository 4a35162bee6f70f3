// The dictionary, the chain and the stored form.

#include "promptvars/variable_server.h"

#include <algorithm>
#include <unordered_set>

#include "corekit/object_archive.h"
#include "variables/value_texts.h"

TQ_DEFINE_CREATABLE_CLASS(TQVariableServer, TQFirst);

namespace {

// Each name goes before the first element that is greater.
template <class Predicate>
void MergeNames(const std::vector<TQStdVariable*>& variables, Predicate is_wanted, TQListTQString& names) {
  std::vector<TQString> wanted;
  for (const TQStdVariable* variable : variables) {
    if (is_wanted(*variable)) wanted.push_back(variable->GetName());
  }
  std::ranges::sort(wanted, {}, &TQString::View);

  // The list has to be sorted already. Merging B, C and D into A, D gives A, B, C, D, D: the
  // wanted names are sorted too, so the position only moves forward, and equal names are kept, one
  // for each variable.
  TQPosition greater = names.GetHeadPosition();
  for (const TQString& name : wanted) {
    while (greater && names.GetAt(greater) <= name) names.GetNext(greater);
    greater ? names.InsertBefore(greater, name) : names.AddTail(name);
  }
}

bool IsVariableClass(const TQClassRecord& record) {
  return &record == &TQStdVariable::class_record || (record.base && IsVariableClass(*record.base));
}

// Null also for a reference to an earlier object, since that has an owner already.
std::unique_ptr<TQStdVariable> ReadNewVariable(TQArchiveReader& archive) {
  // A new object raises the mark, and a reference to an earlier one does not. The class filter
  // holds for this one read, and then the caller's is put back.
  const size_t mark = archive.GetMark();
  const TQArchiveReader::ClassFilter outer_filter = archive.SetClassFilter(IsVariableClass);
  TQFirst* object = archive.ReadObject();
  archive.SetClassFilter(outer_filter);
  return std::unique_ptr<TQStdVariable>(archive.GetMark() > mark ? dynamic_cast<TQStdVariable*>(object) : nullptr);
}

}  // namespace

TQVariableServer::TQVariableServer(const TQVariableServer& other) : TQFirst(other), parent_(nullptr) { *this = other; }

TQVariableServer& TQVariableServer::operator=(const TQVariableServer& other) {
  // Without this, assigning a server to itself would empty it at RemoveAll, before anything is
  // copied.
  if (this == &other) return *this;
  parent_ = other.parent_;
  RemoveAll();
  for (const auto& [name, variable] : other.variables_) {
    if (!StoreClone(name, *variable)) break;
  }
  return *this;
}

TQVariableServer::~TQVariableServer() {
  // Otherwise the process would go on pointing at a server that is gone.
  if (GetProcessServer() == this) SetProcessServer(nullptr);
}

// A chain can lead back into itself: while a script runs, the server that prompts stands in for the process's.
std::vector<TQVariableServer*> TQVariableServer::GetChain() const {
  std::vector<TQVariableServer*> chain;
  // A server's variables stay open to change when the server itself is const, as Find shows.
  auto* server = const_cast<TQVariableServer*>(this);
  // Nearest first: this server, its parents, and after one without a parent the process's server.
  // With parent P and process server G the chain is this, P, G; G has no parent and leads to
  // itself, which ends the walk.
  while (server && std::ranges::find(chain, server) == chain.end()) {
    chain.push_back(server);
    server = server->parent_ ? server->parent_ : GetProcessServer();
  }
  return chain;
}

std::vector<TQStdVariable*> TQVariableServer::GetChainVariables() const {
  std::vector<TQStdVariable*> variables;
  for (const TQVariableServer* server : GetChain()) {
    for (const auto& entry : server->variables_) variables.push_back(entry.second.get());
  }
  return variables;
}

TQStdVariable* TQVariableServer::FindOwn(const TQString& name) const {
  const std::unique_ptr<TQStdVariable>* found = variables_.Find(name);
  // Add trims a name before storing it, but Restore keeps keys as they were saved, so the exact
  // name is tried first.
  if (!found) found = variables_.Find(tq::TrimName(name));
  return found ? found->get() : nullptr;
}

bool TQVariableServer::StoreClone(const TQString& name, const TQStdVariable& variable) {
  std::unique_ptr<TQStdVariable> clone(variable.Clone());
  if (!clone) return false;
  // The key and the variable's own name have to agree, since MergeNames collects the own names and
  // Find then looks for them among the keys.
  clone->SetName(name);
  variables_.SetAt(name, std::move(clone));
  return true;
}

template <class Predicate>
void TQVariableServer::RemoveOwnIf(Predicate should_remove) {
  // Names are gathered first, so that the map does not change while it is walked.
  std::vector<TQString> names;
  for (const auto& [name, variable] : variables_) {
    if (should_remove(*variable)) names.push_back(name);
  }
  for (const TQString& name : names) variables_.RemoveKey(name);
}

TQStdVariable* TQVariableServer::Find(const TQString& name) const {
  for (const TQVariableServer* server : GetChain()) {
    if (TQStdVariable* variable = server->FindOwn(name)) return variable;
  }
  return nullptr;
}

TQSuccess TQVariableServer::Add(const TQString& name, const TQStdVariable& variable) {
  // A name that is anywhere in the chain is refused, and not just one in this server.
  return TQSuccess::If(!Find(name) && StoreClone(tq::TrimName(name), variable));
}

TQSuccess TQVariableServer::Remove(const TQString& name) {
  TQString key = name;
  for (TQVariableServer* server : GetChain()) {
    if (server->variables_.RemoveKey(key)) return TQSuccess::Ok();
    // Unlike Find, this trims the name only on its way to a parent.
    if (server->parent_) key.Trim();
  }
  return TQSuccess::Failure();
}

TQSuccess TQVariableServer::RemoveAll() {
  variables_.RemoveAll();
  return TQSuccess::Ok();
}

TQSuccess TQVariableServer::MoveToParent() {
  if (!parent_) return TQSuccess::Ok();
  std::vector<TQString> names;
  for (const auto& [name, variable] : variables_) {
    if (!variable->IsLocked()) names.push_back(name);
  }
  for (const TQString& name : names) {
    // Taken out first, or a chain that leads back here would have the name already.
    const std::unique_ptr<TQStdVariable> variable = std::move(variables_[name]);
    variables_.RemoveKey(name);
    // Add stores a clone, so pointers to the old variable end here. If the parent's chain has the
    // name, Add refuses, and the parent's variable stays while this one is gone.
    parent_->Add(name, *variable);
  }
  return TQSuccess::Ok();
}

TQSuccess TQVariableServer::ClearAllValues(bool keep_text) {
  for (const TQVariableServer* server : GetChain()) {
    // Only this server's own variables can lose their text; further along the chain it is kept
    // whatever the caller asks.
    for (const auto& entry : server->variables_) entry.second->ClearValues(keep_text || server != this);
  }
  return TQSuccess::Ok();
}

TQSuccess TQVariableServer::ReleaseAll() {
  for (TQStdVariable* variable : GetChainVariables()) {
    if (variable->GetUseCount() != 0) variable->Release();
  }
  return TQSuccess::Ok();
}

TQSuccess TQVariableServer::RemoveUnused() {
  for (TQVariableServer* server : GetChain()) {
    server->RemoveOwnIf([](const TQStdVariable& variable) {
      // Plain variables go even with uses left, and locked ones stay even with none.
      return variable.GetState() == VariableState::Plain || (!variable.IsLocked() && variable.GetUseCount() == 0);
    });
  }
  return TQSuccess::Ok();
}

// Where a parent's chain has the same name, the nearer variable goes and the farther one stays.
// The walk ends at the process's server or at one without a parent.
void TQVariableServer::RemoveShadowed() {
  for (TQVariableServer* server : GetChain()) {
    if (!server->parent_ || server == GetProcessServer()) return;
    server->RemoveOwnIf([server](const TQStdVariable& variable) {
      const TQStdVariable* found = server->parent_->Find(variable.GetName());
      // The parent's chain can lead back to this server, and then Find may return the variable
      // itself, which has to stay.
      return found && found != &variable;
    });
  }
}

void TQVariableServer::CollectNames(TQListTQString& names, bool unlocked_only) const {
  const auto is_wanted = [=](const TQStdVariable& variable) { return !unlocked_only || !variable.IsLocked(); };
  MergeNames(GetChainVariables(), is_wanted, names);
}

TQSuccess TQVariableServer::CollectUnanswered(TQListTQString& names) const {
  const auto is_unanswered = [](const TQStdVariable& variable) {
    return variable.GetState() == VariableState::Counted && !variable.HasValues();
  };
  MergeNames(GetChainVariables(), is_unanswered, names);
  return TQSuccess::Ok();
}

TQSuccess TQVariableServer::GetFormattedValues(TQListTQString& values, TQFormattingContext* context) const {
  TQListTQString names;
  CollectNames(names, true);
  for (const TQString& name : names) {
    // Find gives the nearest variable, so a name that two servers have puts the same value in
    // twice.
    if (const TQStdVariable* variable = Find(name)) values.AddTail(variable->FormatValues(context, false));
  }
  return TQSuccess::Ok();
}

TQSuccess TQVariableServer::GetNames(TQListTQString& names) const {
  CollectNames(names, true);
  return TQSuccess::Ok();
}

// The version, negated, and the count; version 0 has the count alone. Then each key, class and variable.
void TQVariableServer::Save(TQArchiveWriter& archive) const {
  archive << -int32_t{TQStdVariable::kStoredVersion} << variables_.GetCount();
  for (const auto& [name, variable] : variables_) {
    archive << name;
    archive.WriteObject(variable.get());
    variable->Save(archive, TQStdVariable::kStoredVersion);
  }
}

void TQVariableServer::Restore(TQArchiveReader& archive) {
  const auto first = archive.ReadValue<int32_t>();
  // Checked before the sign is turned, so that the version fits into 16 bits and the lowest
  // int32_t is not negated. A first number of -3 means version 3 with the count next; 5 means
  // version 0 and five variables.
  if (first < -int32_t{UINT16_MAX}) return archive.Fail();
  const auto version = static_cast<uint16_t>(std::max(-first, 0));

  std::unordered_set<TQString> names;
  // Variables read before a failure stay in the server, and those it had before are not cleared
  // first.
  for (int32_t left = version > 0 ? archive.ReadCount() : first; left > 0 && !archive.HasFailed(); --left) {
    const auto name = archive.ReadValue<TQString>();
    // A name that came twice would delete a variable which the archive can still refer to.
    std::unique_ptr<TQStdVariable> variable = names.insert(name).second ? ReadNewVariable(archive) : nullptr;
    if (!variable) return archive.Fail();
    variable->Restore(archive, version);
    variables_.SetAt(name, std::move(variable));
  }
}
