#pragma once

#include <utility>
#include <vector>

#include "linkdialogs/repository.h"
#include "store/connection_source.h"

namespace tq {

// The connections that the "REPOSITORY" agent keeps.
class RepositorySource final : public ConnectionSource {
 public:
  // The client must have a user context. Without a link the source opens, and later closes, one of its own.
  RepositorySource(const TQBusClient& client, TQRepositoryLink* link)
      : ConnectionSource(ConnectionKind::Repository), client_(client), link_(link) {}
  ~RepositorySource() override { DisconnectRepository(); }

  // Appends the connections that the user may see.
  TQSuccess LoadRepository(TQListLPTQFirst& entries);

  // Goes on past a change that the repository refuses.
  Changes Write(const Changes& changes) override;

 private:
  // The entries whose changes the repository has taken, each with the record that it now has there.
  using Accepted = std::vector<std::pair<TQConnectEntry*, TQRepositoryConnectRecord>>;

  TQSuccess ConnectRepository();
  void DisconnectRepository();
  TQSuccess ReadRepository(TQListLPTQFirst& entries);
  bool SeesEverybodysConnections() const;
  Accepted WriteRepository(const Changes& changes);
  TQSuccess WriteRecord(ConnectionState state, TQRepositoryConnectRecord& record);

  const TQBusClient& client_;
  TQRepository* repository_ = nullptr;  // null with a link that was given
  TQRepositoryLink* link_;
};

}  // namespace tq
