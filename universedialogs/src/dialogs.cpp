/*
 * Fills and runs the dialogs about universes, and reports the outcome as a Choice or just shows a
 * message. The public functions first load the component's texts and return at once without them.
 * The two that offer a choice add a row to the table and its value to a vector in the same pass,
 * then leave the rest to a shared helper.
 */
#include "universedialogs/dialogs.h"

#include <string>
#include <vector>

#include "agentbus/universe.h"
#include "choice_dialog.h"
#include "repodefs/rdbms_connect.h"
#include "repodefs/universe_descriptor.h"
#include "widgetkit/message.h"

namespace tq::universes {
namespace {

std::string Plain(const TQString& text) { return std::string(text.View()); }

std::string GivenOr(const TQString& given, const std::string& usual) { return given.IsEmpty() ? usual : Plain(given); }

// The dialog has a row for each value.
template <class Value>
Choice Choose(TQUniverseChoiceDialog& dialog, const std::vector<Value>& values, Value& choice) {
  // The row number indexes values directly, so values needs one entry for each AddRow call, in the
  // same order. If the user takes the second row, Ask gives 1 and the choice is values[1].
  const std::optional<size_t> row = dialog.Ask();
  if (!row) return Choice::Declined;
  choice = values[*row];
  return Choice::Made;
}

}  // namespace

Choice ChooseUniverse(widgets::Window* parent, const TQString& title, const TQUniverseList& universes,
                      TQUniverseIdentifier& choice) {
  // Lives until the function returns, which keeps the component loaded while the dialog is open.
  const Texts texts;
  if (!texts.IsLoaded()) return Choice::NoComponent;
  TQUniverseChoiceDialog dialog(parent, texts, GivenOr(title, texts[Text::ChoiceTitle]), texts[Text::UniverseQuestion],
                                {Text::LongName, Text::Folder, Text::FileName});
  // Copies, since the host's event loop runs under the dialog, and may have the universes loaded anew.
  std::vector<TQUniverseIdentifier> identifiers;
  for (const TQUniverseDescriptor* universe : universes) {
    dialog.AddRow({Plain(universe->GetLongName()), Plain(universe->GetFolderName()), Plain(universe->GetName())},
                  Plain(universe->GetDescription()));
    identifiers.push_back(universe->GetIdentifier());
  }
  return Choose(dialog, identifiers, choice);
}

Choice ChooseObject(widgets::Window* parent, const TQString& title, const TQString& question,
                    const TQUniverse& universe, uint32_t& object_id) {
  const Texts texts;
  if (!texts.IsLoaded()) return Choice::NoComponent;
  TQUniverseChoiceDialog dialog(parent, texts, GivenOr(title, Plain(universe.GetName())),
                                GivenOr(question, texts[Text::ObjectQuestion]), {Text::Object, Text::Class});
  std::vector<uint32_t> ids;
  for (const TQUniverseObject& object : universe.GetObjects()) {
    // The object's SQL serves as the description, so it shows while the row is selected.
    dialog.AddRow({Plain(object.name), Plain(object.class_name)}, Plain(object.sql));
    ids.push_back(object.id);
  }
  return Choose(dialog, ids, object_id);
}

void ShowUniverse(widgets::Window* parent, const TQString& title, const TQUniverseIdentifier& identifier,
                  const TQUniverse& universe, const TQString& remark) {
  const Texts texts;
  if (!texts.IsLoaded()) return;
  const auto line = [&](Text label, const TQString& value) { return texts[label] + ": " + Plain(value); };
  std::string text = line(Text::LongName, universe.GetLongName()) + '\n' + line(Text::FileName, identifier.GetName()) +
                     '\n' + line(Text::Connection, universe.GetConnection().GetLogName());
  for (const TQString& paragraph : {universe.GetDescription(), remark}) {
    // A paragraph that is present follows a blank line; an empty one adds nothing, so no gap is
    // left at the end.
    if (!paragraph.IsEmpty()) text += "\n\n" + Plain(paragraph);
  }
  widgets::ShowMessage({.title = GivenOr(title, Plain(identifier.GetName())), .text = text, .parent = parent});
}

void ShowSql(widgets::Window* parent, const TQUniverseIdentifier& identifier, const TQUniverse& universe,
             uint32_t object_id) {
  const Texts texts;
  if (!texts.IsLoaded()) return;
  // Null for an id that the universe does not have, in which case a message text takes the place
  // of the SQL.
  const TQUniverseObject* object = universe.FindObject(object_id);
  widgets::ShowMessage({.title = Plain(identifier.GetName()),
                        .text = object ? Plain(object->sql) : texts[Text::NoSuchObject],
                        .parent = parent});
}

void ReportNoUniverse() {
  const Texts texts;
  if (!texts.IsLoaded()) return;
  // No parent is passed. The title is the same text that labels the long name in ShowUniverse.
  widgets::ShowMessage(
      {.title = texts[Text::LongName], .text = texts[Text::NoUniverse], .icon = widgets::MessageIcon::Error});
}

}  // namespace tq::universes
