// Rebuilding a frame, empty, from its definition.

#include <algorithm>
#include <optional>

#include "columns/on_the_fly_column.h"
#include "formulas/formula_object.h"
#include "store/document.h"

namespace {

// What is left of a frame without its data.
class Definition {
 public:
  explicit Definition(const _TQFrame& frame) : name_(frame.GetName()), persistent_(frame.IsPersistent()) {
    if (const _TQFormula* formula = frame.GetDefiningFormula()) {
      formula_ = {frame.GetDefiningFormulaName(), formula->GetText()};
    }
    for (const _TQColumn* column : frame.GetColumns()) {
      if (formula_ && column->GetAttribute() != ColumnAttribute::Kept) continue;
      columns_.push_back(column->GetSpec());
      const _TQFormula* formula = tq::AsFormula(column->GetFormula());
      if (formula && !formula->GetText().IsEmpty()) computed_.push_back({column->GetName(), formula->GetText()});
    }
  }

  // So that the new columns start with fresh ones. Those that another column still uses stay.
  void DeleteDomains(_TQLDB& document) const {
    for (const TQColumnSpec& column : columns_) {
      if (column.storage == StorageKind::Indexed) document.DeleteDomain(column.domain_name);
    }
  }

  // Goes on after a failure, so that no formula's text is lost.
  TQSuccess Build(_TQLDB& document) const {
    TQFrameKey key;
    key.name = name_;
    key.persistent = persistent_;
    key.columns = columns_;
    TQFrame* created = nullptr;
    if (!document.CreateFrameFromKey(key, created)) return TQSuccess::Failure();
    auto& frame = static_cast<_TQFrame&>(*created);

    std::vector<TQWeakPtr<_TQColumn>> columns;
    for (const NamedText& computed : computed_) columns.emplace_back(frame.FindColumn(computed.name));
    bool complete = true;
    if (formula_) {
      frame.FindOrAddFormula(formula_->name).SetText(formula_->text);
      complete = frame.Refresh().IsSuccess();
    }
    for (size_t i = 0; i < columns.size(); ++i) {
      // A column that the set operator has replaced has the formula that suits the new rows.
      const bool is_still_there = columns[i] && !columns[i]->IsRetired();
      TQFormula* formula = nullptr;
      if (is_still_there && (!columns[i]->NewFormula(formula) || !formula->SetText(computed_[i].text)))
        complete = false;
    }
    return TQSuccess::If(complete);
  }

 private:
  struct NamedText {
    TQString name;
    TQString text;
  };

  TQString name_;
  bool persistent_;
  std::optional<NamedText> formula_;
  std::vector<TQColumnSpec> columns_;
  std::vector<NamedText> computed_;
};

bool IsRegistered(const _TQFrame& frame) { return frame.GetStore()->FindFrame(frame.GetName()) == &frame; }

// Its name must be free for the new frame, and its formula must have a text to define that with.
bool CanBeRebuilt(const _TQFrame& frame) {
  const _TQFormula* formula = frame.GetDefiningFormula();
  return (IsRegistered(frame) || !frame.GetStore()->FindFrame(frame.GetName())) &&
         !(formula && formula->GetText().IsEmpty());
}

// Adds the frame after the frames that it is derived from, each once. False when one of them cannot be rebuilt.
bool CollectWithSources(_TQFrame& frame, std::vector<_TQFrame*>& frames) {
  if (std::ranges::find(frames, &frame) != frames.end()) return true;
  const tq::NodePool::Descent descent(frame.GetStore()->GetNodes());
  if (descent.IsTooDeep() || !CanBeRebuilt(frame)) return false;
  for (TQDependencyNode* node : frame.GetDependencies()) {
    // One that is not registered is a temporary frame or a deleted one, and goes with its dependants.
    auto* source = dynamic_cast<_TQFrame*>(node);
    if (source && IsRegistered(*source) && !CollectWithSources(*source, frames)) return false;
  }
  frames.push_back(&frame);
  return true;
}

}  // namespace

TQSuccess _TQLDB::ResetFrame(TQFrame* frame) {
  _TQFrame* own = AsOwnFrame(frame);
  std::vector<_TQFrame*> frames;
  if (!own || !CollectWithSources(*own, frames)) return TQSuccess::Failure();

  std::vector<Definition> definitions;
  definitions.reserve(frames.size());
  for (const _TQFrame* old : frames) definitions.emplace_back(*old);
  // A source holds on to its domains until the frames derived from it have gone too.
  for (_TQFrame* old : frames) ReleaseFrame(old);
  for (const Definition& definition : definitions) definition.DeleteDomains(*this);

  bool complete = true;
  for (const Definition& definition : definitions) {
    if (!definition.Build(*this)) complete = false;
  }
  return TQSuccess::If(complete);
}
