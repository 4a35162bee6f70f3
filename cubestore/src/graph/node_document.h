#pragma once

#include <memory>

#include "cubestore/store.h"
#include "graph/directory.h"

// Only declared, since most stand in the folders above: nothing in graph/ looks inside them.
class TQDomain;
class TQFunctionDictionary;
class _TQFrame;

namespace tq {

class ColumnFrame;
class NodePool;

// The document as its nodes see it: what a column, a formula or a frame asks of the document that it belongs to. The
// document implements it, so that the folders below the document need not know it. None of these is asked for each
// row.
class TQ_EXPORT NodeDocument : public TQLDB {
 public:
  using TQLDB::FindDomain;
  using TQLDB::GetOrCreateDomain;
  using TQLDB::TQLDB;

  virtual NodePool& GetNodes() = 0;
  virtual const TQFunctionDictionary& GetFunctions() const = 0;
  // The frames under their names. FindFrame answers null for a name that none has.
  virtual const Directory<_TQFrame>& GetFrames() const = 0;
  virtual ColumnFrame* FindFrame(const TQString& name) const = 0;

  // The domains that indexed string columns share.
  virtual std::shared_ptr<TQDomain> GetOrCreateDomain(const TQString& name) = 0;
  // Null when there is none.
  virtual std::shared_ptr<TQDomain> FindDomain(const TQString& name) const = 0;
  // Null for a domain that is not this document's.
  virtual const TQString* FindDomainName(const TQDomain* domain) const = 0;
  // While a stream is read: the domain that it brought under this name, even where the document had one already.
  virtual std::shared_ptr<TQDomain> FindDomainBeingRead(const TQString& name) const = 0;
};

}  // namespace tq
