/*
 * Extends TQStdVariable with a list of allowed values, which is copied, compared and archived with
 * the variable and used to filter its answer. The overrides that copy or archive let the base
 * class go first; Save and Restore must keep the same order, or the list would be read from the
 * wrong place.
 */
#include "promptvars/list_variable.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "promptvars/prompt_dialog.h"
#include "variables/stored_texts.h"
#include "variables/value_texts.h"

TQ_DEFINE_CREATABLE_CLASS(TQStdVariableWithList, TQStdVariable);

TQStdVariableWithList::TQStdVariableWithList(const TQStdVariableWithList& other) : TQStdVariable(other) {
  allowed_values_.AddTail(other.allowed_values_);
}

TQStdVariableWithList& TQStdVariableWithList::operator=(const TQStdVariableWithList& other) {
  if (this == &other) return *this;
  TQStdVariable::operator=(other);
  // AddTail adds to what is there, so the old values have to go first. On self-assignment that
  // would empty the source, hence the check above.
  allowed_values_.RemoveAll();
  allowed_values_.AddTail(other.allowed_values_);
  return *this;
}

bool TQStdVariableWithList::HasSameDetails(const TQStdVariable& other) const {
  // The cast needs other to be of this class. Order counts: the same values arranged differently
  // are not equal.
  return std::ranges::equal(allowed_values_, static_cast<const TQStdVariableWithList&>(other).allowed_values_);
}

void TQStdVariableWithList::Ask(TQBusClient*) { TQPromptDialog::Run(nullptr, nullptr, *this); }

void TQStdVariableWithList::Restore(TQInArchive& archive, uint16_t version) {
  TQStdVariable::Restore(archive, version);
  tq::ReadTexts(archive, allowed_values_, tq::TextForm::Plain);
}

void TQStdVariableWithList::Save(TQOutArchive& archive, uint16_t version) const {
  TQStdVariable::Save(archive, version);
  tq::WriteTexts(archive, allowed_values_, tq::TextForm::Plain);
}

TQSuccess TQStdVariableWithList::CheckValues() {
  if (GetAnswer().IsEmpty()) return TQSuccess::Ok();
  std::unordered_set<std::string_view> allowed;
  for (const TQString& value : allowed_values_) allowed.insert(value.View());

  const std::vector<std::string_view> parts = tq::SplitValues(GetAnswer().View());
  std::string kept;
  std::string_view separator;  // as it was written after the last part that was kept
  bool all_allowed = true;
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    if (!allowed.contains(*part)) {
      all_allowed = false;
      continue;
    }
    kept.append(separator).append(*part);
    // With A and C allowed, "A;B;C" split at its semicolons becomes "A;C" and the result is a
    // failure.
    if (part + 1 != parts.end()) separator = {part->data() + part->size(), (part + 1)->data()};
  }
  // Assigned last, because the parts and the separator still point into the old answer.
  GetAnswer() = kept;
  return TQSuccess::If(all_allowed);
}
