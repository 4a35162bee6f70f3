/*
 * Makes, loads, reads and saves the documents that the fuzz targets work on. LoadDocument restores
 * into a document from CreateDocument, so loaded and new ones share one dictionary of functions.
 * SaveAndReload writes into a Sink and passes the same buffer back through LoadDocument, while
 * ReadEveryCell takes the columns of each frame through ReadColumn.
 */
#include "harness/documents.h"

#include "corekit/object_archive.h"
#include "cubestore/batch.h"
#include "graph/loading.h"
#include "harness/harness.h"
#include "store/dictionary.h"
#include "store/document.h"

namespace tq::fuzz {
namespace {

std::shared_ptr<TQFunctionDictionary> CreateFunctions() {
  auto functions = std::make_shared<TQFunctionDictionary>();
  EnterBuiltinFunctions(*functions);
  return functions;
}

void ReadColumn(const TQColumn& column, int32_t row_count) {
  TQBatch batch;
  column.ReadCells(TQRows::Range(0, row_count), batch);
  for (int32_t row = 0; row < row_count; ++row) {
    TQValue value;
    column.GetValue(row, value);
    // Compares the types alone. The text and the row comparison that follow are computed for their
    // own sake, and their results are not looked at.
    Require(value.GetType() == batch.GetValue(row).GetType(), "a batch holds what GetValue gives");
    TQString text;
    column.GetText(row, text);
    column.CompareRows(0, row);
  }
}

}  // namespace

std::unique_ptr<TQLDB> CreateDocument() {
  // Filled at the first call and then shared, so that an input does not pay for entering the
  // built-in functions again.
  static const std::shared_ptr<TQFunctionDictionary> functions = CreateFunctions();
  return std::make_unique<_TQLDB>(0, nullptr, functions, nullptr);
}

std::unique_ptr<TQLDB> LoadDocument(TQInArchive& bytes) {
  TQArchiveReader reader(&bytes);
  std::unique_ptr<TQLDB> document = CreateDocument();
  document->Restore(reader);
  // A document that was restored in part is deleted here, so a caller gets a whole one or null.
  return reader.HasFailed() ? nullptr : std::move(document);
}

void ReadEveryCell(TQLDB& document) {
  document.ForEachFrame([](TQFrame& frame) {
    int32_t row_count = 0;
    frame.GetRowCount(row_count);
    return frame.ForEachColumn([row_count](TQColumn& column) {
      ReadColumn(column, row_count);
      return TQSuccess::Ok();
    });
  });
}

void SaveAndReload(const TQLDB& document) {
  Sink sink;
  TQArchiveWriter writer(&sink.archive, TQVersionTag("v1.04", "LDB v1.04", kCurrentVersion));
  document.Save(writer);
  sink.buffer.SetCurrent(nullptr);
  TQMemoryInArchive saved(&sink.buffer);
  // A failed save ends the test at the left operand, so a reload is demanded just of documents
  // that were written in full.
  Require(writer.HasFailed() || LoadDocument(saved), "a saved document loads");
}

}  // namespace tq::fuzz
