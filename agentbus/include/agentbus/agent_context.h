#pragma once

#include "corekit/first.h"

class TQBusClient;
class TQMessageCatalogue;
class TQMessageTable;
class TQResourceFile;
class TQString;

// An agent's resource file and message catalogue, through which callers get the texts of its errors. It deletes the two
// that it holds when it dies. Any that were replaced before then are left to the caller, or to the base library's stop.
class TQ_EXPORT TQAgentContext : public TQFirst {
 public:
  explicit TQAgentContext(TQMessageCatalogue* catalogue = nullptr) : catalogue_(catalogue) {}
  TQAgentContext(const TQAgentContext&) = delete;
  TQAgentContext& operator=(const TQAgentContext&) = delete;
  ~TQAgentContext() override;

  // Opens the module's resource file in the current language. The name has 1 to 6 characters. A failure is recorded
  // against the context, with its reason, which names the file and every folder searched; a missing file also shows a
  // box, unless the agent is a plug-in's that the bus is starting, whose failure it reports in one line.
  virtual TQSuccess CreateResource(const TQString& module_name);
  // Fails, unless a derived context knows a name.
  virtual TQSuccess CreateDefaultResource();
  // Makes a catalogue that reads from the resource file, so call CreateResource first.
  virtual TQSuccess CreateCatalogue();

  // The table of the client's language, or of the current one when there is no client. Null without a catalogue. Give
  // it back with ReleaseMessageTable.
  virtual TQMessageTable* GetMessageTable(const TQBusClient* client);
  virtual void ReleaseMessageTable(TQMessageTable* table);

  TQResourceFile* GetResourceFile() const { return resource_file_; }
  TQResourceFile* SetResourceFile(TQResourceFile* file) { return resource_file_ = file; }
  TQMessageCatalogue* GetCatalogue() const { return catalogue_; }
  TQMessageCatalogue* SetCatalogue(TQMessageCatalogue* catalogue) { return catalogue_ = catalogue; }

 private:
  TQResourceFile* resource_file_ = nullptr;
  TQMessageCatalogue* catalogue_;
};
