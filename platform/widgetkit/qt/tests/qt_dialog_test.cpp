/*
 * Runs a sample dialog modally and works it from scripts, checking the events it raises, the state
 * of its controls and the Qt widgets behind them. A script is registered before RunModal, which
 * blocks, and plays while the dialog is open. The typed tests play one script both through a
 * ScriptedUser and through real widgets. The QtDialog tests go to the widgets directly by way of
 * Inspect, which registers the script, runs the dialog and keeps its result.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "sample_dialog.h"
#include "support/qt_user.h"
#include "support/widget_driver.h"

namespace tq::widgets {
namespace {

using test::DialogDriver;
using test::GetTopWindow;
using test::QtUser;
using testing::ElementsAre;
using Sample = test::SampleDialog;

// Widgets are found by their object name, which is the control's id in decimal. Pending events run
// first, so that earlier changes have reached the widget. A widget of this class and id must exist
// in the top window, as the result is dereferenced.
template <class Widget = QWidget>
Widget& GetWidget(ControlId id) {
  QCoreApplication::processEvents();
  return *GetTopWindow().findChild<Widget*>(QString::number(id));
}

// Keys go to the widget that has the focus, as a user's would, so one must have it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(GetTopWindow().focusWidget(), key, modifiers);
}

// What a script finds must not depend on which of the two plays it.
template <class User>
class AnyUser : public testing::Test {
 protected:
  User user_;
  Sample dialog_;
};

using Users = testing::Types<test::ScriptedUser, QtUser>;
TYPED_TEST_SUITE(AnyUser, Users, );

TYPED_TEST(AnyUser, RaisesOneEventForEachDeedAndNoneForSetters) {
  Sample& dialog = this->dialog_;
  // With the focus elsewhere, typing into the name field has to move it there, which accounts for
  // the FocusGained that heads the expected events.
  dialog.table.Focus();
  this->user_.ExpectDialog([&](DialogDriver& driver) {
    dialog.name.SetText("old");
    dialog.driver.SetChoice(1);
    dialog.scroll.SetPosition(1);
    dialog.personal.Choose();
    dialog.table.Select(1);
    // The dialog starts with three rows, so this one becomes item 3, which the last check expects
    // to be selected.
    dialog.rows.Append({{"Last"}});

    // The bytes E9 and 80 are text in a code page, not UTF-8. The Qt driver converts them on the
    // way in, and the field must give them back unchanged.
    driver.Type(Sample::kName, "Caf\xE9 \x80");
    driver.Choose(Sample::kDriver, "Text");
    driver.Scroll(Sample::kScroll, 2);
    driver.Click(Sample::kShared);
    // The second click finds the button already chosen, so just one RadioChosen is expected.
    driver.Click(Sample::kShared);
    driver.Click(Sample::kRemember);
    EXPECT_TRUE(driver.IsChecked(Sample::kRemember));
    driver.DoubleClick(Sample::kList, "PostgreSQL");
    driver.DoubleClick(Sample::kTable, "Last");
    driver.ClickHeader(Sample::kTable, 1);
    driver.PressKey(Sample::kTable, Key::Delete);
    driver.ClickOk();
  });
  EXPECT_EQ(dialog.RunModal(), DialogResult::Ok);

  using enum EventCode;
  const decltype(dialog.events) expected{{Sample::kName, FocusGained},
                                         {Sample::kName, TextChanged},
                                         {Sample::kDriver, ChoiceChanged},
                                         {Sample::kScroll, Scrolled},
                                         {Sample::kShared, RadioChosen},
                                         {Sample::kRemember, CheckToggled},
                                         {Sample::kList, ChoiceChanged},
                                         {Sample::kList, ChoiceActivated},
                                         {Sample::kTable, SelectionChanged},
                                         {Sample::kTable, ItemActivated},
                                         {Sample::kTable, HeaderClicked},
                                         {Sample::kTable, KeyPressed},
                                         {kOkButton, Clicked}};
  EXPECT_EQ(dialog.events, expected);
  EXPECT_EQ(dialog.name.GetText(), "Caf\xE9 \x80");
  EXPECT_EQ(dialog.driver.GetChosenText(), "Text");
  EXPECT_EQ(dialog.scroll.GetPosition(), 2);
  EXPECT_FALSE(dialog.personal.IsChosen());
  EXPECT_EQ(dialog.table.GetSelectedItem(), 3);
}

TYPED_TEST(AnyUser, MeetsNestedDialogsAndQuestions) {
  Sample& dialog = this->dialog_;
  dialog.handler = [&](const Event& event) {
    if (event.code == EventCode::HeaderClicked) dialog.rows.SortByColumn(event.column);
    if (event.IsClickOn(Sample::kMore)) {
      // The nested dialog runs to its end inside this handler, so the outer script goes on with
      // its next step only after Escape has closed it.
      EXPECT_EQ(Sample(&dialog).RunModal(), DialogResult::Cancel);
    }
    // The loop below asks for the selection again after each removal instead of walking a list
    // made beforehand, and stops once nothing is selected.
    if (event.key == Key::Delete &&
        ShowMessage({.answers = {Answer::Yes, Answer::YesToAll, Answer::No}, .parent = &dialog}) == Answer::YesToAll) {
      while (dialog.table.GetSelectedItem() != kNoItem) dialog.rows.Remove(dialog.table.GetSelectedItem());
    }
    return false;
  };
  this->user_.ExpectDialog([](DialogDriver& driver) {
    driver.Click(Sample::kMore);
    driver.Select(Sample::kTable, {"Sales", "archive"});
    driver.ClickHeader(Sample::kTable, 0);
    // The rows were selected as Sales, archive but come back in their sorted order. By byte value
    // S (0x53) would precede a (0x61), so this order also shows that sorting ignores case.
    EXPECT_THAT(driver.GetSelectedTexts(Sample::kTable), ElementsAre("archive", "Sales"));
    driver.PressKey(Sample::kTable, Key::Delete);
    EXPECT_THAT(driver.GetRows(Sample::kTable), ElementsAre("\xC9tudes|Shared"));
    driver.ClickOk();
  });
  // The expectations are met in the order in which they were registered: the outer dialog, the
  // nested one, then the question that the Delete key raises.
  this->user_.ExpectDialog([](DialogDriver& driver) { driver.PressEscape(); });
  this->user_.ExpectQuestion(Answer::YesToAll);
  EXPECT_EQ(dialog.RunModal(), DialogResult::Ok);
}

class QtDialog : public AnyUser<QtUser> {
 protected:
  // The script may hold references to its surroundings because RunModal returns before this method
  // does. Escape is pressed just when the inspection has left the dialog open, so a test may also
  // close it itself and check the result.
  void Inspect(const std::function<void()>& inspect) {
    user_.ExpectDialog([&](DialogDriver& driver) {
      inspect();
      if (driver.IsOpen()) driver.PressEscape();
    });
    result_ = dialog_.RunModal();
  }

  DialogResult result_ = DialogResult::Failed;
};

TEST_F(QtDialog, AnswersTheKeyboard) {
  dialog_.name.SetText("ab");
  dialog_.name.Focus();
  dialog_.SetHelpId(7);
  Inspect([&] {
    Press(Qt::Key_C);
    // Had taking the focus selected the text, the key would have replaced it and left "c".
    EXPECT_EQ(dialog_.name.GetText(), "abc");
    // Shared and personal are radio buttons of one group, which takes a single Tab stop, so
    // kPersonal is not in the list.
    for (const ControlId next :
         {Sample::kDriver, Sample::kScroll, Sample::kShared, Sample::kRemember, Sample::kList, Sample::kTable}) {
      Press(Qt::Key_Tab);
      EXPECT_EQ(dialog_.GetFocus(), next);
    }
    Press(Qt::Key_F1);
    dialog_.ok.SetEnabled(false);
    // A disabled default button must not react to Return, hence the dialog is still running below.
    Press(Qt::Key_Return);
    EXPECT_TRUE(dialog_.IsRunning());
    dialog_.ok.SetEnabled(true);
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(result_, DialogResult::Ok);
  EXPECT_THAT(user_.GetHelpIds(), ElementsAre(7));
}

TEST_F(QtDialog, LeavesClosingToTheDialog) {
  // Returning true claims the event, which keeps the dialog from closing on it.
  dialog_.handler = [](const Event&) { return true; };
  Inspect([&] {
    // Closing the window is turned into a click on Cancel. As the handler claims that click, the
    // window refuses to close.
    EXPECT_FALSE(GetTopWindow().close());
    EXPECT_EQ(dialog_.events.back(), std::pair(kCancelButton, EventCode::Clicked));
    dialog_.handler = nullptr;
    GetTopWindow().close();
    EXPECT_FALSE(dialog_.IsRunning());
  });
  EXPECT_EQ(result_, DialogResult::Cancel);
}

TEST_F(QtDialog, GuardsItsTextFields) {
  dialog_.name.Focus();
  Inspect([&] {
    const auto paste = [&](const QString& text) {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(&GetWidget(Sample::kName), Qt::Key_V, Qt::ControlModifier);
      return dialog_.name.GetText();
    };
    EXPECT_EQ(paste("a"), "a");
    // One unacceptable character turns down the whole paste: the b does not get in either, and the
    // field keeps "a".
    EXPECT_EQ(paste("b\u4E2D"), "a");
    const auto looks_read_only = [] {
      const QPalette& colours = GetWidget(Sample::kName).palette();
      // A read-only field is painted in the window's background colour instead of that of an input
      // field.
      return colours.color(QPalette::Base) == colours.color(QPalette::Window);
    };
    EXPECT_FALSE(looks_read_only());
    dialog_.name.SetReadOnly(true);
    EXPECT_EQ(paste("c"), "a");
    EXPECT_EQ(GetWidget<QLineEdit>(Sample::kName).text(), "a");
    EXPECT_TRUE(looks_read_only());
    dialog_.name.SetMasked(true);
    EXPECT_NE(GetWidget<QLineEdit>(Sample::kName).displayText(), "a");
  });
}

TEST_F(QtDialog, GoesByItsNameWhateverItsTitle) {
  dialog_.SetName("Sample Dlg");
  dialog_.SetTitle("A sample");
  Inspect([&] {
    EXPECT_EQ(GetTopWindow().objectName(), "Sample Dlg");
    EXPECT_EQ(GetTopWindow().windowRole(), "Sample Dlg");
  });
}

TEST_F(QtDialog, ShortensALongLabelAndKeepsItWholeInATooltip) {
  Inspect([&] {
    EXPECT_TRUE(GetWidget(Sample::kQuestion).toolTip().isEmpty());
    const int width = GetTopWindow().width();
    dialog_.question.SetText(std::string(200, 'x') + "<b>");
    EXPECT_TRUE(GetWidget<QLabel>(Sample::kQuestion).text().endsWith(u'\u2026'));
    // Qt would take a tooltip with tags for rich text, so the label's text has to be escaped to
    // appear as written.
    EXPECT_TRUE(GetWidget(Sample::kQuestion).toolTip().contains("x&lt;b&gt;"));
    EXPECT_EQ(GetTopWindow().width(), width);
  });
}

TEST_F(QtDialog, ResizesWithItsContents) {
  dialog_.details.SetVisible(false);
  dialog_.ok.SetVisible(false);
  Inspect([&] {
    EXPECT_FALSE(GetWidget(kOkButton).isVisible());
    const QSize size = GetTopWindow().size();
    // Shown first and hidden again afterwards, so that the dialog grows and then has to come back
    // to exactly the size it started with.
    for (const bool shown : {true, false}) {
      dialog_.details.SetVisible(shown);
      dialog_.FitHeight();
      EXPECT_EQ(GetWidget(Sample::kDetails).isVisible(), shown);
      EXPECT_EQ(GetTopWindow().height() > size.height(), shown);
    }
    EXPECT_EQ(GetTopWindow().size(), size);

    const int table_height = GetWidget(Sample::kTable).height();
    GetTopWindow().resize(size + QSize(200, 100));
    const auto& table = GetWidget<QTreeView>(Sample::kTable);
    // The table takes up at least the whole 100 pixels of added height.
    EXPECT_GE(table.height(), table_height + 100);
    // The first column keeps 60 percent of the visible width, give or take a pixel for rounding.
    EXPECT_NEAR(table.columnWidth(0), table.viewport()->width() * 0.6, 1);
  });
}

TEST_F(QtDialog, ScrollsWithTheWheel) {
  Inspect([&] {
    // An angle of 120 is one notch of the wheel, and negative is downwards. The event goes to the
    // window, not to the scroll bar that is expected to move.
    QWheelEvent down({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&GetTopWindow(), &down);
    EXPECT_EQ(dialog_.scroll.GetPosition(), 2);
  });
}

// Every tenth item is a branch, and the nine after it are its leaves.
class LargeModel : public ItemModel {
 public:
  static constexpr int32_t kCount = 100'000;

  int32_t GetItemCount() const override { return kCount; }
  // Item 57 belongs to 50, while 50 itself has no parent.
  Item GetParent(Item item) const override { return item % 10 == 0 ? kNoItem : item - item % 10; }
  std::string GetText(Item item, int32_t) const override {
    ++texts_read;
    return std::to_string(item);
  }

  // Mutable because GetText, which counts here, is const.
  mutable int texts_read = 0;
};

TEST_F(QtDialog, ReadsOnlyTheRowsInSight) {
  std::vector<Item> odd_items;
  // These are 50001, 50003 and so on up to 99999, 25,000 items in all. Branches are multiples of
  // ten and so even, which makes each selected item a leaf.
  for (Item item = LargeModel::kCount / 2 + 1; item < LargeModel::kCount; item += 2) odd_items.push_back(item);

  for (ItemView* view : std::initializer_list<ItemView*>{&dialog_.table, &dialog_.tree}) {
    LargeModel model;
    view->SetModel(&model);
    view->SetSelectionMode(SelectionMode::Multiple);
    view->SetSelection(odd_items);
    Inspect([&] {
      auto& widget = GetWidget<QTreeView>(view->GetId());
      // Forces a paint, without which the count of texts read would prove little.
      widget.grab();
      EXPECT_LT(model.texts_read, 1000);
      EXPECT_EQ(widget.currentIndex().data().toString(), "50001");
      EXPECT_TRUE(widget.viewport()->rect().intersects(widget.visualRect(widget.currentIndex())));

      // End goes to the last row, and without a modifier it replaces the large selection by that
      // one item, 99999.
      QTest::keyClick(&widget, Qt::Key_End);
      EXPECT_THAT(view->GetSelection(), ElementsAre(LargeModel::kCount - 1));
    });
  }
}

TEST_F(QtDialog, ShowsImages) {
  QImage strip(32, 16, QImage::Format_RGB32);
  strip.fill(Qt::red);
  // The strip holds two images 16 pixels wide, so x = 16 is the top left pixel of the second.
  // Finding blue there later shows that the strip was cut in the right place.
  strip.setPixelColor(16, 0, Qt::blue);
  const std::string file = test::SandboxPath("strip.png");
  strip.save(file.c_str());
  dialog_.picture.SetImage({file});
  dialog_.table.SetImages({{file}, 16});
  Inspect([&] {
    EXPECT_EQ(GetWidget(Sample::kPicture).size(), strip.size());
    const QVariant second = GetWidget<QTreeView>(Sample::kTable).model()->index(1, 0).data(Qt::DecorationRole);
    EXPECT_EQ(second.value<QIcon>().pixmap(16).toImage().pixelColor(0, 0), Qt::blue);
    QtUser::SaveScreenshot(test::SandboxPath("dialog.png"));
    EXPECT_EQ(QImage(test::SandboxPath("dialog.png").c_str()).size(), GetTopWindow().size());
  });
}

}  // namespace
}  // namespace tq::widgets
