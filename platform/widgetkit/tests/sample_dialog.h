/*
 * Supplies the dialog that the widget tests share. The constructor writes kTemplate to a file for
 * the Dialog base, then fills the members, which are tied to the template's elements by id. A test
 * steers it through opens and handler, and reads in events what reached it.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/sandbox.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/item_view.h"

namespace tq::test {

// Each call writes the same file, so a later template replaces an earlier one.
inline std::string WriteTemplate(std::string_view source) {
  std::string path = SandboxPath("test.dialog");
  WriteFile(path, source);
  return path;
}

// Has a control of every kind, and notes the events that reach it.
class SampleDialog : public widgets::Dialog {
 public:
  // Counts on from 10 to kDetails, 22. The template spells these ids as numbers, so a new one in
  // the middle means renumbering there too.
  enum : widgets::ControlId {
    kPicture = 10,
    kQuestion,
    kName,
    kDriver,
    kScroll,
    kShared,
    kPersonal,
    kRemember,
    kList,
    kTable,
    kTree,
    kMore,
    kDetails,
  };

  // The check box 17 and the button 21 have no member below, so tests reach them by id alone.
  static constexpr char kTemplate[] = R"(
dialog "Sample" width=70
  help "First."
  help "Second."
  row
    picture 10
    label "Connections are kept on this computer. Choose one of them, or describe a new one below." wrap stretch
  row
    form stretch
      label 11 "&Name:" for=12 elide width=16
      field 12
      label "&Driver:" for=13
      dropdown 13
    scrollbar 14
  group "Stored as"
    row
      radio 15 "&Shared"
      radio 16 "&Personal"
      space
      check 17 "&Remember"
  row stretch
    list 18 lines=6
    table 19 lines=6 width=30 stretch
    tree 20 lines=6
  buttons
    button 21 "&More"
    button 1 "OK"
    button 2 "Cancel"
    button 57670 "Help"
  text 22 lines=4
)";

  explicit SampleDialog(Window* parent = nullptr) : Dialog(WriteTemplate(kTemplate), parent) {
    driver.SetOptions({"ODBC", "Native", "Text"});
    scroll.SetRange(2, 9);
    shared.Choose();
    drivers.Assign({{{"SQLite"}}, {{"PostgreSQL"}}});
    list.SetModel(&drivers);
    // The order is deliberately mixed for sorting: by bytes it would be Sales, archive, \xC9tudes,
    // while SortByColumn is expected to give archive, \xC9tudes, Sales.
    rows.Assign({{{"Sales", "Shared"}, 0}, {{"archive", "Personal"}, 1}, {{"\xC9tudes", "Shared"}, 0}});
    table.SetModel(&rows);
    table.SetColumns({{"Name", 3}, {"Kind", 2}});
    table.SetSelectionMode(widgets::SelectionMode::Multiple);
  }

  widgets::Picture picture{*this, kPicture};
  widgets::Label question{*this, kQuestion};
  widgets::TextField name{*this, kName};
  widgets::DropDown driver{*this, kDriver};
  widgets::ScrollBar scroll{*this, kScroll};
  widgets::RadioButton shared{*this, kShared};
  widgets::RadioButton personal{*this, kPersonal};
  widgets::ListView list{*this, kList};
  widgets::TableView table{*this, kTable};
  widgets::TreeView tree{*this, kTree};
  widgets::TextBox details{*this, kDetails};
  widgets::Button ok{*this, widgets::kOkButton};
  // The models come after the views and so are destroyed before them, which works because a view
  // lets go of a model that leaves.
  widgets::RowModel drivers;
  widgets::RowModel rows;

  // False makes OnOpen refuse, and RunModal then gives DialogResult::Failed.
  bool opens = true;
  std::function<bool(const widgets::Event&)> handler;
  std::vector<std::pair<widgets::ControlId, widgets::EventCode>> events;

 private:
  bool OnOpen() override { return opens; }

  bool OnEvent(const widgets::Event& event) override {
    // Noted before the handler is asked, so events that it claims are listed too. Without a
    // handler, no event is claimed.
    events.emplace_back(event.control, event.code);
    return handler && handler(event);
  }
};

}  // namespace tq::test
