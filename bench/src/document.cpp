/*
 * Runs the kernel in a temporary folder and drives its store through bus messages, as a host
 * would. Application must be constructed first and outlive each Document, whose destructor still
 * sends a message with its client. Append hands columns to AddFrame, which creates a frame and
 * feeds it blocks of rows. Scan and Read both fetch cells through ForEachBatch. Failed calls are
 * reported through Require, except while shutting down.
 */
#include "document.h"

#include <cstdlib>
#include <filesystem>
#include <type_traits>

#include "agentbus/application.h"
#include "agentbus/bus.h"
#include "containerstore/container.h"
#include "corekit/file_descriptor.h"
#include "cubestore/batch.h"
#include "cubestore/formula.h"
#include "measure.h"
#include "resrequest/resource_message.h"

namespace tq::bench {
namespace {

constexpr uint16_t kApplicationNumber = 1;
constexpr char kStoreAgent[] = "LDB";
constexpr size_t kRowsPerBatch = 4096;

TQContainerNodePtr OpenFile(const std::string& path, ContainerMode mode) {
  TQContainerNodePtr node =
      ContainerOpenFile(TQFileDescriptor("", FileKind::None, TQFileLocation("", path.c_str())), mode);
  // A null node is the only sign of failure here; the reason must be asked for separately.
  Require(node != nullptr, ContainerLastError().GetText());
  return node;
}

TQLDB* RequestStore(TQResourceMessage& request) {
  Require(TQBus_SendMessage(request), "getting a document");
  // The cast is unchecked, so the request must be one for the store agent, whose resource is a
  // TQLDB.
  return static_cast<TQLDB*>(request.GetResource());
}

}  // namespace

Application::Application() : folder_(std::filesystem::temp_directory_path() / "tqbench-XXXXXX") {
  // mkdtemp replaces the six X's inside folder_ itself, so the string holds the real name
  // afterwards. TQ_HOME must be set before the bus starts, for the kernel to find this folder.
  Require(mkdtemp(folder_.data()) && setenv("TQ_HOME", folder_.c_str(), /*replace=*/1) == 0, "creating " + folder_);
  client_ = TQBus_StartApplication(kApplicationNumber, /*start_bus=*/true);
  Require(client_ != nullptr, "starting the kernel");
}

Application::~Application() {
  // The kernel stops before its folder is deleted, as it may use the files until then.
  TQBus_StopApplication(client_);
  std::error_code ignored;
  // With an error code the removal does not throw on file system errors, which would end the
  // program in a destructor.
  std::filesystem::remove_all(folder_, ignored);
}

std::string Application::GetFreshPath(const std::string& name) const {
  std::string path = folder_ + '/' + name;
  // Removing a file that does not exist is no error, so the first use of a name works too.
  std::filesystem::remove(path);
  return path;
}

Document::Document(const Application& application) : client_(application.GetClient()) {
  store_ = RequestStore(TQResourceMessageForAgent(client_, kStoreAgent).SetCreate(nullptr));
}

Document::Document(const Application& application, const std::string& path) : client_(application.GetClient()) {
  store_ =
      RequestStore(TQResourceMessageForAgent(client_, kStoreAgent).SetOpen(OpenFile(path, ContainerMode::ReadOnly)));
}

// Gives the store back to the agent that supplied it; the document never deletes it itself.
Document::~Document() { TQBus_SendMessage(TQResourceMessageForAgent(client_, kStoreAgent).SetRelease(store_)); }

void Document::Save(const std::string& path) {
  TQResourceMessageForAgent request(client_, kStoreAgent);
  // The store stays locked while it is written, and one request object serves all three messages
  // in turn.
  Require(TQBus_SendMessage(request.SetLock(store_)), "locking");
  Require(TQBus_SendMessage(request.SetSave(OpenFile(path, ContainerMode::Create), store_)), "saving " + path);
  Require(TQBus_SendMessage(request.SetUnlock(store_)), "unlocking");
}

template <class Cell>
Document::Source::Source(const char* name, const std::vector<Cell>& cells, StorageKind storage)
    : data(reinterpret_cast<const char*>(cells.data())), width(sizeof(Cell)) {
  // Cells that are neither Text nor double count as Long, so a further cell type needs its own
  // case here and below.
  constexpr bool kIsText = std::is_same_v<Cell, Text>;
  constexpr bool kIsDouble = std::is_same_v<Cell, double>;
  type = kIsText ? BufferType::Text : kIsDouble ? BufferType::Double : BufferType::Long;
  // Only the address of the cells was taken above, so the vector must stay alive and unchanged
  // until AddFrame returns.
  spec.name = name;
  spec.type = kIsText ? ColumnType::String : kIsDouble ? ColumnType::Double : ColumnType::Long;
  spec.storage = storage;
}

// Needs at least row_count cells in every source, which is not checked. With no rows, the frame
// still gets its columns.
void Document::AddFrame(const char* name, size_t row_count, const std::vector<Source>& sources) {
  TQFrame* frame = nullptr;
  Require(store_->CreateFrame(name, frame), name);
  std::vector<TQRowBuffer> buffers;
  for (const Source& source : sources) {
    // The buffers keep the order of the sources, since the loop below matches them by index.
    // CreateColumn puts the new column into the buffer just added.
    buffers.push_back({.type = source.type, .text_width = source.width});
    Require(frame->CreateColumn(source.spec, buffers.back().column), name);
  }
  for (size_t first = 0; first < row_count; first += kRowsPerBlock) {
    // Points each buffer at the block's first cell without copying. For 4-byte cells, row 1000
    // starts 4000 bytes into the column.
    for (size_t i = 0; i < sources.size(); ++i) buffers[i].data = sources[i].data + first * sources[i].width;
    // The last block holds just the rows that are left, so no buffer is read past its end.
    Require(frame->AppendRows({std::min(kRowsPerBlock, static_cast<uint32_t>(row_count - first)), buffers}), name);
  }
}

void Document::Append(const Workload::Sales& sales) {
  AddFrame("sales", sales.GetRowCount(),
           {{"id", sales.id},
            {"customer", sales.customer},
            {"region", sales.region, StorageKind::Indexed},
            {"product", sales.product},
            {"qty", sales.qty},
            {"price", sales.price}});
}

void Document::Append(const Workload::Customers& customers) {
  AddFrame("customers", customers.customer.size(), {{"customer", customers.customer}, {"credit", customers.credit}});
}

TQFrame& Document::GetFrame(const char* name) const {
  TQFrame* frame = nullptr;
  // Without a copy, what callers do to the frame changes the document itself.
  Require(store_->GetFrame(name, frame, /*copy=*/false), name);
  return *frame;
}

void Document::Derive(const char* frame, const char* formula) {
  TQFrame* derived = nullptr;
  TQFormula* definition = nullptr;
  Require(store_->CreateFrame(frame, derived), frame);
  // The formula belongs to the frame here, not to a column, and the frame gets its rows only from
  // the Refresh at the end.
  Require(derived->AddFormula("definition", definition), frame);
  Require(definition->SetText(formula), formula);
  Require(derived->Refresh(), formula);
}

void Document::DeleteFrame(const char* frame) { Require(store_->DeleteFrame(frame), frame); }

void Document::Compute(const char* frame, const char* column, const char* formula) {
  // An on-the-fly column is not refreshed here, unlike the frame in Derive: its formula is only
  // set.
  TQColumnSpec spec(ColumnType::Double, StorageKind::OnTheFly);
  spec.name = column;
  spec.persistent = true;
  TQColumn* computed = nullptr;
  TQFormula* definition = nullptr;
  Require(GetFrame(frame).CreateColumn(spec, computed), column);
  Require(computed->NewFormula(definition), column);
  Require(definition->SetText(formula), formula);
}

void Document::RemoveColumn(const char* frame, const char* column) {
  Require(GetFrame(frame).RemoveColumn(column), column);
}

template <class Visit>
void Document::ForEachBatch(const char* frame_name, const char* column_name, Visit visit) const {
  // Reads one column from top to bottom and calls visit for each batch, in the order of the rows.
  const TQFrame& frame = GetFrame(frame_name);
  TQColumn* column = nullptr;
  int32_t row_count = 0;
  Require(frame.FindColumn(column_name, column), column_name);
  Require(frame.GetRowCount(row_count), frame_name);
  const TQRows rows = TQRows::Range(0, row_count);
  // One batch is filled again and again, so a visitor must copy what it wants to keep.
  TQBatch batch;
  // For 10000 rows the slices start at 0, 4096 and 8192, the last with 1808 rows left; without
  // rows, visit is never called.
  for (size_t first = 0; first < rows.GetSize(); first += kRowsPerBatch) {
    column->ReadCells(rows.Slice(first, kRowsPerBatch), batch);
    // Checked before the visitor runs, so Scan and Read see only batches without marks.
    Require(!batch.HasMarks(), column_name);
    visit(batch);
  }
}

void Document::Scan(const char* frame, const Names& columns) const {
  // The visitor does nothing, so the work is that of reading the cells and checking for marks.
  for (const char* column : columns) ForEachBatch(frame, column, [](const TQBatch&) {});
}

Table Document::Read(const char* frame, const Names& columns) const {
  Table table;
  for (const char* column : columns) {
    // The reference to the new column is used only until ForEachBatch returns; the next
    // emplace_back may move the columns.
    ForEachBatch(frame, column, [&cells = table.emplace_back()](const TQBatch& batch) {
      for (size_t i = 0; i < batch.GetSize(); ++i) {
        const TQValue value = batch.GetValue(i);
        // Text is copied out of the batch and numbers become doubles, the same two kinds of cell
        // that Database::Read gives.
        cells.push_back(value.IsString() ? Cell(std::string(value.AsText().View())) : static_cast<double>(value));
      }
    });
  }
  return table;
}

}  // namespace tq::bench
