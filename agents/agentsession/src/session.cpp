#include "session.h"

#include <algorithm>

#include "repodefs/rdbms_connect.h"

namespace tq {

UserRight Session::GetConnectionKind(uint32_t code) const {
  const auto restriction = restrictions_.find(code);
  return restriction != restrictions_.end() ? restriction->second : user_.GetConnectionKind(code);
}

TQSuccess Session::SetConnectionKind(uint32_t code, UserRight right) {
  switch (right) {
    case UserRight::Granted:
      restrictions_.erase(code);
      return TQSuccess::Ok();
    case UserRight::Disabled:
    case UserRight::Hidden:
      restrictions_[code] = right;
      return TQSuccess::Ok();
    default:
      return TQSuccess::Failure();
  }
}

TQSuccess Session::GetConnection(uint32_t id, TQRdbmsConnect& connection) {
  TQRdbmsConnectList list;
  if (const TQSuccess listed = user_.ListConnections(list, FetchPurpose::LookUp); !listed) return listed;
  const auto found =
      std::ranges::find_if(list, [id](const TQRdbmsConnect* each) { return each && each->GetId() == id; });
  const bool exists = found != list.end();
  if (exists) connection = **found;
  user_.ReleaseConnections(list);
  return TQSuccess::If(exists);
}

const TQString* OnlineSession::GetText(size_t index) const {
  return texts_[index].IsEmpty() ? nullptr : &texts_[index];
}

TQSuccess OnlineSession::SetText(size_t index, const TQString& text) {
  texts_[index] = text;
  return TQSuccess::Ok();
}

}  // namespace tq
