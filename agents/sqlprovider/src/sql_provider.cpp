/*
 * Keeps a query's universe, object, text, prompt answers and column names, and runs the text to
 * fill the frame "Values". Define takes the text from the universe, and Run borrows the universe
 * again just for its connection. SetText and Run mark changes, without which WriteToNode writes
 * nothing. An edit waits in edited_sql_ between OpenEditor and TakeOverEdit. Failures pass through
 * Fail, which stores the reason that TellUserOf may show later.
 */
#include "sql_provider.h"

#include <utility>

#include "agentbus/universe.h"
#include "agentbus/universe_manager.h"
#include "agentbus/user_context.h"
#include "containerstore/container.h"
#include "corekit/bus_client.h"
#include "corekit/error.h"
#include "corekit/object_archive.h"
#include "cubestore/store.h"
#include "providermsgs/sql_session.h"
#include "repodefs/rdbms_connect.h"
#include "utilkit/library_texts.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/feedback.h"
#include "widgetkit/message.h"

namespace tq::providers {
namespace {

constexpr char kFrameName[] = "Values";
// A node holds one provider, so every one has the same stream, whatever its link suggests.
constexpr char kStreamName[] = "Query";
// ReadFromNode compares this for equality, so changing it makes every stream written with the old
// number unreadable.
constexpr double kVersion = 1.0;

// The places of a query's parameters.
enum Parameter : size_t { kUniverse = 1, kOlderDocument, kEditFirst, kObjectId };

enum class Text : uint16_t { Title = 24150, OnlyQueries, Damaged, NoUniverse, NoObject };

constexpr TQLibraryTexts<Text> kTexts{"sqlprovider"};

TQString LoadText(Text id, const TQString& subject = {}) { return kTexts.Format(id, subject); }

template <class T>
std::optional<T> FindParameter(const TQProviderLink& link, Parameter place) {
  // Gives nothing if the link has no parameters, too few of them, or another type at that place.
  // With three parameters the last place is 2, so a search for kEditFirst (3) finds none.
  const bool is_given = link.parameters && place < link.parameters->size();
  const T* value = is_given ? std::get_if<T>(&(*link.parameters)[place]) : nullptr;
  return value ? std::optional(*value) : std::nullopt;
}

TQArrayTQString ListColumnNames(TQLDB& store) {
  TQArrayTQString names;
  TQFrame* frame = nullptr;
  if (!store.GetFrame(kFrameName, frame, false)) return names;
  // The number of names collected so far is also the next column's index, so each pass must add
  // exactly one name, or the loop would ask for the same column again.
  for (TQColumn* column = nullptr; frame->GetColumn(names.GetSize(), column).IsSuccess();) {
    TQString name;
    column->GetName(name);
    names.Add(name);
  }
  return names;
}

class EditorDialog final : public widgets::Dialog {
 public:
  EditorDialog(Window* parent, const TQString& sql) : Dialog("sqlprovider/editor.dialog", parent) {
    sql_.SetText(std::string(sql.View()));
  }

  TQString GetSql() const { return TQString(std::string_view(sql_.GetText())); }

 private:
  static constexpr widgets::ControlId kSqlField = 1001;

  widgets::TextField sql_{*this, kSqlField};
};

}  // namespace

TQSuccess SqlProvider::Accept(const TQString& kind) {
  return kind == kTQQueryProvider || kind == kTQStoredProvider ? TQSuccess::Ok() : Fail(LoadText(Text::OnlyQueries));
}

// The fields are read in the order in which WriteToNode writes them, so a change to one needs the
// same change to the other.
TQSuccess SqlProvider::ReadFromNode() {
  const TQContainerStreamPtr stream = node_->NodeOpenStream(kStreamName);
  const std::unique_ptr<TQInArchive> reader = stream ? stream->StreamGetReader() : nullptr;
  if (!reader) return Fail(LoadText(Text::Damaged));

  TQArchiveReader archive(reader.get());
  // Tested before any field is read, since another version may have laid them out differently.
  if (archive.GetHeader().GetNumber() != kVersion) return Fail(LoadText(Text::Damaged));
  archive >> universe_ >> object_id_ >> sql_;
  is_users_text_ = archive.ReadValue<uint16_t>() != 0;
  column_names_.Restore(archive);
  variables_.Restore(archive);
  // One test after the last field covers all the reads above. A failure can leave the members
  // partly filled, so the provider should then be dropped, as Lend does.
  return archive.HasFailed() ? Fail(LoadText(Text::Damaged)) : TQSuccess::Ok();
}

TQSuccess SqlProvider::WriteToNode() {
  if (!has_changes_) return TQSuccess::Ok();
  const TQContainerStreamPtr stream = node_->NodeOpenOrCreateStream(kStreamName);
  std::unique_ptr<TQOutArchive> writer = stream ? stream->StreamGetWriter() : nullptr;
  if (writer) {
    TQArchiveWriter archive(writer.get(), TQVersionTag("V1.0", "SQL Provider V1.0", kVersion));
    archive << universe_ << object_id_ << sql_ << uint16_t{is_users_text_};
    column_names_.Save(archive);
    variables_.Save(archive);
  }
  // The data counts as written only once the stream has taken its writer back. A missing stream or
  // writer skips this and ends in the same error below.
  if (writer && stream->StreamReleaseWriter(std::move(writer)).IsSuccess()) return TQSuccess::Ok();
  return Fail(ContainerLastError().GetText().c_str());
}

template <class Use>
TQSuccess SqlProvider::UseUniverse(Use use) {
  // Opens the universe, hands it to the callback and closes it again, whatever the callback
  // returns. Nothing that points into the universe may be kept after that; Run therefore copies
  // the connection.
  TQUniverseManagerClient* manager = client_.GetWord2() ? client_.GetWord2()->GetUniverseManager() : nullptr;
  TQUniverseIdentifier wanted = universe_;  // the manager may reset it
  TQUniverseDocument* document = manager ? manager->OpenUniverse(wanted, &client_) : nullptr;
  const TQUniverse* universe = document ? document->GetUniverse() : nullptr;
  // The message takes its name from universe_, because the copy may have been reset by now.
  const TQSuccess result = universe ? use(*universe) : Fail(LoadText(Text::NoUniverse, universe_.GetName()));
  if (document) manager->CloseUniverse(document, &client_);
  return result;
}

TQSuccess SqlProvider::TakeTextFromUniverse() {
  return UseUniverse([this](const TQUniverse& universe) {
    const TQUniverseObject* object = universe.FindObject(object_id_);
    if (!object) return Fail(LoadText(Text::NoObject, universe_.GetName()));
    // The object must exist even when the user has changed the text, but then its SQL does not
    // replace that text.
    if (!is_users_text_) SetText(object->sql);
    return TQSuccess::Ok();
  });
}

void SqlProvider::SetText(const TQString& sql) {
  // Or the questions of the old text would still be asked.
  if (sql != sql_) variables_.RemoveAll();
  sql_ = sql;
  // Set even when the text is the same, since Define may have changed the universe or the object
  // that goes with it.
  has_changes_ = true;
}

TQSuccess SqlProvider::Define(TQLDB&, const TQProviderLink& link) {
  const auto universe = FindParameter<TQUniverseIdentifier>(link, kUniverse);
  const auto object_id = FindParameter<intptr_t>(link, kObjectId);
  // An empty optional is unequal to 0, so a link without the kOlderDocument parameter is refused
  // as well as one with another number there.
  if (!universe || !object_id || FindParameter<intptr_t>(link, kOlderDocument) != 0) {
    return TellUserOf(Fail(LoadText(Text::OnlyQueries)));
  }
  // Assigned only after the checks, so a refused link leaves the earlier source in place.
  universe_ = *universe;
  object_id_ = static_cast<uint32_t>(*object_id);
  if (const TQSuccess result = TakeTextFromUniverse(); !result) return TellUserOf(result);
  // A cancelled editor is no failure: the provider then keeps the universe's text.
  if (FindParameter<intptr_t>(link, kEditFirst) != 0 && OpenEditor(nullptr).IsSuccess()) TakeOverEdit();
  return TQSuccess::Ok();
}

TQSuccess SqlProvider::Complete(TQLDB& store) { return TellUserOf(Run(store)); }

TQSuccess SqlProvider::Redefine(TQLDB&, bool edited, const TQProviderLink&) {
  // After an edit the present text stands; otherwise it is fetched anew from the same universe and
  // object, and the link is not looked at.
  return edited ? TQSuccess::Ok() : TakeTextFromUniverse();
}

TQSuccess SqlProvider::Run(TQLDB& store) {
  const widgets::BusyScope busy;
  TQRdbmsConnect connection;
  // Only the connection is copied out, so the universe is closed again before the prompts and the
  // query, which may take long.
  TQSuccess result = UseUniverse([&](const TQUniverse& universe) {
    connection = universe.GetConnection();
    return TQSuccess::Ok();
  });
  if (!result) return result;

  TQSqlSession session(&client_);
  // The prompts are replaced in a copy, so that sql_ still has them for the next run.
  TQString sql = sql_;
  result = session.Connect(connection);
  // Each step runs only if the one before it succeeded, so the session's error text belongs to the
  // step that failed.
  if (result.IsSuccess()) result = session.SubstitutePrompts(sql, variables_);
  if (result.IsSuccess()) result = session.LoadFrame(sql, store, kFrameName);
  // Passes the session's own result on, because TellUserOf must still recognise the code of an
  // unanswered prompt.
  if (!result) return Fail(session.GetErrorText(), result);

  // Kept so that the names can be given after loading from the node, without running the query.
  column_names_ = ListColumnNames(store);
  has_changes_ = true;
  return TQSuccess::Ok();
}

TQString SqlProvider::GetResultFrameName() const { return kFrameName; }

// Appends to what the caller's list already holds.
void SqlProvider::GetResultColumnNames(TQArrayTQString& names) const { names.InsertAt(names.GetSize(), column_names_); }

TQSuccess SqlProvider::OpenEditor(widgets::Window* parent) {
  EditorDialog dialog(parent, sql_);
  if (dialog.RunModal() != widgets::DialogResult::Ok) return TQSuccess::Failure();
  // Only set aside: sql_ stays as it is until TakeOverEdit, so the caller can still decide against
  // the edit.
  edited_sql_ = dialog.GetSql();
  return TQSuccess::Ok();
}

TQSuccess SqlProvider::TakeOverEdit() {
  // The exchange empties the pending edit, so a second call without a new one fails.
  const std::optional<TQString> sql = std::exchange(edited_sql_, std::nullopt);
  // Confirming the editor without a change does not make the text the user's, and the universe's
  // later changes still reach it.
  if (sql && *sql != sql_) {
    SetText(*sql);
    is_users_text_ = true;
  }
  return TQSuccess::If(sql.has_value());
}

TQSuccess SqlProvider::Fail(const TQString& reason, TQSuccess failure) {
  last_error_ = reason;
  TQRecordError<TQErrorText>(&client_, reason);
  return failure;
}

// A list that cannot be made has no dialog, and a user who asked for it would see nothing happen at all.
TQSuccess SqlProvider::TellUserOf(TQSuccess result) const {
  // An unanswered prompt fails without a message; the other failures show the reason that Fail
  // stored last.
  if (!result && result.GetErrorCode() != kTQUnansweredPrompt) {
    widgets::ShowMessage({.title = std::string(LoadText(Text::Title).View()),
                          .text = std::string(last_error_.View()),
                          .icon = widgets::MessageIcon::Error});
  }
  return result;
}

}  // namespace tq::providers
