/*
 * Builds the Qt widget for a dialog element and keeps it and its control in step.
 * MakeControlWidget picks a widget class by the control's kind, and Make constructs it and brings
 * it up to date one aspect at a time. From then on each class copies the control's state to Qt in
 * Refresh, while the classes that take input connect a Qt signal to UserInput, which carries the
 * user's action to the control. FindControlWidget later finds a widget again by its object name.
 */
#include "control_widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <QValidator>
#include <limits>

#include "conversions.h"
#include "item_widget.h"
#include "mirror.h"

namespace tq::widgets::qt {
namespace {

class LabelWidget : public Mirror<Label, QLabel> {
 public:
  LabelWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent), elide_(element.elide) {
    // Left to itself, QLabel would render text that looks like markup as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(element.wrap);
    if (element.bold) {
      // Only the weight is set on this font, so family and size still come from the parent.
      QFont bold;
      bold.setBold(true);
      setFont(bold);
    }
  }

  // What is shown follows from the size, so the size must not follow from what is shown.
  QSize sizeHint() const override { return elide_ ? minimumSizeHint() : Mirror::sizeHint(); }
  // An eliding label asks for no width and the height of one line, so the layout alone decides how
  // much of the text fits.
  QSize minimumSizeHint() const override {
    return elide_ ? QSize(0, fontMetrics().height()) : Mirror::minimumSizeHint();
  }

 private:
  // The tooltip holds the whole text only while some of it is cut off. Otherwise it is cleared, so
  // that none is left over from a narrower size.
  void Refresh(Aspect) override {
    const QString whole = ToQString(GetControl().GetText());
    const QString shown = elide_ ? fontMetrics().elidedText(whole, Qt::ElideRight, contentsRect().width()) : whole;
    setText(shown);
    setToolTip(shown == whole ? QString() : ToToolTip(whole));
  }

  void resizeEvent(QResizeEvent* event) override {
    Mirror::resizeEvent(event);
    // The place of the cut depends on the width, so each resize works it out again from the
    // control's full text.
    if (elide_) Refresh(Aspect::Text);
  }

  bool elide_;
};

class PictureWidget : public Mirror<Picture, QLabel> {
 public:
  PictureWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

 private:
  void Refresh(Aspect aspect) override {
    // The image comes from a file, so it is loaded for a change of style and not for other
    // aspects.
    if (aspect == Aspect::Style) setPixmap(LoadPixmap(GetControl().GetImage()));
  }
};

class ButtonWidget : public Mirror<Button, QPushButton> {
 public:
  ButtonWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    connect(this, &QPushButton::clicked, this, [this] { UserInput::Click(GetControl()); });
  }

 private:
  void Refresh(Aspect aspect) override {
    setText(ToQString(GetControl().GetText()));
    if (aspect == Aspect::Style) setIcon(LoadPixmap(GetControl().GetImage()));
  }
};

class CheckWidget : public Mirror<CheckBox, QCheckBox> {
 public:
  CheckWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    // Qt emits toggled for setChecked as well as for a click. The value passed is then the one
    // that the control already holds.
    connect(this, &QCheckBox::toggled, this, [this](bool checked) { UserInput::Check(GetControl(), checked); });
  }

 private:
  void Refresh(Aspect) override {
    setText(ToQString(GetControl().GetText()));
    setChecked(GetControl().IsChecked());
  }
};

class RadioWidget : public Mirror<RadioButton, QRadioButton> {
 public:
  RadioWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    GetGroup().addButton(this);
    connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
      // Choosing one button also toggles the previous one off. Only the button that goes on
      // reports, so one choice gives one call.
      if (chosen) UserInput::Choose(GetControl());
    });
  }

 private:
  // Buttons with the same group number in one window share a QButtonGroup, found by a name such as
  // "radio group 2". The first button creates it, and the window owns it. The parent must already
  // be inside the final window when the widget is made, because window() goes by the ancestors at
  // that moment.
  QButtonGroup& GetGroup() const {
    const QString name = QString("radio group %1").arg(GetControl().GetGroup());
    auto* buttons = window()->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!buttons) buttons = new QButtonGroup(window());
    buttons->setObjectName(name);
    return *buttons;
  }

  void Refresh(Aspect) override {
    setText(ToQString(GetControl().GetText()));
    // Nothing is done for a button that is not chosen: an exclusive group refuses to uncheck its
    // checked button, and checking another one does it anyway.
    if (GetControl().IsChosen()) setChecked(true);
  }
};

class CodePageValidator : public QValidator {
 public:
  explicit CodePageValidator(QLineEdit* field) : QValidator(field), field_(field) {}

  // Invalid makes the line edit refuse the change, so one character outside the code page rejects
  // a whole paste.
  State validate(QString& text, int&) const override {
    if (FromQString(text)) return Acceptable;
    QToolTip::showText(field_->mapToGlobal(field_->rect().bottomLeft()),
                       "Only Western European characters can be entered here.", field_);
    return Invalid;
  }

 private:
  QLineEdit* field_;
};

class FieldWidget : public Mirror<TextField, QLineEdit> {
 public:
  FieldWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    // The default limit of QLineEdit would cut long texts short.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new CodePageValidator(this));
    // Unlike textChanged, textEdited is not emitted by setText, so what Refresh writes is not
    // reported back as typing.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
      if (auto converted = FromQString(edited)) UserInput::Edit(GetControl(), std::move(*converted));
    });
  }

 private:
  void Refresh(Aspect aspect) override {
    // Puts the caret behind the text without selecting it, so that the next key does not replace
    // everything.
    if (aspect == Aspect::Focus) end(false);
    if (aspect == Aspect::Style) {
      setReadOnly(GetControl().IsReadOnly());
      setEchoMode(GetControl().IsMasked() ? Password : Normal);
      // Must follow setReadOnly, whose result it reads.
      ShowWhetherTypingCounts();
    }
    // Setting the same text again would lose the caret and what can be undone.
    if (const QString wanted = ToQString(GetControl().GetText()); wanted != text()) setText(wanted);
  }

  // Most styles draw a read-only field like any other, and the user would type into it in vain. So it takes the
  // colour of the dialog instead, and follows the theme in every other respect.
  void ShowWhetherTypingCounts() {
    // Starting from an empty palette drops an earlier override, so a field that becomes editable
    // gets its inherited colours back.
    QPalette colours;
    if (isReadOnly()) colours.setBrush(QPalette::Base, QApplication::palette(this).window());
    setPalette(colours);
  }

  void changeEvent(QEvent* event) override {
    Mirror::changeEvent(event);
    // A brush that was set explicitly does not follow the theme and has to be fetched again.
    // Reacting to PaletteChange instead would loop, since setPalette causes that event itself.
    if (event->type() == QEvent::ApplicationPaletteChange) ShowWhetherTypingCounts();
  }
};

class TextWidget : public Mirror<TextBox, LinesHigh<QPlainTextEdit>> {
 public:
  TextWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    SetLines(element.lines);
    setReadOnly(true);
    // Tab moves on to the next control instead of being taken by the text.
    setTabChangesFocus(true);
  }

 private:
  void Refresh(Aspect aspect) override {
    // Setting the text resets the scroll position and the selection, so it is done only when the
    // text itself changes.
    if (aspect == Aspect::Text) setPlainText(ToQString(GetControl().GetText()));
  }
};

class DropDownWidget : public Mirror<DropDown, QComboBox> {
 public:
  DropDownWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    // Emitted only when the user picks an entry, so refilling the list or setting the index in
    // Refresh does not come back as a choice.
    connect(this, &QComboBox::activated, this, [this](int index) { UserInput::Choose(GetControl(), index); });
  }

 private:
  void Refresh(Aspect aspect) override {
    if (aspect == Aspect::Items) {
      clear();
      for (const std::string& option : GetControl().GetOptions()) addItem(ToQString(option));
    }
    // Comes after the refill, which moves the current index: the first entry added to an empty box
    // becomes the current one. An index of -1 shows no entry.
    setCurrentIndex(GetControl().GetChoice());
  }
};

class ScrollWidget : public Mirror<ScrollBar, QScrollBar> {
 public:
  ScrollWidget(const Element& element, QWidget* parent) : Mirror(*element.control, parent) {
    // Without a mouse there would be no way to the rows that it hides.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int position) { UserInput::Scroll(GetControl(), position); });
  }

 private:
  void Refresh(Aspect) override {
    // Changing the range can clamp the value and emit valueChanged. With the bar at 80 and a new
    // maximum of 40, the control would be told 40 before its own position had been applied.
    const QSignalBlocker quiet(this);
    // The range goes first, since setValue clamps to it: with an old maximum of 40, a position of
    // 70 would end up as 40.
    setRange(0, GetControl().GetMaximum());
    setPageStep(GetControl().GetPageStep());
    setValue(GetControl().GetPosition());
  }
};

// The updates run once construction is complete, because a virtual call from a base constructor
// would not reach the Refresh of the derived class. Items come before Value, so that a choice
// finds its entries in place. Focus is left out here.
template <class Widget>
QWidget* Make(const Element& element, QWidget* parent) {
  auto* widget = new Widget(element, parent);
  for (const Aspect aspect : {Aspect::Availability, Aspect::Style, Aspect::Items, Aspect::Text, Aspect::Value}) {
    widget->Update(aspect);
  }
  return widget;
}

}  // namespace

// The element must already have its control, and the control's kind decides which widget class is
// bound to it.
QWidget* MakeControlWidget(const Element& element, QWidget* parent) {
  switch (element.control->GetKind()) {
    case ControlKind::Label:
      return Make<LabelWidget>(element, parent);
    case ControlKind::Button:
      return Make<ButtonWidget>(element, parent);
    case ControlKind::CheckBox:
      return Make<CheckWidget>(element, parent);
    case ControlKind::RadioButton:
      return Make<RadioWidget>(element, parent);
    case ControlKind::TextField:
      return Make<FieldWidget>(element, parent);
    case ControlKind::TextBox:
      return Make<TextWidget>(element, parent);
    case ControlKind::DropDown:
      return Make<DropDownWidget>(element, parent);
    case ControlKind::Picture:
      return Make<PictureWidget>(element, parent);
    case ControlKind::ScrollBar:
      return Make<ScrollWidget>(element, parent);
    case ControlKind::ListView:
    case ControlKind::TableView:
    case ControlKind::TreeView:
      return Make<ItemWidget>(element, parent);
  }
  // Reached only with a value that no case names. Without a default, the compiler can warn when a
  // new kind is not handled.
  return nullptr;
}

// Relies on each widget's object name being the control's number in decimal, and searches below
// the window at any depth.
QWidget* FindControlWidget(const QWidget& window, ControlId id) {
  return id == kNoControl ? nullptr : window.findChild<QWidget*>(QString::number(id));
}

}  // namespace tq::widgets::qt
