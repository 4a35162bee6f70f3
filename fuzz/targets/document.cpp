// The stored form of a data store: it is loaded, read, saved, refreshed, and read and saved again.

#include "harness/documents.h"
#include "harness/harness.h"

namespace tq::fuzz {
namespace {

// A frame need store nothing to have two billion rows, and then reading it is rightly slow.
constexpr int32_t kMaxRows = 32;

bool IsSmall(TQLDB& document) {
  const auto is_small = [](TQFrame& frame) {
    int32_t row_count = 0;
    frame.GetRowCount(row_count);
    return TQSuccess::If(row_count <= kMaxRows);
  };
  return document.ForEachFrame(is_small).IsSuccess();
}

void RefreshEveryFrame(TQLDB& document) {
  document.ForEachFrame([](TQFrame& frame) {
    frame.Invalidate();
    frame.Refresh();
    return TQSuccess::Ok();
  });
}

}  // namespace

void Run(std::string_view input) {
  Source source(input);
  const std::unique_ptr<TQLDB> document = LoadDocument(source);
  if (!document) return;
  SaveAndReload(*document);
  if (!IsSmall(*document)) return;
  ReadEveryCell(*document);
  RefreshEveryFrame(*document);
  ReadEveryCell(*document);
  SaveAndReload(*document);
}

}  // namespace tq::fuzz
