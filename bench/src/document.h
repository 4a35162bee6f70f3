#pragma once

#include <string>
#include <vector>

#include "corekit/bus_client.h"
#include "cubestore/store.h"
#include "table.h"
#include "workload.h"

namespace tq::bench {

// The kernel runs while this lives, with its settings and files in a temporary folder.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  TQBusClient* GetClient() const { return client_; }
  // Of a file in that folder, which is removed if it is there.
  std::string GetFreshPath(const std::string& name) const;

 private:
  std::string folder_;
  TQBusClient* client_;
};

using Names = std::vector<const char*>;

// The store's side: a document that comes from the resource manager, and is used as a host would use it.
class Document {
 public:
  explicit Document(const Application& application);
  // Loads a saved one.
  Document(const Application& application, const std::string& path);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  ~Document();

  // These create the frames "sales" and "customers".
  void Append(const Workload::Sales& sales);
  void Append(const Workload::Customers& customers);
  // Durably, into a new file.
  void Save(const std::string& path);

  void Derive(const char* frame, const char* formula);
  void DeleteFrame(const char* frame);
  // A column of doubles.
  void Compute(const char* frame, const char* column, const char* formula);
  void RemoveColumn(const char* frame, const char* column);

  // Reads every cell, one batch after another, and keeps none.
  void Scan(const char* frame, const Names& columns) const;
  Table Read(const char* frame, const Names& columns) const;

 private:
  // The cells of a column to be created.
  struct Source {
    template <class Cell>
    Source(const char* name, const std::vector<Cell>& cells, StorageKind storage = StorageKind::Stored);

    TQColumnSpec spec;
    BufferType type;
    const char* data;
    uint32_t width;
  };

  void AddFrame(const char* name, size_t row_count, const std::vector<Source>& sources);
  TQFrame& GetFrame(const char* name) const;
  template <class Visit>
  void ForEachBatch(const char* frame_name, const char* column_name, Visit visit) const;

  TQBusClient* client_;
  TQLDB* store_ = nullptr;
};

}  // namespace tq::bench
