/*
 * Routes the seven typed getters and seven typed setters of a column to one Get and one Set
 * template in the class that derives from it, named as Self. TypedGetters covers reading alone,
 * and TypedAccess adds writing on top of it. A call arrives through a virtual method, and the type
 * of its value argument picks the instance of the template.
 */
#pragma once

#include "columns/column_base.h"

namespace tq {

// These two turn a column's typed operations into calls of one template each, which the class Self provides:
//
//   template <class T> TQSuccess Get(int32_t row, T& value) const;
//   template <class T> TQSuccess Set(int32_t row, const T& value);

template <class Self, class Base>
class TQ_EXPORT TypedGetters : public Base {
 public:
  using Base::Base;

  TQSuccess GetLong(int32_t row, int32_t& value) const final { return Forward(row, value); }
  TQSuccess GetULong(int32_t row, uint32_t& value) const final { return Forward(row, value); }
  TQSuccess GetDouble(int32_t row, double& value) const final { return Forward(row, value); }
  TQSuccess GetText(int32_t row, TQString& value) const final { return Forward(row, value); }
  TQSuccess GetDate(int32_t row, TQBasicVornDate& value) const final { return Forward(row, value); }
  TQSuccess GetTime(int32_t row, TQBasicVornTime& value) const final { return Forward(row, value); }
  TQSuccess GetDateTime(int32_t row, TQBasicVornDateTime& value) const final { return Forward(row, value); }

 private:
  // The cast holds only if Self is the class that derives from this one. As the getters are
  // virtual, Self's Get has to compile for all seven types, also those it cannot convert.
  TQSuccess Forward(int32_t row, auto& value) const { return static_cast<const Self*>(this)->Get(row, value); }
};

template <class Self, class Base>
class TQ_EXPORT TypedAccess : public TypedGetters<Self, Base> {
 public:
  using TypedGetters<Self, Base>::TypedGetters;

  TQSuccess SetLong(int32_t row, int32_t value) final { return Forward(row, value); }
  TQSuccess SetULong(int32_t row, uint32_t value) final { return Forward(row, value); }
  TQSuccess SetDouble(int32_t row, double value) final { return Forward(row, value); }
  TQSuccess SetText(int32_t row, const TQString& value) final { return Forward(row, value); }
  TQSuccess SetDate(int32_t row, TQBasicVornDate value) final { return Forward(row, value); }
  TQSuccess SetTime(int32_t row, TQBasicVornTime value) final { return Forward(row, value); }
  TQSuccess SetDateTime(int32_t row, TQBasicVornDateTime value) final { return Forward(row, value); }

 private:
  // Hides the Forward of TypedGetters, whose getters go on using their own.
  TQSuccess Forward(int32_t row, const auto& value) { return static_cast<Self*>(this)->Set(row, value); }
};

}  // namespace tq
