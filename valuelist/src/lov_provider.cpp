// What a list asks of its data provider.

#include "agentbus/bus.h"
#include "agentbus/universe_manager.h"
#include "containerstore/transaction.h"
#include "corekit/file_descriptor.h"
#include "cubestore/store.h"
#include "promptvars/variable_server.h"
#include "providermsgs/provider_message.h"
#include "repodefs/universe_descriptor.h"
#include "rights.h"
#include "utilkit/time_zone.h"
#include "valuelist/lov.h"
#include "widgetkit/feedback.h"

using namespace tq::lov;

namespace {

// The child node of the list's container that belongs to the provider. The names after it are
// streams, and each link tells the provider which of them to use, if any.
constexpr char kProviderNode[] = "LovDP";
constexpr char kQueryStream[] = "LOV_DPQT";
constexpr char kOlderQueryStream[] = "LOV_DPQT_READ31";
constexpr char kPersonalFileStream[] = "LOV_DPP";

// The list's provider as it is stored, or as one of the list's type that is to be defined.
constexpr bool kAsStored = true;
constexpr bool kToDefine = false;

// Typed like the other words, so that flags, references and documents fit in the same braced list.
constexpr intptr_t kNo = 0;
constexpr intptr_t kYes = 1;

// Any type but PersonalFile counts as a query.
const char* GetKind(LovProviderType type) {
  return type == LovProviderType::PersonalFile ? kTQPersonalFileProvider : kTQQueryProvider;
}

// The parameters must outlive the link.
TQProviderLink MakeLink(const char* kind, const char* stream_name, const TQProviderParameters* parameters) {
  TQProviderLink link(kind);
  link.stream_name = stream_name;
  link.parameters = parameters;
  return link;
}

// The order is the kind, the universe, the words as given, and the transient word last, even when
// it is 0. With four words the transient word is therefore the seventh entry, with two it is the
// fifth.
TQProviderParameters MakeQueryParameters(const TQUniverseIdentifier& universe, const std::vector<intptr_t>& words,
                                         intptr_t transient_word) {
  TQProviderParameters parameters{TQString(kTQQueryProvider), universe};
  parameters.insert(parameters.end(), words.begin(), words.end());
  parameters.emplace_back(transient_word);
  return parameters;
}

// The answers that were given during a run that fails are dropped.
TQSuccess RunAskingAgain(TQDataProvider& provider, TQLDB& store) {
  TQVariableServer* variables = provider.GetVariableServer();
  // Pushed before the answers are cleared, so that the pushed context still has them. Without a
  // variable server, or when the push fails, the run goes ahead and there is nothing to restore.
  const bool is_pushed = variables && TQVariableServer::PushContext(*variables).IsSuccess();
  if (variables) variables->ClearValuesInText(provider.GetQueryText(), true);
  const TQSuccess result = provider.Run(store);
  if (is_pushed) {
    // The restore has to come before the pop, which takes the pushed context away. The pop follows
    // a good run too, so that each push has its pop; the new answers then stay.
    if (!result) TQVariableServer::RestoreContext(*variables);
    TQVariableServer::PopContext();
  }
  return result;
}

bool WasWrittenBefore(const TQFileDescriptor& file, const TQTime& time) {
  TQFileTimeRecord written;
  // A file whose time cannot be read does not count as older, and so gives no reason to renew the
  // provider.
  if (!file.GetModificationTime(written)) return false;
  const TQVornDate day(written.day, written.month, written.year);
  // An equal time is not before: a file written at 10:00:00 is not older than a universe of
  // 10:00:00.
  return TQTime(day, written.hour, written.minute, written.second, TQTimeZone::GetCurrent()) < time;
}

}  // namespace

// Gets the provider by a bus message that opens or creates its node. The caller must later send
// the close with this same message, which is why it is passed in. The provider is null after any
// failure. The flag picks the kind that is asked for; whether the node is opened or created
// depends on the container alone.
TQSuccess TQLov::GetDataProvider(TQDataProvider*& provider, TQProviderMessage& message, bool existing) {
  provider = nullptr;
  if (!container_) return TQSuccess::Failure();
  message.SetKind(existing ? kTQStoredProvider : GetKind(provider_type_));
  if (const TQContainerNodePtr node = container_->NodeOpenChild(kProviderNode)) {
    message.SetOpen(node);
  } else if (!message.SetCreate(container_->NodeCreateChild(kProviderNode)).GetNode()) {
    return FailWithContainerError();
  }
  if (const TQSuccess result = TQBus_SendMessage(message); !result) return result;
  provider = message.GetProvider();
  // A message that succeeds but brings no provider is a failure too, so callers may dereference
  // the pointer after a success.
  return TQSuccess::If(provider != nullptr);
}

// Borrows the provider for one use. The result is the first failure.
template <class Use>
TQSuccess TQLov::UseProvider(bool existing, Use use) {
  TQProviderMessage message(this);
  TQDataProvider* provider = nullptr;
  if (const TQSuccess result = GetDataProvider(provider, message, existing); !result) return result;
  // The close is sent even when the use has failed. If the use went well, a failing close becomes
  // the result.
  const TQSuccess used = use(*provider);
  const TQSuccess closed = TQBus_SendMessage(message.SetClose());
  return used.IsSuccess() ? closed : used;
}

// After a failure the list is what its file holds: neither closing it nor a later save keeps half of the change.
template <class Change>
TQSuccess TQLov::ChangeAndSave(Change change) {
  TQSuccess result;
  {
    // The inner block ends the transaction before the store is closed and the file opened again
    // below. Save runs inside it, so the change and the list's own data are committed together.
    TQContainerTransaction transaction(*container_);
    result = change();
    if (result.IsSuccess()) result = Save();
    if (result.IsSuccess()) return transaction.Commit();
  }
  CloseStore();
  // The outcome of opening again is not looked at: the caller gets the failure that led here.
  OpenLocatedFile(/*created=*/false, {});
  return result;
}

TQSuccess TQLov::CreateDataProvider(const TQLovCreation& creation) {
  if (!store_) return TQSuccess::Failure();
  // A personal file gets this single 0 as its parameters. They live in this function because the
  // link merely points to them while the provider is being defined.
  TQProviderParameters parameters{kNo};
  const char* stream_name = kPersonalFileStream;
  if (provider_type_ != LovProviderType::PersonalFile) {
    std::vector<intptr_t> words{creation.older_document, creation.edit_first};
    stream_name = kQueryStream;
    // With no older document, edit_first 1, reference 7 and transient word 0, the entries after
    // kind and universe are 0, 1, 7, 0, 0. An older document gives document, edit_first, then its
    // word if that is not 0, then the transient word. Only that extra word selects the other
    // stream.
    if (!creation.older_document) {
      words.insert(words.end(), {intptr_t{reference_}, kNo});
    } else if (creation.older_document_word) {
      words.push_back(creation.older_document_word);
      stream_name = kOlderQueryStream;
    }
    parameters = MakeQueryParameters(universe_, words, transient_word_);
  }

  const TQSuccess result = UseProvider(kToDefine, [&](TQDataProvider& provider) {
    // Completing needs a defined provider, so a failed definition skips it and is the result.
    const TQSuccess defined = provider.Define(*store_, MakeLink(GetKind(provider_type_), stream_name, &parameters));
    return defined.IsSuccess() ? provider.Complete(*store_) : defined;
  });
  if (!result) return result;
  is_open_ = true;
  return Save();
}

// The provider is asked for by the list's present type, while the link carries a kind of its own.
// The two differ when the provider of a personal file is redefined.
TQSuccess TQLov::RedefineProvider(bool edited, const TQProviderLink& link) {
  return UseProvider(kToDefine, [&](TQDataProvider& provider) { return provider.Redefine(*store_, edited, link); });
}

TQSuccess TQLov::Refresh() {
  if (const TQSuccess opened = EnsureOpen(); !opened) return opened;
  const auto run = [this](TQDataProvider& provider) { return RunAskingAgain(provider, *store_); };
  // A stale list gets its provider redefined instead of run. Either way a failure brings back what
  // was last saved.
  return ChangeAndSave([&] { return IsStale() ? RenewProvider() : UseProvider(kAsStored, run); });
}

bool TQLov::IsStale() const {
  TQUniverseManagerClient* universes = GetUniverses();
  TQUniverseIdentifier wanted = universe_;
  const UniverseStatus status = universes ? universes->GetStatus(wanted) : UniverseStatus::Unknown;
  if (status == UniverseStatus::Missing || status == UniverseStatus::Outdated) return true;
  // Missing and Outdated are decided above. Without a manager the status is Unknown, and the list
  // counts as fresh. Local and Current still need the comparison of file times, as the universe
  // may have been written after the list.
  if (status != UniverseStatus::Local && status != UniverseStatus::Current) return false;
  const TQUniverseDescriptor* universe = FindUniverse();
  return universe && file_ && WasWrittenBefore(*file_, universe->GetFileTime());
}

TQSuccess TQLov::RenewProvider() {
  const TQProviderParameters parameters = MakeQueryParameters(universe_, {kNo, kNo, kNo, kNo}, transient_word_);
  // The provider gets no parameters at all when there is no transient word, rather than a list of
  // zeros.
  return RedefineProvider(false, MakeLink(kTQQueryProvider, kQueryStream, transient_word_ ? &parameters : nullptr));
}

TQSuccess TQLov::EditDataProvider() {
  // For application 6 right 126 decides, for the others, or without a requester, right 21.
  const bool has_own_rights = requester_ && requester_->GetApplicationId() == kApplicationWithOwnRights;
  if (!HasRight(has_own_rights ? kOwnEditRight : kEditRight) || !allows_changes_) return TQSuccess::Failure();

  bool created = false;
  // A list that is created here has had its edit as part of the creation, as edit_first asks for
  // it. Going on would open the editor twice.
  if (const TQSuccess opened = Open(created, {.edit_first = kYes}, false); !opened || created) return opened;
  const auto edit = [](TQDataProvider& provider) {
    // An edit that is cancelled is no failure.
    provider.OpenEditor(nullptr);
    provider.TakeOverEdit();
    return TQSuccess::Ok();
  };
  return ChangeAndSave([&] {
    // The edit has to be closed without failure before the provider is borrowed again to be
    // redefined.
    const TQSuccess edited = UseProvider(kAsStored, edit);
    return edited.IsSuccess() ? RedefineEditedProvider() : edited;
  });
}

// Providers expect a query's kind in this link, even for a personal file.
TQSuccess TQLov::RedefineEditedProvider() {
  if (provider_type_ == LovProviderType::PersonalFile) {
    const TQProviderParameters parameters{kNo};
    return RedefineProvider(true, MakeLink(kTQQueryProvider, kPersonalFileStream, &parameters));
  }
  // Here the link has neither a stream name nor parameters, unlike the one for a new list.
  if (!transient_word_) return RedefineProvider(true, TQProviderLink(kTQQueryProvider));
  const TQProviderParameters parameters =
      MakeQueryParameters(universe_, {kNo, kYes, intptr_t{reference_}, kNo}, transient_word_);
  return RedefineProvider(true, MakeLink(kTQQueryProvider, kQueryStream, &parameters));
}

bool TQLov::GetResultFrame(TQFrame*& frame, TQArrayTQString& column_names) {
  frame = nullptr;
  TQString frame_name;
  const auto describe = [&](const TQDataProvider& provider) {
    // Copied out because the frame is looked up after the provider has been given back.
    frame_name = provider.GetResultFrameName();
    column_names.RemoveAll();
    provider.GetResultColumnNames(column_names);
    return TQSuccess::Ok();
  };
  // The order matters: opening comes first, as the store is used last, and the frame's name is
  // known only after the provider was asked. On an early failure the frame stays null.
  return EnsureOpen().IsSuccess() && UseProvider(kAsStored, describe).IsSuccess() &&
         store_->GetFrame(frame_name, frame, false).IsSuccess();
}

TQSuccess TQLov::Purge() {
  const tq::widgets::BusyScope busy;
  if (const TQSuccess opened = EnsureOpen(); !opened) return opened;
  TQString frame_name;
  const TQSuccess named = UseProvider(kAsStored, [&](const TQDataProvider& provider) {
    frame_name = provider.GetResultFrameName();
    return TQSuccess::Ok();
  });
  // The provider is closed again before the transaction starts. Its result frame is reset, not the
  // provider itself.
  return named.IsSuccess() ? ChangeAndSave([&] { return store_->ResetFrameByName(frame_name); }) : named;
}
