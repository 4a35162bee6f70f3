#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"

class TQBusClient;
class TQProcedureManagerClient;
class TQRdbmsConnect;
class TQRdbmsConnectList;
class TQRepositoryCache;
class TQRepositoryIdRecord;
class TQRepositoryRecord;
class TQUniverseList;
class TQUniverseManagerClient;

// Whether the repository may be used. Documents know an offline session as client mode.
enum class SessionKind : int32_t { Online = 1, Offline = 2 };

// How a command, or a class of connections, is offered to a user.
enum class UserRight : int32_t { Granted = 1, Disabled = 2, Hidden = 3, Unrestricted = 4 };

// Why something is fetched from the repository.
enum class FetchPurpose : int32_t { LookUp = 1, CheckAccess = 2, Use = 5 };

// The host's service object, which knows who the user is and what the repository holds for them. The kernel finds it
// with TQBusClient::GetWord2, and never owns it. It is the session of the "SESSION" agent, or an object of the host's.
//
// A host need only say who the user is. Everything else answers as for a user who has every right and no repository.
class TQ_EXPORT TQUserContext : public TQFirst {
 public:
  ~TQUserContext() override;

  virtual TQString GetUserName() const = 0;
  virtual TQString GetPassword() const = 0;
  // Repository records name their owner by this.
  virtual uint32_t GetUserId() const = 0;

  // Three texts for the host to use as it likes, null while they are empty. Only an online session keeps them.
  virtual const TQString* GetText1() const { return nullptr; }
  virtual TQSuccess SetText1(const TQString&) { return TQSuccess::Failure(); }
  virtual const TQString* GetText2() const { return nullptr; }
  virtual TQSuccess SetText2(const TQString&) { return TQSuccess::Failure(); }
  virtual const TQString* GetText3() const { return nullptr; }
  virtual TQSuccess SetText3(const TQString&) { return TQSuccess::Failure(); }

  // The context keeps ownership. The managers are null in an application that does not work with universes.
  virtual TQUniverseManagerClient* GetUniverseManager() const { return nullptr; }
  virtual TQProcedureManagerClient* GetProcedureManager() const { return nullptr; }
  virtual TQRepositoryCache* GetRepositoryCache() { return nullptr; }

  // For the host to use as it likes.
  virtual intptr_t GetWord() const { return word_; }
  virtual void SetWord(intptr_t word) { word_ = word; }
  // At first the language that was current when the context was made.
  virtual int32_t GetLanguageId() const { return language_id_; }
  virtual void SetLanguageId(int32_t id) { language_id_ = id; }

  virtual SessionKind GetKind() const { return SessionKind::Offline; }
  virtual intptr_t Reserved1() { return 0; }
  // Whether a repository is configured, even if this session is offline.
  virtual bool IsRepositoryAvailable() const { return false; }
  virtual intptr_t Reserved2() { return 0; }
  virtual intptr_t Reserved3() { return 0; }
  // Whether the repository's lists are fetched again for every use, instead of once.
  virtual bool GetRefreshFlag() const { return false; }

  // The user's right to the command, or the class of connections, with that code.
  virtual UserRight GetConnectionKind(uint32_t /*code*/) const { return UserRight::Granted; }
  // Disabled and Hidden overrule the user's own right, and Granted brings it back.
  virtual TQSuccess SetConnectionKind(uint32_t /*code*/, UserRight) { return TQSuccess::Failure(); }

  virtual intptr_t Reserved4() { return 0; }
  // Whether the user works with the universes of every folder, and not only with those that the repository lists.
  virtual bool SeesAllUniverses() const { return false; }
  virtual intptr_t Reserved5() { return 0; }
  virtual TQSuccess Reserved6(intptr_t, intptr_t) { return TQSuccess::Failure(); }
  virtual intptr_t Reserved7() { return 0; }
  virtual intptr_t Reserved8() { return 0; }
  virtual intptr_t Reserved9() { return 0; }
  virtual intptr_t Reserved10() { return 0; }
  virtual intptr_t Reserved11() { return 0; }
  virtual intptr_t Reserved12() { return 0; }
  virtual intptr_t Reserved13() { return 0; }

  // What the context puts into a list or a record stays the context's, and goes back through the matching release.

  // The repository's universes.
  virtual TQSuccess ListUniverses(TQUniverseList&, bool /*refresh*/, TQBusClient*, FetchPurpose) {
    return TQSuccess::Ok();
  }
  virtual TQSuccess ReleaseUniverses(TQUniverseList&) { return TQSuccess::Ok(); }
  virtual intptr_t Reserved14() { return 0; }
  virtual intptr_t Reserved15() { return 0; }

  // The connections on which stored procedures may be used. The kernel ignores the word.
  virtual TQSuccess ListProcedureConnections(TQRdbmsConnectList&, uint32_t& /*word*/, FetchPurpose) {
    return TQSuccess::Ok();
  }
  virtual TQSuccess ReleaseProcedureConnections(TQRdbmsConnectList&) { return TQSuccess::Ok(); }

  // These fill in a record whose id is set.
  virtual TQSuccess LoadRecord(TQRepositoryRecord&, int32_t /*options*/) { return TQSuccess::Failure(); }
  virtual TQSuccess ReleaseRecord(TQRepositoryRecord&) { return TQSuccess::Ok(); }
  virtual TQSuccess LoadIdRecord(TQRepositoryIdRecord&) { return TQSuccess::Ok(); }
  virtual TQSuccess ReleaseIdRecord(TQRepositoryIdRecord&) { return TQSuccess::Ok(); }
  virtual intptr_t Reserved16() { return 0; }

  // All of the user's connections.
  virtual TQSuccess ListConnections(TQRdbmsConnectList&, FetchPurpose) { return TQSuccess::Ok(); }
  virtual TQSuccess ReleaseConnections(TQRdbmsConnectList&) { return TQSuccess::Ok(); }
  // Connections were added, changed or removed through this link to the repository.
  virtual TQSuccess OnRepositoryChanged(TQFirst* /*link*/) { return TQSuccess::Ok(); }
  virtual intptr_t Reserved17() { return 0; }

  // A copy of the connection with that id. This is how a document completes one that it knows by id and name only.
  virtual TQSuccess GetConnection(uint32_t /*id*/, TQRdbmsConnect&) { return TQSuccess::Failure(); }

  virtual bool IsSameUser(const TQUserContext* other) const { return other && other->GetUserId() == GetUserId(); }
  virtual void Reserved18() {}

 protected:
  TQUserContext();

 private:
  intptr_t word_ = 0;
  int32_t language_id_;
};
