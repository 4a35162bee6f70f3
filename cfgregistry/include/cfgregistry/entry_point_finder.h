#pragma once

#include <memory>

#include "cfgregistry/section.h"

// Knows the way to one section, as a rule from the section of a parent finder:
//
//   class TraceFinder : public TQEntryPointFinder {
//    public:
//     TraceFinder() : TQEntryPointFinder(std::make_shared<TQConfigRootEntryPointFinder>()) {}
//     TQRegisterySection FindSection() const override { return GetParentSection().GetSubSection("Trace"); }
//   };
//
//   const TQRegisterySection trace{TraceFinder()};
class TQ_EXPORT TQEntryPointFinder : public std::enable_shared_from_this<TQEntryPointFinder> {
 public:
  using Pointer = std::shared_ptr<const TQEntryPointFinder>;

  // Becomes a user of the parent.
  explicit TQEntryPointFinder(const Pointer& parent = nullptr) : parent_(parent ? parent->AddUser() : nullptr) {}
  virtual ~TQEntryPointFinder();

  // One more share in a finder that was made with make_shared. It lives until its last user lets go.
  Pointer AddUser() const { return weak_from_this().lock(); }

  // The section of the finder at the top of the chain.
  virtual TQRegisterySection GetTopSection() const;
  // This finder's own section; null when it is missing.
  virtual TQRegisterySection FindSection() const = 0;
  // Both are null without a parent.
  virtual TQRegisterySection GetParentSection() const;
  virtual const TQEntryPointFinder* GetParentEntryPointFinder() const { return parent_.get(); }

  // These search from this finder's section up the chain, for the nearest sub-section of that name, and for the nearest
  // section that has that value.
  virtual TQRegisterySection UpperFindSection(const TQString& name) const;
  virtual TQRegisterySection UpperFindSectionForField(const TQString& field) const;

 private:
  Pointer parent_;
};

class TQ_EXPORT TQConfigRootEntryPointFinder : public TQEntryPointFinder {
 public:
  TQRegisterySection FindSection() const override;
};
