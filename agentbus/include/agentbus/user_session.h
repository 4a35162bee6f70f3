#pragma once

#include <cstdint>

#include "agentbus/user_context.h"

// A user who is logged on, as the host's "USER" agent knows them: see TQUserMessage. The "SESSION" agent wraps it in a
// TQUserContext, whose operations of the same names come here, and are described there.
//
// A host need only say who the user is. Everything else answers as for a user who has every right and no repository.
class TQ_EXPORT TQUserSession : public TQFirst {
 public:
  virtual uint32_t GetUserId() const = 0;
  virtual TQString GetUserName() const = 0;
  virtual TQString GetPassword() const = 0;
  // Asked once, when the session opens.
  virtual SessionKind GetKind() const { return SessionKind::Offline; }

  virtual intptr_t Reserved1() { return 0; }
  virtual bool IsRepositoryAvailable() const { return false; }
  virtual intptr_t Reserved2() { return 0; }
  virtual intptr_t Reserved3() { return 0; }
  virtual UserRight GetConnectionKind(uint32_t /*code*/) const { return UserRight::Granted; }
  virtual bool GetRefreshFlag() const { return false; }
  // This one, Reserved7 and Reserved8 are only reached while online.
  virtual TQSuccess Reserved6(intptr_t, intptr_t) { return TQSuccess::Failure(); }
  virtual intptr_t Reserved4() { return 0; }
  virtual bool SeesAllUniverses() const { return false; }
  virtual intptr_t Reserved5() { return 0; }
  virtual intptr_t Reserved9() { return 0; }
  virtual intptr_t Reserved10() { return 0; }
  virtual intptr_t Reserved11() { return 0; }
  virtual intptr_t Reserved12() { return 0; }
  virtual intptr_t Reserved13() { return 0; }
  virtual intptr_t Reserved7() { return 0; }
  virtual intptr_t Reserved8() { return 0; }

  virtual TQSuccess ListUniverses(TQUniverseList&, bool /*refresh*/, TQBusClient*, FetchPurpose) {
    return TQSuccess::Ok();
  }
  virtual TQSuccess ReleaseUniverses(TQUniverseList&) { return TQSuccess::Ok(); }
  virtual intptr_t Reserved14() { return 0; }
  virtual intptr_t Reserved15() { return 0; }

  virtual TQSuccess ListProcedureConnections(TQRdbmsConnectList&, uint32_t& /*word*/, FetchPurpose) {
    return TQSuccess::Ok();
  }
  virtual TQSuccess ReleaseProcedureConnections(TQRdbmsConnectList&) { return TQSuccess::Ok(); }

  virtual TQSuccess LoadRecord(TQRepositoryRecord&, int32_t /*options*/, FetchPurpose) { return TQSuccess::Failure(); }
  virtual TQSuccess ReleaseRecord(TQRepositoryRecord&) { return TQSuccess::Ok(); }
  virtual intptr_t Reserved16() { return 0; }

  virtual TQSuccess ListConnections(TQRdbmsConnectList&, FetchPurpose) { return TQSuccess::Ok(); }
  virtual TQSuccess ReleaseConnections(TQRdbmsConnectList&) { return TQSuccess::Ok(); }
  virtual TQSuccess OnRepositoryChanged(TQFirst* /*link*/) { return TQSuccess::Ok(); }
  virtual intptr_t Reserved17() { return 0; }
};
