#include <iostream>
#include <memory>
#include <vector>

#include "agentbus/bus.h"
#include "application.h"
#include "command_error.h"
#include "commands.h"
#include "corekit/file_archive.h"
#include "corekit/file_manager.h"
#include "corekit/list.h"
#include "corekit/object_archive.h"
#include "os/code_page.h"

namespace tq::host {
namespace {

// A class of the host's own. Registering it is all that an archive needs to bring it back.
class Town : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  explicit Town(const TQString& name = {}) : name_(name) {}

  void Restore(TQArchiveReader& archive) override {
    archive >> name_;
    roads_.Restore(archive);
  }

  void Save(TQArchiveWriter& archive) const override {
    archive << name_;
    roads_.Save(archive);
  }

  void Connect(Town& other) {
    roads_.AddTail(&other);
    other.roads_.AddTail(this);
  }

  void Print() const {
    std::cout << "  " << os::ToUtf8(name_.View()) << " has roads to";
    for (const TQFirst* end : roads_) std::cout << ' ' << os::ToUtf8(dynamic_cast<const Town&>(*end).name_.View());
    std::cout << '\n';
  }

 private:
  TQString name_;
  TQListLPTQFirst roads_;
};

TQ_DEFINE_CREATABLE_CLASS(Town, TQFirst);

// Writes the town, and with it every town that can be reached from there.
void SaveMap(const Town& start, TQFile& file) {
  if (!file.OpenWrite()) throw CommandError("cannot create a temporary file");
  TQFileOutArchive medium(&file);
  TQArchiveWriter archive(&medium, TQVersionTag("v1", "Road map v1", 1.0));
  if ((archive << &start).HasFailed()) throw CommandError("cannot save the road map");
}

std::vector<std::unique_ptr<TQFirst>> LoadMap(TQFile& file) {
  if (!file.OpenRead()) throw CommandError("cannot open the road map");
  TQFileInArchive medium(&file);
  TQArchiveReader archive(&medium);
  archive.ReadObject(&Town::class_record);
  const std::vector<TQFirst*> created = archive.GetCreatedObjects();
  std::vector<std::unique_ptr<TQFirst>> towns(created.begin(), created.end());
  if (archive.HasFailed()) throw CommandError("the road map is damaged");
  return towns;
}

void ShowArchives() {
  Town bern("Bern");
  Town geneva("Gen\xE8ve");
  Town zurich("Z\xFCrich");
  bern.Connect(geneva);
  geneva.Connect(zurich);
  zurich.Connect(bern);

  const TQFileManager& files = *TQGetFileManager();
  const std::unique_ptr<TQFileDescriptor> name(files.CreateTemporaryFileDescriptor());
  if (!name) throw CommandError("there is no folder for temporary files");
  TQFile file(*name);
  SaveMap(bern, file);
  std::cout << "Saved three towns that all refer to each other, in " << file.GetSize() << " bytes.\n";
  const auto towns = LoadMap(file);
  files.DeleteDiskFile(*name);

  std::cout << "Loaded them again:\n";
  for (const auto& town : towns) dynamic_cast<const Town&>(*town).Print();
}

void ShowAgents() {
  const TQString& name = *Application::GetClient()->GetApplicationName();
  std::cout << "Started " << os::ToUtf8(name.View()) << ", with these agents on its bus:";
  const TQAgentRegistry& registry = TQBus_GetBus()->GetRegistry();
  for (TQPosition position = registry.GetHeadPosition(); position;) {
    std::cout << ' ' << os::ToUtf8(TQBus_GetAgentName(registry.GetNextAgent(position)->GetAgentNumber()).View());
  }
  std::cout << '\n';
}

}  // namespace

void RunTour(Arguments) {
  const Application application;
  ShowAgents();
  ShowArchives();
}

}  // namespace tq::host
