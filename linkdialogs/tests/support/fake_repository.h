#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "corekit/list.h"
#include "linkdialogs/repository.h"
#include "support/fake_agent.h"

namespace tq::test {

// A repository in memory, and the link to it.
class FakeRepositoryLink : public TQRepositoryLink {
 public:
  TQSuccess ListConnections(TQListLPTQFirst& list) override {
    if (!Record("List")) return TQSuccess::Failure();
    for (auto& [id, record] : records) list.AddTail(&record);
    return TQSuccess::Ok();
  }
  TQSuccess ReleaseConnections(TQListLPTQFirst& list) override {
    list.RemoveAll();
    return Record("Release");
  }

  TQSuccess BeginChanges() override {
    before_changes_ = records;
    return Record("Begin");
  }
  TQSuccess EndChanges() override {
    const TQSuccess result = Record("End");
    if (!result) records = before_changes_;
    return result;
  }

  TQSuccess AddConnection(TQRepositoryConnectRecord& record) override {
    record.SetId(next_id++);
    return Store("Add", record);
  }
  TQSuccess UpdateConnection(const TQRepositoryConnectRecord& record) override {
    return records.contains(record.GetId()) ? Store("Update", record) : TQSuccess::Failure();
  }
  TQSuccess RemoveConnection(const TQRepositoryConnectKey& key) override {
    return TQSuccess::If(Record("Remove").IsSuccess() && records.erase(key.GetId()) == 1);
  }

  // Notes a call down, and answers for it.
  TQSuccess Record(const std::string& call) {
    calls_ += (calls_.empty() ? "" : " ") + call;
    return TQSuccess::If(!failing.contains(call));
  }
  // Those since the last time: "Begin Add End".
  std::string TakeCalls() { return std::exchange(calls_, ""); }

  std::map<uint32_t, TQRepositoryConnectRecord> records;
  uint32_t next_id = 100;
  // The calls that are to fail.
  std::set<std::string> failing;

 private:
  TQSuccess Store(const std::string& call, const TQRepositoryConnectRecord& record) {
    if (!Record(call)) return TQSuccess::Failure();
    records[record.GetId()] = record;
    return TQSuccess::Ok();
  }

  std::map<uint32_t, TQRepositoryConnectRecord> before_changes_;
  std::string calls_;
};

// The host's "REPOSITORY" agent and its service, on a bus that is running and outlives it. Its calls are noted down
// with those of the link, as "Connect", "Open", "Close" and "Disconnect".
class FakeRepository : public TQRepository {
 public:
  TQSuccess OpenLink(TQRepositoryLink*& opened) override {
    opened = &link;
    return link.Record("Open");
  }
  TQSuccess CloseLink(TQRepositoryLink*) override { return link.Record("Close"); }

  FakeRepositoryLink link;

 private:
  TQSuccess Serve(TQRepositoryMessage& request) {
    if (request.GetCommand() == BusCommand::Release && request.GetObject() == this) return link.Record("Disconnect");
    if (request.GetCommand() != BusCommand::Create || request.GetValue() != 1 || request.GetParameter() != 1) {
      return TQSuccess::Failure();
    }
    request.SetObject(this);
    return link.Record("Connect");
  }

  FakeAgent agent_{kTQRepositoryAgent, [this](TQBusMessage& message) {
                     auto* request = dynamic_cast<TQRepositoryMessage*>(&message);
                     return request ? Serve(*request) : TQSuccess::Failure();
                   }};
};

}  // namespace tq::test
