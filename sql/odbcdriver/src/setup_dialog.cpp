/*
 * Shows a modal dialog in which a user defines a connection, and turns its controls into a
 * Definition when it ends with OK. The constructor fills the controls from the login text and the
 * options. After that each event passes through OnEvent, which brings the enabled states up to
 * date and holds back an OK whose name is taken. The result is then read from the controls, so the
 * dialog object must still exist at that point.
 */
#include "setup_dialog.h"

#include <algorithm>
#include <array>

#include "corekit/list.h"
#include "errors.h"
#include "login.h"
#include "sqlprofile/drivers.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/message.h"

namespace tq::odbc {
namespace {

using namespace widgets;

constexpr uint16_t kAnyLevel = 0;

enum : ControlId {
  kNameField = 1001,
  kRdbmsChoice,
  kDatabaseField,
  kServerField,
  kPortField,
  kUserField,
  kPasswordField,
  kSourceField,
  kParametersField,
  kPersonalButton,
  kSharedButton,
  kRepositoryButton,
};

void Fill(Control& control, const TQString& text) { control.SetText(std::string(text.View())); }

TQString TrimmedText(const Control& control) {
  TQString text(control.GetText());
  text.Trim();
  return text;
}

class SetupDialog : public Dialog {
 public:
  SetupDialog(Window* parent, const TQString& layer, const TQString& login, const TQString& parameters,
              const TQConnectionOptions& options)
      : Dialog("odbc/setup.dialog", parent), options_(options), login_(login) {
    if (!options.text.IsEmpty()) SetTitle(std::string(options.text.View()));
    Fill(name_, options.name);
    Fill(parameters_, parameters);
    // The databases must be offered before UpdateAvailability runs, because the chosen one decides
    // whether the server fields are enabled.
    for (const auto& [key, field] : ItemFields()) Fill(*field, login_.Get(key));
    password_.SetMasked(true);
    OfferDatabases(layer);
    OfferKinds();
    UpdateAvailability();
  }

  Definition GetDefinition() {
    Login login = login_;
    for (const auto& [key, field] : ItemFields()) {
      // A password keeps its outer spaces, since they may belong to it. The other items are
      // trimmed.
      const TQString text = field == &password_ ? TQString(field->GetText()) : TrimmedText(*field);
      // A disabled field counts as empty. A server typed before the user switched to a database
      // without one therefore does not end up in the login.
      login.Set(key, field->IsEnabled() ? text : TQString());
    }
    // A driver that the user has named stays, as long as it suits.
    if (HasSource()) {
      login.Set(kDriverKey, "");
    } else if (login.Get(kDriverKey).IsEmpty() || rdbms_.GetChosenText() != first_rdbms_) {
      login.Set(kDriverKey, GetDialect().odbc_driver);
    }
    return {TrimmedText(name_), TQString(rdbms_.GetChosenText()), GetKind(), login.GetText(), TrimmedText(parameters_)};
  }

 private:
  // The constructor reads the login through this table and GetDefinition writes it back through
  // the same one, so an item added here is handled both ways.
  std::array<std::pair<const char*, TextField*>, 6> ItemFields() {
    return {{{kSourceKey, &source_},
             {kServerKey, &server_},
             {kPortKey, &port_},
             {kDatabaseKey, &database_},
             {kUserKey, &user_},
             {kPasswordKey, &password_}}};
  }

  std::array<std::pair<ConnectionKind, RadioButton*>, 3> KindButtons() {
    return {{{ConnectionKind::Personal, &personal_},
             {ConnectionKind::Shared, &shared_},
             {ConnectionKind::Repository, &repository_}}};
  }

  void OfferDatabases(const TQString& layer) {
    TQListTQString listed;
    TQSqlProfile_GetRdbmsNames(layer, listed, kAnyLevel);
    std::vector<std::string> names;
    for (const TQString& name : listed) names.emplace_back(name.View());

    const std::string_view current = options_.rdbms.IsEmpty() ? login_.GetDialect().rdbms : options_.rdbms.View();
    // For a name that is not listed, the index equals the size of the list, which is where the
    // name is then appended. With three names listed, an unknown fourth gets index 3, so the index
    // is right in both cases.
    const auto index = static_cast<int32_t>(std::ranges::find(names, current) - names.begin());
    if (index == std::ssize(names)) names.emplace_back(current);
    rdbms_.SetOptions(std::move(names));
    rdbms_.SetChoice(index);
    first_rdbms_ = current;
  }

  void OfferKinds() {
    bool has_choice = false;
    for (const auto& [kind, button] : KindButtons()) {
      button->SetEnabled(options_.Allows(kind));
      // The first allowed kind is chosen for the time being, and options_.kind replaces it if it
      // is allowed too. With Personal and Shared allowed and Shared asked for, Personal is chosen
      // first and then Shared. If no kind is allowed, no button is chosen and GetKind falls back
      // on options_.kind.
      if (!button->IsEnabled() || (has_choice && kind != options_.kind)) continue;
      button->Choose();
      has_choice = true;
    }
  }

  ConnectionKind GetKind() {
    for (const auto& [kind, button] : KindButtons()) {
      if (button->IsChosen()) return kind;
    }
    return options_.kind;
  }

  const Dialect& GetDialect() const { return FindDialect(rdbms_.GetChosenText()); }
  bool HasSource() const { return !TrimmedText(source_).IsEmpty(); }

  void UpdateAvailability() {
    const bool has_server = GetDialect().has_server;
    for (TextField* field : {&server_, &port_, &user_, &password_}) field->SetEnabled(has_server);
    // OK needs a name, and either a source or a database. Fields with nothing but blanks count as
    // empty.
    ok_.SetEnabled(!TrimmedText(name_).IsEmpty() && (HasSource() || !TrimmedText(database_).IsEmpty()));
  }

  // An existing connection may keep the name that it has.
  bool IsNameFree() {
    const TQString name = TrimmedText(name_);
    // Both name and kind must be unchanged. The same name under another kind is checked like a new
    // one.
    const bool is_own = options_.purpose == TQConnectionOptions::Purpose::Existing && name == options_.name &&
                        GetKind() == options_.kind;
    // Without a function to ask, every name counts as free.
    return is_own || !options_.is_name_free || options_.is_name_free(name, GetKind());
  }

  bool OnEvent(const Event& event) override {
    UpdateAvailability();
    if (!event.IsClickOn(kOkButton) || IsNameFree()) return false;
    ShowMessage({.title = GetTitle(),
                 .text = kTexts.FormatForWindow(Text::NameTaken, TrimmedText(name_)),
                 .icon = MessageIcon::Warning,
                 .parent = this});
    name_.Focus();
    return true;
  }

  // Held by reference, so the options must outlive the dialog.
  const TQConnectionOptions& options_;
  const Login login_;
  // The database shown at the start, by which GetDefinition tells whether the user has chosen
  // another.
  std::string first_rdbms_;

  TextField name_{*this, kNameField};
  DropDown rdbms_{*this, kRdbmsChoice};
  TextField database_{*this, kDatabaseField};
  TextField server_{*this, kServerField};
  TextField port_{*this, kPortField};
  TextField user_{*this, kUserField};
  TextField password_{*this, kPasswordField};
  TextField source_{*this, kSourceField};
  TextField parameters_{*this, kParametersField};
  RadioButton personal_{*this, kPersonalButton};
  RadioButton shared_{*this, kSharedButton};
  RadioButton repository_{*this, kRepositoryButton};
  Button ok_{*this, kOkButton};
};

}  // namespace

std::optional<Definition> RunSetupDialog(Window* parent, const TQString& layer, const TQString& login,
                                         const TQString& parameters, const TQConnectionOptions& options) {
  SetupDialog dialog(parent, layer, login, parameters, options);
  if (dialog.RunModal() != DialogResult::Ok) return std::nullopt;
  return dialog.GetDefinition();
}

}  // namespace tq::odbc
