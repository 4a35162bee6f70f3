/*
 * Generates abstract classes that have a given number of pure virtual operations, told apart only
 * by the number in their argument's type. A recursive template adds one operation per level and
 * stops either at operation 1 or at the count that the base already has. The numbered interfaces
 * at the end each pick a base and a total, and an implementer overrides the Reserved overloads by
 * number.
 */
#pragma once

#include <cstdint>

#include "corekit/first.h"

// Interfaces that hosts and their plug-ins agree on among themselves. The kernel neither implements nor calls them: it
// fixes only what each derives from, and how many operations it has.

// Selects one of an interface's operations, which count from 1 and include those that it inherits:
//
//   TQSuccess Reserved(TQOperation<3>) override;
template <int kNumber>
struct TQOperation {};

// Gives a base, which has kInherited of them, pure operations up to the number kLast.
template <class Base, int kLast, int kInherited = 0>
class TQ_EXPORT TQWithOperations : public TQWithOperations<Base, kLast - 1, kInherited> {
 public:
  // Each level hides the constant of the level below, so the outermost class gives the total.
  static constexpr int kOperationCount = kLast;

  using TQWithOperations<Base, kLast - 1, kInherited>::TQWithOperations;
  using TQWithOperations<Base, kLast - 1, kInherited>::Reserved;
  // Without the using-declaration above, this overload would hide the lower-numbered ones. Lower
  // numbers sit in deeper bases, so the operations are declared in numerical order.
  virtual TQSuccess Reserved(TQOperation<kLast>) = 0;
};

// Ends the recursion for a derived interface: once the number reaches what the base has, the base
// itself is next, and its operations are not declared again.
template <class Base, int kInherited>
class TQ_EXPORT TQWithOperations<Base, kInherited, kInherited> : public Base {
 public:
  using Base::Base;
};

// Ends the recursion for a root interface. It declares operation 1 without a using-declaration for
// Reserved, so the base need not have one.
template <class Base>
class TQ_EXPORT TQWithOperations<Base, 1, 0> : public Base {
 public:
  static constexpr int kOperationCount = 1;

  using Base::Base;
  virtual TQSuccess Reserved(TQOperation<1>) = 0;
};

// The count must be at least 1, as the recursion for a root ends there.
template <int kCount>
using TQRootInterface = TQWithOperations<TQFirst, kCount>;
// kCount is the total with the inherited operations, not the number to add. It must not be below
// the base's count, or the recursion would never meet its end.
template <class Base, int kCount>
using TQDerivedInterface = TQWithOperations<Base, kCount, Base::kOperationCount>;

class TQ_EXPORT TQHostInterface1 : public TQRootInterface<203> {};
class TQ_EXPORT TQHostInterface2 : public TQRootInterface<14> {};
class TQ_EXPORT TQHostInterface3 : public TQRootInterface<98> {};
class TQ_EXPORT TQHostInterface4 : public TQRootInterface<35> {};
class TQ_EXPORT TQHostInterface5 : public TQRootInterface<7> {};
// Inherits operations 1 to 7 and adds 8 to 50.
class TQ_EXPORT TQHostInterface6 : public TQDerivedInterface<TQHostInterface5, 50> {};
class TQ_EXPORT TQHostInterface7 : public TQDerivedInterface<TQHostInterface5, 11> {};
class TQ_EXPORT TQHostInterface8 : public TQRootInterface<5> {};
class TQ_EXPORT TQHostInterface9 : public TQRootInterface<67> {};
class TQ_EXPORT TQHostInterface10 : public TQDerivedInterface<TQHostInterface5, 51> {};
class TQ_EXPORT TQHostInterface11 : public TQRootInterface<8> {};
class TQ_EXPORT TQHostInterface12 : public TQRootInterface<4> {};
class TQ_EXPORT TQHostInterface13 : public TQRootInterface<3> {};
class TQ_EXPORT TQHostInterface14 : public TQDerivedInterface<TQHostInterface13, 25> {};
class TQ_EXPORT TQHostInterface15 : public TQRootInterface<131> {};
class TQ_EXPORT TQHostInterface16 : public TQRootInterface<17> {};
// The third level of a chain: 3 operations from the first, 22 more up to 25 from the second, and
// 110 more here.
class TQ_EXPORT TQHostInterface17 : public TQDerivedInterface<TQHostInterface14, 135> {};
class TQ_EXPORT TQHostInterface18 : public TQRootInterface<5> {};
class TQ_EXPORT TQHostInterface19 : public TQDerivedInterface<TQHostInterface14, 38> {};
class TQ_EXPORT TQHostInterface20 : public TQDerivedInterface<TQHostInterface14, 33> {};
class TQ_EXPORT TQHostInterface21 : public TQRootInterface<24> {};
class TQ_EXPORT TQHostInterface22 : public TQRootInterface<14> {};
class TQ_EXPORT TQHostInterface23 : public TQRootInterface<22> {};
class TQ_EXPORT TQHostInterface24 : public TQDerivedInterface<TQHostInterface13, 18> {};
class TQ_EXPORT TQHostInterface25 : public TQRootInterface<10> {};
class TQ_EXPORT TQHostInterface26 : public TQRootInterface<7> {};
class TQ_EXPORT TQHostInterface27 : public TQRootInterface<15> {};
class TQ_EXPORT TQHostInterface28 : public TQRootInterface<24> {};
class TQ_EXPORT TQHostInterface29 : public TQRootInterface<4> {};
class TQ_EXPORT TQHostInterface30 : public TQRootInterface<3> {};
// The constructor declared here takes away the implicit default one, so a derived class has to
// pass two values.
class TQ_EXPORT TQHostInterface31 : public TQRootInterface<3> {
 public:
  // Uses neither.
  TQHostInterface31(intptr_t, intptr_t) {}
};
class TQ_EXPORT TQHostInterface32 : public TQRootInterface<8> {};
