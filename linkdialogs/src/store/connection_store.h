#pragma once

#include <cstdint>
#include <set>

#include "containerstore/node.h"
#include "corekit/file_kind.h"
#include "corekit/string.h"
#include "store/connection_source.h"

class TQListLPTQFirst;

// One of the two connection files. docs/connections.md shows what they hold.
class TQConnectionStore final : public tq::ConnectionSource {
 public:
  struct Layout {
    ConnectionKind kind;
    TQInternalFileType file_type;
    TQString container;
    TQString sub_container;
  };

  static Layout Shared();
  static Layout Personal(const TQString& user_name);

  explicit TQConnectionStore(const Layout& layout) : ConnectionSource(layout.kind), layout_(layout) {}

  // For writing where that is possible, and else for reading. Makes a file that is missing.
  TQSuccess OpenStore();
  // Appends the connections, as far as the first that cannot be read.
  void LoadEntries(TQListLPTQFirst& entries) const;

  // All of them, or none.
  Changes Write(const Changes& changes) override;

 private:
  TQSuccess CreateStore();
  TQSuccess ReadHeader();
  TQSuccess WriteNextId(uint16_t next_id);
  TQSuccess SaveStore(const Changes& changes);
  TQSuccess SaveEntries(const Changes& changes, uint16_t& next_id);
  TQSuccess WriteEntry(const TQConnectEntry& entry, uint16_t& next_id, std::set<TQString>& names_to_delete);

  Layout layout_;
  TQContainerNodePtr top_;
  TQContainerNodePtr header_;
  TQContainerNodePtr connections_;
  uint16_t next_id_ = 0;
};
