#pragma once

#include <array>
#include <unordered_map>

#include "agentbus/user_context.h"
#include "agentbus/user_session.h"
#include "managers.h"
#include "record_cache.h"

namespace tq {

// The application's view of a user session, which must outlive it. As it stands, it is offline.
class Session : public TQUserContext {
 public:
  Session(TQUserSession& user, const Managers& managers) : user_(user), managers_(managers) {}

  TQUserSession& GetUserSession() const { return user_; }
  Managers& GetManagers() { return managers_; }

  TQUniverseManagerClient* GetUniverseManager() const override { return managers_.GetUniverseManager(); }
  TQProcedureManagerClient* GetProcedureManager() const override { return managers_.GetProcedureManager(); }
  TQRepositoryCache* GetRepositoryCache() override { return &cache_; }
  UserRight GetConnectionKind(uint32_t code) const override;
  TQSuccess SetConnectionKind(uint32_t code, UserRight right) override;
  TQSuccess GetConnection(uint32_t id, TQRdbmsConnect& connection) override;

  // The rest is the user session's to answer.

  TQString GetUserName() const override { return user_.GetUserName(); }
  TQString GetPassword() const override { return user_.GetPassword(); }
  uint32_t GetUserId() const override { return user_.GetUserId(); }
  bool IsRepositoryAvailable() const override { return user_.IsRepositoryAvailable(); }
  bool GetRefreshFlag() const override { return user_.GetRefreshFlag(); }
  bool SeesAllUniverses() const override { return user_.SeesAllUniverses(); }

  TQSuccess ListUniverses(TQUniverseList& list, bool refresh, TQBusClient* client, FetchPurpose purpose) override {
    return user_.ListUniverses(list, refresh, client, purpose);
  }
  TQSuccess ReleaseUniverses(TQUniverseList& list) override { return user_.ReleaseUniverses(list); }
  TQSuccess ListProcedureConnections(TQRdbmsConnectList& list, uint32_t& word, FetchPurpose purpose) override {
    return user_.ListProcedureConnections(list, word, purpose);
  }
  TQSuccess ReleaseProcedureConnections(TQRdbmsConnectList& list) override {
    return user_.ReleaseProcedureConnections(list);
  }
  TQSuccess LoadRecord(TQRepositoryRecord& record, int32_t options) override {
    return user_.LoadRecord(record, options, FetchPurpose::Use);
  }
  TQSuccess ReleaseRecord(TQRepositoryRecord& record) override { return user_.ReleaseRecord(record); }
  TQSuccess ListConnections(TQRdbmsConnectList& list, FetchPurpose purpose) override {
    return user_.ListConnections(list, purpose);
  }
  TQSuccess ReleaseConnections(TQRdbmsConnectList& list) override { return user_.ReleaseConnections(list); }
  TQSuccess OnRepositoryChanged(TQFirst* link) override { return user_.OnRepositoryChanged(link); }

  intptr_t Reserved1() override { return user_.Reserved1(); }
  intptr_t Reserved2() override { return user_.Reserved2(); }
  intptr_t Reserved3() override { return user_.Reserved3(); }
  intptr_t Reserved4() override { return user_.Reserved4(); }
  intptr_t Reserved5() override { return user_.Reserved5(); }
  intptr_t Reserved9() override { return user_.Reserved9(); }
  intptr_t Reserved10() override { return user_.Reserved10(); }
  intptr_t Reserved11() override { return user_.Reserved11(); }
  intptr_t Reserved12() override { return user_.Reserved12(); }
  intptr_t Reserved13() override { return user_.Reserved13(); }
  intptr_t Reserved14() override { return user_.Reserved14(); }
  intptr_t Reserved15() override { return user_.Reserved15(); }
  intptr_t Reserved16() override { return user_.Reserved16(); }
  intptr_t Reserved17() override { return user_.Reserved17(); }

 private:
  TQUserSession& user_;
  Managers managers_;
  RecordCache cache_;
  std::unordered_map<uint32_t, UserRight> restrictions_;
};

class OnlineSession final : public Session {
 public:
  using Session::Session;

  SessionKind GetKind() const override { return SessionKind::Online; }

  const TQString* GetText1() const override { return GetText(0); }
  TQSuccess SetText1(const TQString& text) override { return SetText(0, text); }
  const TQString* GetText2() const override { return GetText(1); }
  TQSuccess SetText2(const TQString& text) override { return SetText(1, text); }
  const TQString* GetText3() const override { return GetText(2); }
  TQSuccess SetText3(const TQString& text) override { return SetText(2, text); }

  TQSuccess Reserved6(intptr_t first, intptr_t second) override { return GetUserSession().Reserved6(first, second); }
  intptr_t Reserved7() override { return GetUserSession().Reserved7(); }
  intptr_t Reserved8() override { return GetUserSession().Reserved8(); }

 private:
  const TQString* GetText(size_t index) const;
  TQSuccess SetText(size_t index, const TQString& text);

  std::array<TQString, 3> texts_;
};

}  // namespace tq
