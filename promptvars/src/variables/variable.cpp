/*
 * Keeps a variable's definition, values, state and last answer, and moves them to and from
 * archives. The plain setters heed the lock and the Force methods pass over it; both clear through
 * DropValues and add through AddValue. Clearing can first save the values as one text in answer_,
 * so that they can be offered again.
 */
#include "promptvars/variable.h"

#include "corekit/archive.h"
#include "variables/stored_texts.h"
#include "variables/value_texts.h"

TQ_DEFINE_CREATABLE_CLASS(TQStdVariable, TQFirst);

namespace {

// Version 0 has only plain texts, and versions below 2 have no use count, for which Restore takes
// 1.
constexpr uint16_t kFirstVersionWithScrambling = 1;
constexpr uint16_t kFirstVersionWithUseCount = 2;

// A number outside the enumeration, which starts at 0, fails the archive.
template <class Enum>
Enum ReadEnum(TQInArchive& archive, Enum last) {
  const auto number = archive.ReadValue<int32_t>();
  if (number >= 0 && number <= static_cast<int32_t>(last)) return static_cast<Enum>(number);
  archive.Fail();
  return Enum();
}

}  // namespace

// Copies everything, the state, values, answer and date pattern included, unlike the assignment
// below.
TQStdVariable::TQStdVariable(const TQStdVariable& other)
    : TQFirst(other),
      use_count_(other.use_count_),
      name_(other.name_),
      state_(other.state_),
      type_(other.type_),
      multi_value_(other.multi_value_),
      free_entry_(other.free_entry_),
      answer_(other.answer_),
      date_pattern_(other.date_pattern_) {
  values_.AddTail(other.values_);
}

// Takes over the definition only. Values, state, answer, use count and date pattern stay as they
// were, so a variable can be redefined without losing what was entered.
TQStdVariable& TQStdVariable::operator=(const TQStdVariable& other) {
  name_ = other.name_;
  type_ = other.type_;
  multi_value_ = other.multi_value_;
  free_entry_ = other.free_entry_;
  return *this;
}

// The classes are compared before HasSameDetails, because subclasses cast other to their own type
// there. Values and state play no part.
bool TQStdVariable::operator==(const TQStdVariable& other) const {
  return GetVariableClass() == other.GetVariableClass() && name_ == other.name_ && type_ == other.type_ &&
         multi_value_ == other.multi_value_ && free_entry_ == other.free_entry_ && HasSameDetails(other);
}

void TQStdVariable::Restore(TQInArchive& archive, uint16_t version) {
  use_count_ = version >= kFirstVersionWithUseCount ? archive.ReadValue<int32_t>() : 1;
  archive >> name_;
  state_ = ReadEnum(archive, VariableState::Locked);
  type_ = ReadEnum(archive, VariableType::Date);
  multi_value_ = archive.ReadValue<int32_t>() != 0;
  free_entry_ = archive.ReadValue<int32_t>() != 0;

  // Must come after the name has been read, since the name decides the form.
  const tq::TextForm form = version >= kFirstVersionWithScrambling ? tq::GetTextForm(name_) : tq::TextForm::Plain;
  tq::ReadTexts(archive, values_, form);
  answer_ = tq::ReadText(archive, form);
}

// Writes the use count and scrambles by name whatever the version, so the data can be read back
// only as version 2 or later.
void TQStdVariable::Save(TQOutArchive& archive, uint16_t) const {
  archive << use_count_ << name_ << static_cast<int32_t>(state_) << static_cast<int32_t>(type_) << int32_t{multi_value_}
          << int32_t{free_entry_};
  const tq::TextForm form = tq::GetTextForm(name_);
  tq::WriteTexts(archive, values_, form);
  tq::WriteText(archive, answer_, form);
}

TQSuccess TQStdVariable::AddValue(const TQString& value) {
  // A second value is refused and does not replace the first.
  if (HasValues() && !multi_value_) return TQSuccess::Failure();
  values_.AddTail(value);
  return TQSuccess::Ok();
}

void TQStdVariable::ClearValues(bool keep_text) {
  if (!IsLocked()) DropValues(keep_text);
}

void TQStdVariable::ForceClearValues() { DropValues(true); }

// Here and below the value is copied first, since it may be one of those that are cleared.
TQSuccess TQStdVariable::SetValue(const TQString& value) {
  // A locked variable that has no value yet may still get one.
  if (IsLocked() && HasValues()) return TQSuccess::Failure();
  const TQString copy = value;  // NOLINT(performance-unnecessary-copy-initialization)
  ClearValues(true);
  return AddValue(copy);
}

TQSuccess TQStdVariable::ForceSetValue(const TQString& value) {
  const TQString copy = value;  // NOLINT(performance-unnecessary-copy-initialization)
  ForceClearValues();
  // Cannot be refused, as the list is empty by now.
  return AddValue(copy);
}

// Joins without escaping, so the text cannot always be split back: East and North;South give
// East;North;South, which SplitValues cuts into three.
TQString TQStdVariable::GetValuesText() const {
  if (!HasValues()) return {};
  if (!multi_value_) return values_.GetHead();
  std::string text;
  for (const TQString& value : values_) text.append(value.View()) += tq::kValueSeparator;
  text.pop_back();
  return TQString(text);
}

// Adds to the values that are there. Of A;B an empty single-value variable takes A and refuses B.
// An empty text adds nothing, not even an empty value.
void TQStdVariable::SetValuesText(const TQString& text) {
  if (text.IsEmpty()) return;
  for (const std::string_view part : tq::SplitValues(text.View())) AddValue(TQString(part));
}

// Locked is final here: no later call changes it.
void TQStdVariable::SetState(VariableState state) {
  if (!IsLocked()) state_ = state;
}

// Variables in another state ignore the change and report one use.
int32_t TQStdVariable::CountUses(int32_t change) {
  if (state_ != VariableState::Counted) return 1;
  // Unsigned, because a stored count may be any number.
  use_count_ = static_cast<int32_t>(static_cast<uint32_t>(use_count_) + static_cast<uint32_t>(change));
  return use_count_;
}

void TQStdVariable::DropValues(bool keep_text) {
  // Must run before RemoveAll, as the answer is built from the values. Without values the earlier
  // answer stays, so clearing twice does not lose it.
  if (keep_text && HasValues()) answer_ = GetValuesText();
  values_.RemoveAll();
}
