#pragma once

#include <cstdint>
#include <memory>

#include "agentbus/user_context.h"
#include "containerstore/node.h"
#include "corekit/array.h"
#include "promptvars/lov_client.h"
#include "repodefs/universe_identifier.h"

class TQDataProvider;
class TQFileDescriptor;
class TQFrame;
class TQLDB;
class TQProviderMessage;
class TQUniverseDescriptor;
enum class ContainerMode : int32_t;
struct TQProviderLink;

// How the dialog starts. The numbers are stored.
enum class LovShowMode : int32_t { Unchosen = 0, Table = 1, Tree = 2 };

// What the data provider of a new list is defined with: see TQProviderParameters.
struct TQLovCreation {
  intptr_t edit_first = 0;
  intptr_t older_document = 0;
  intptr_t older_document_word = 0;
};

// The values that a user may pick for a prompt (docs/lists_of_values.md). They are kept in a file of the list's own,
// with the data provider that computes them. The list opens that file when it first needs it, and is its one writer
// until it is closed, set up again or deleted.
//
// What the bus and the provider answer is passed on as it is. Where there is a reason in words, it is recorded against
// the list. For one thread at a time.
class TQ_EXPORT TQLov : public TQLovClient {
 public:
  // The requester must outlive the list. Its service object knows the universes and the user's rights.
  explicit TQLov(TQBusClient* requester);
  TQLov(const TQLov&) = delete;
  TQLov& operator=(const TQLov&) = delete;
  ~TQLov() override;

  // Fails for a user who may not use lists of values. A qualification that the file has already takes precedence.
  TQSuccess Setup(const TQUniverseIdentifier& universe, uint32_t reference, const TQString& class_name,
                  const TQString& object_name, int32_t options, bool has_list, intptr_t transient_word,
                  int32_t qualification) override;
  TQSuccess Load(intptr_t first_word, intptr_t second_word) override;
  // When the universe has changed since the list was saved, this only brings the provider up to date, and the next
  // refresh computes the values. After a failure the values, and the answers to the provider's prompts, are as before.
  TQSuccess Refresh() override;
  TQSuccess Purge() override;
  TQSuccess EditDataProvider() override;
  // Beware: with LovSelection::None it fails even when the user confirms.
  TQSuccess Display(TQArrayTQString& chosen, tq::widgets::Window* parent, tq::widgets::Window* owner,
                    LovSelection selection) override;

  LovProviderType GetDataProviderType() override;
  // Another type makes the list anew, and leaves it open. After a failure it is closed, and its file is as it was,
  // unless only the folder could not be sent to the disk: then the new list is in place, but a crash may still bring
  // back the old.
  TQSuccess SetDataProviderType(LovProviderType type) override;

  const TQString& GetObjectName() const override { return object_name_; }
  const TQArrayTQString& GetValues() const override { return values_; }
  const TQArrayTQString& GetColumnNames() const override { return column_names_; }
  // Leaves out the rows whose last column is empty. After a failure both arrays are as they were.
  bool CopyResultRows() override;

  // Commits the store, the provider and the properties. Fails unless the list is open.
  virtual TQSuccess Save();
  using TQFirst::Save;

  // The steps of opening, in which `created` says that the list has no file yet.

  // Makes the file's folders. With `warn`, the user is told when the universe is not known.
  virtual TQSuccess LocateFile(bool& created, bool warn);
  virtual TQSuccess CreateDataProvider(const TQLovCreation& creation);
  // Opens the container and the store, and reads the qualification and the show mode.
  virtual TQSuccess LoadProperties(bool created);
  virtual TQSuccess OpenContainer(bool created);
  virtual TQSuccess OpenStore(bool created);
  // Borrows the provider as it is stored or, without `existing`, as one of the list's type that is to be defined. Give
  // it back by sending the message's SetClose.
  virtual TQSuccess GetDataProvider(TQDataProvider*& provider, TQProviderMessage& message, bool existing);
  // All of them, unless the list is open. A failure leaves nothing open, and no new file.
  virtual TQSuccess Open(bool& created, const TQLovCreation& creation, bool warn);
  virtual void CloseStore();

  // False when the requester has no service object to ask.
  virtual bool GetRight(uint32_t right, UserRight& answer) const;
  // The frame is the store's, and good until the list is next refreshed, purged, edited or closed.
  virtual bool GetResultFrame(TQFrame*& frame, TQArrayTQString& column_names);

  TQBusClient* GetRequester() const { return requester_; }

 private:
  bool HasRight(uint32_t right) const;
  TQUniverseManagerClient* GetUniverses() const;
  const TQUniverseDescriptor* FindUniverse() const;

  TQSuccess EnsureOpen();
  TQSuccess OpenLocatedFile(bool created, const TQLovCreation& creation);
  TQSuccess MakeList(ContainerMode mode, const TQLovCreation& creation);
  TQSuccess ReplaceFile();
  TQSuccess FailWithContainerError();

  template <class Use>
  TQSuccess UseProvider(bool existing, Use use);
  template <class Change>
  TQSuccess ChangeAndSave(Change change);
  TQSuccess RedefineProvider(bool edited, const TQProviderLink& link);
  TQSuccess RenewProvider();
  TQSuccess RedefineEditedProvider();
  bool IsStale() const;

  TQBusClient* requester_;

  // What Setup was told.
  TQUniverseIdentifier universe_;
  uint32_t reference_ = UINT32_MAX;
  TQString class_name_;
  TQString object_name_;
  bool refreshes_on_display_ = false;
  bool allows_changes_ = true;
  intptr_t transient_word_ = 0;

  // The properties, which are stored.
  LovProviderType provider_type_ = LovProviderType::Query;
  int32_t qualification_ = 0;
  LovShowMode show_mode_ = LovShowMode::Unchosen;

  std::unique_ptr<TQFileDescriptor> file_;
  TQContainerNodePtr container_;
  TQContainerNodePtr store_node_;
  TQLDB* store_ = nullptr;  // the resource manager's
  bool is_open_ = false;

  TQArrayTQString values_;
  TQArrayTQString column_names_;
};
