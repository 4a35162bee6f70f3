#include <algorithm>
#include <optional>
#include <utility>

#include "formulas/formula_object.h"
#include "operators/join_request.h"
#include "operators/result_builder.h"
#include "operators/set_operators.h"
#include "os/check.h"

namespace tq {
namespace {

// The cells of one index column, made at their final size so that they become the column without a copy.
class JoinSide {
 public:
  explicit JoinSide(size_t size) : rows_(size) {}

  // Takes these as all its rows.
  void Adopt(RowList rows) {
    rows_ = std::move(rows);
    size_ = rows_.size();
  }

  size_t GetSize() const { return size_; }

  // Of so many more rows, for the caller to fill.
  std::span<uint32_t> Grow(size_t count) {
    TQ_CHECK(count <= rows_.size() - size_, "more rows than were counted");
    size_ += count;
    return std::span(rows_).subspan(size_ - count, count);
  }
  void AddRows(RowSpan rows) { std::ranges::copy(rows, Grow(rows.size()).begin()); }
  // For rows of the other side that have no partner here.
  void AddGap(size_t count, const TQValue& filler) {
    if (count > 0) gaps_.push_back({size_, count, filler});
    std::ranges::fill(Grow(count), 0);
  }

  _TQColumn& MoveTo(ResultBuilder& result, const char* name) {
    TQ_CHECK(size_ == rows_.size(), "fewer rows than were counted");
    _TQColumn& index = result.AddIndex(name, std::move(rows_));
    rows_ = {};
    for (const Gap& gap : gaps_) {
      for (size_t i = 0; i < gap.size; ++i) index.SetValue(static_cast<int32_t>(gap.first + i), gap.filler);
    }
    return index;
  }

 private:
  struct Gap {
    size_t first;
    size_t size;
    TQValue filler;
  };

  RowList rows_;
  size_t size_ = 0;
  std::vector<Gap> gaps_;
};

struct JoinedRows {
  // How many rows the unmatched of a key add where their side is marked as outer.
  static size_t CountUnmatched(const JoinRequest& request, size_t of_first, size_t of_second) {
    return (request.first_mark == JoinRequest::kOuter ? of_first : 0) +
           (request.second_mark == JoinRequest::kOuter ? of_second : 0);
  }

  explicit JoinedRows(size_t size) : JoinedRows(size, size) {}
  JoinedRows(size_t first_size, size_t second_size) : first(first_size), second(second_size) {}

  // Those without a partner are kept where their side is marked as outer.
  void AddUnmatched(const JoinRequest& request, RowSpan of_first, RowSpan of_second, const TQValue& filler) {
    if (request.first_mark == JoinRequest::kOuter) {
      first.AddRows(of_first);
      second.AddGap(of_first.size(), filler);
    }
    if (request.second_mark == JoinRequest::kOuter) {
      second.AddRows(of_second);
      first.AddGap(of_second.size(), filler);
    }
  }

  JoinSide first;
  JoinSide second;
};

// Rows that are left over from a key refer to its last pair, so that a view shows that partner again.
JoinedRows PairOneToOne(const RowMatches& matches, const JoinRequest& request) {
  size_t row_count = 0;
  matches.ForEach([&](RowSpan first, RowSpan second) {
    const size_t pairs = std::min(first.size(), second.size());
    row_count += pairs + JoinedRows::CountUnmatched(request, first.size() - pairs, second.size() - pairs);
  });
  JoinedRows rows(row_count);
  matches.ForEach([&](RowSpan first, RowSpan second) {
    const size_t pairs = std::min(first.size(), second.size());
    rows.first.AddRows(first.first(pairs));
    rows.second.AddRows(second.first(pairs));
    TQValue filler;
    if (pairs == 0) {
      filler.SetUnset();
    } else {
      filler.SetCodedEmpty(static_cast<int32_t>(rows.first.GetSize() - 1));
    }
    rows.AddUnmatched(request, first.subspan(pairs), second.subspan(pairs), filler);
  });
  return rows;
}

// The second side, where every row of the first frame is paired with one partner at most and none is left out, so that
// the first side lists those rows as they were matched.
void PairWithOnePartner(const RowMatches& matches, JoinedRows& rows) {
  matches.ForEach([&](RowSpan first, RowSpan second) {
    if (second.empty()) {
      rows.second.AddGap(first.size(), TQValue());
    } else if (!first.empty()) {
      std::ranges::fill(rows.second.Grow(first.size()), second.front());
    }
  });
}

// Nothing when there are more than a frame can hold.
std::optional<JoinedRows> PairEachWithEach(RowMatches matches, const JoinRequest& request) {
  size_t pair_count = 0;
  size_t unmatched_count = 0;
  bool has_one_partner = true;
  matches.ForEach([&](RowSpan first, RowSpan second) {
    if (first.empty() || second.empty()) {
      unmatched_count += JoinedRows::CountUnmatched(request, first.size(), second.size());
      has_one_partner &=
          first.empty() ? request.second_mark == JoinRequest::kInner : request.first_mark == JoinRequest::kOuter;
    } else {
      pair_count += first.size() * second.size();
      has_one_partner &= second.size() == 1;
    }
  });
  if (pair_count > INT32_MAX) return std::nullopt;

  if (has_one_partner) {
    JoinedRows rows(0, pair_count + unmatched_count);
    PairWithOnePartner(matches, rows);
    rows.first.Adopt(std::move(matches).TakeFirstRows());
    return rows;
  }
  JoinedRows rows(pair_count + unmatched_count);
  matches.ForEach([&](RowSpan first, RowSpan second) {
    if (first.empty() || second.empty()) return rows.AddUnmatched(request, first, second, TQValue());
    if (second.size() == 1) {
      rows.first.AddRows(first);
      std::ranges::fill(rows.second.Grow(first.size()), second.front());
      return;
    }
    for (const uint32_t row : first) {
      std::ranges::fill(rows.first.Grow(second.size()), row);
      rows.second.AddRows(second);
    }
  });
  return rows;
}

// The first frame's key, or the second's where the first has no row.
Expression ReadEitherKey(ColumnPair key, const _TQColumn& first_index, const _TQColumn& second_index) {
  const Expression first_row = Expression::Cell(first_index, CurrentRow());
  const Expression second_row = Expression::Cell(second_index, CurrentRow());
  return Expression::Call("IF_THEN_ELSE",
                          {Expression::Call("IS_EMPTY", {first_row}), Expression::Cell(*key.second, second_row),
                           Expression::Cell(*key.first, first_row)})
      .WithoutText();
}

TQSuccess ShowJoined(const SetCall& call, const JoinRequest& request, JoinedRows rows) {
  TQ_CHECK(rows.first.GetSize() == rows.second.GetSize(), "each joined row has a row of each side");
  ResultBuilder result(call.owner, rows.first.GetSize());
  _TQColumn& first_index = rows.first.MoveTo(result, kTQIndex1Name);
  _TQColumn& second_index = rows.second.MoveTo(result, kTQIndex2Name);
  const auto describe = [&](const _TQColumn* column) {
    TQColumnSpec spec = DescribeGenerated(*column);
    if (request.new_names.contains(column)) spec.name = request.new_names.at(column);
    return spec;
  };

  const bool is_inner = request.first_mark == JoinRequest::kInner && request.second_mark == JoinRequest::kInner;
  for (_TQColumn* column : call.first->GetColumns()) {
    const auto key = std::ranges::find(request.keys, column, &ColumnPair::first);
    if (is_inner || key == request.keys.end()) {
      result.AddView(describe(column), *column, first_index);
    } else {
      result.AddFormula(describe(column), ReadEitherKey(*key, first_index, second_index), {});
    }
  }
  for (_TQColumn* column : call.second->GetColumns()) {
    const bool is_key = std::ranges::find(request.keys, column, &ColumnPair::second) != request.keys.end();
    if (!is_key) result.AddView(describe(column), *column, second_index);
  }
  return result.GetStatus();
}

// The owner becomes the product, and keeps a formula that says so.
TQSuccess JoinWithoutKeys(const SetCall& call) {
  if (const TQSuccess status = Product(call); !status) return status;
  // A temporary frame has no formulas, so that nothing runs it again.
  if (!call.owner.GetDefiningFormula()) return TQSuccess::Ok();
  Expression product = Expression::Call("PRODUCT", {Expression::Frame(*call.first), Expression::Frame(*call.second)});
  _TQFormula& formula = call.owner.FindOrAddFormula(kProductFormulaName);
  const TQSuccess status =
      formula.Define(KeepTextIfInScope(std::move(product), call.owner, {&*call.first, &*call.second}));
  call.owner.MarkValid(status.IsSuccess());
  return status;
}

RowMatches Match(const SetCall& call, const JoinRequest& request) {
  return {request.keys, call.first.GetRows(), call.second.GetRows()};
}

}  // namespace

TQSuccess Join(const SetCall& call) {
  const std::optional<JoinRequest> request = JoinRequest::Read(call, JoinKind::OneToOne);
  if (!request) return kWrongArgument;
  return ShowJoined(call, *request, PairOneToOne(Match(call, *request), *request));
}

TQSuccess JoinFull(const SetCall& call) {
  const std::optional<JoinRequest> request = JoinRequest::Read(call, JoinKind::Full);
  if (!request) return kWrongArgument;
  if (request->keys.empty()) return JoinWithoutKeys(call);
  std::optional<JoinedRows> rows = PairEachWithEach(Match(call, *request), *request);
  return rows ? ShowJoined(call, *request, std::move(*rows)) : kTooManyRows;
}

}  // namespace tq
