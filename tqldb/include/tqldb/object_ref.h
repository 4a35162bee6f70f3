#pragma once

#include <cstdint>
#include <utility>

#include "corekit/first.h"

class TQReferable;

// A pointer that owns nothing and turns null when its object is deleted. It and its object belong to one thread.
class TQ_EXPORT TQObjectRef {
 public:
  constexpr TQObjectRef() = default;
  explicit TQObjectRef(TQReferable* object);
  TQObjectRef(const TQObjectRef& other) : link_(other.link_) {
    if (link_) ++link_->users;
  }
  TQObjectRef(TQObjectRef&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
  TQObjectRef& operator=(TQObjectRef other) noexcept {
    std::swap(link_, other.link_);
    return *this;
  }
  ~TQObjectRef() {
    if (link_) Release(link_);
  }

  // A reference to an object that does not exist yet. It and all its copies are null until Bind is called on any one.
  static TQObjectRef Pending();
  // Does nothing for a null object, or for a reference that is not pending.
  void Bind(TQReferable* object) const;

  TQReferable* Get() const { return link_ ? link_->object : nullptr; }

 private:
  friend class TQReferable;

  // What the copies of a reference share. The object counts as a user of each link that leads to it.
  struct Link {
    TQReferable* object = nullptr;
    Link* next = nullptr;
    uint32_t users = 1;
    bool pending = false;
  };

  static void Release(Link* link);

  Link* link_ = nullptr;
};

// The base of whatever a TQObjectRef, and so a value, can refer to.
class TQ_EXPORT TQReferable : public TQFirst {
 public:
  TQReferable() = default;
  TQReferable(const TQReferable&) = delete;
  TQReferable& operator=(const TQReferable&) = delete;
  ~TQReferable() override { ClearReferences(); }

 protected:
  // Makes every reference to this object null. A destructor that runs other objects' code calls it first.
  void ClearReferences();

 private:
  friend class TQObjectRef;

  void Adopt(TQObjectRef::Link* link);

  TQObjectRef::Link* links_ = nullptr;
};

// A TQObjectRef that knows its object's class.
template <class T>
class TQWeakPtr {
 public:
  constexpr TQWeakPtr() = default;
  TQWeakPtr(T* object) : ref_(object) {}

  T* Get() const { return static_cast<T*>(ref_.Get()); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return ref_.Get() != nullptr; }

 private:
  TQObjectRef ref_;
};

// Numbers the objects that the values of one stream refer to.
class TQ_EXPORT TQReferenceTable {
 public:
  // Stands for a null reference in a stream.
  static constexpr int32_t kNoIndex = -1;

  // Writing: the object's index. One that has none yet takes the next.
  virtual int32_t GetReferenceIndex(TQReferable* object) = 0;

  // Reading: the object with this index, or null when it has not been read yet. Any index may be asked for.
  virtual TQReferable* GetReference(int32_t index) const = 0;
  // Reading: keeps a copy of the pending reference, and binds it once the object with this index has been read.
  virtual void AddPending(int32_t index, const TQObjectRef& reference) = 0;

 protected:
  ~TQReferenceTable() = default;
};
