#pragma once

#include <cstdint>
#include <list>

#include "corekit/first.h"
#include "widgetkit/feedback.h"

// Lets a host's code say that it is at work, without knowing how that is shown.
class TQ_EXPORT C3PaneHostInterface : public TQFirst {
 public:
  // The pairs nest. An end without a beginning does nothing.
  virtual void BeginWork() = 0;
  virtual void EndWork() = 0;

  // The host's own.
  int32_t GetValue() const { return value_; }
  void SetValue(int32_t value) { value_ = value; }

 private:
  int32_t value_ = 0;
};

// Shows it with the busy pointer.
class TQ_EXPORT C3PaneHostInterfaceImpl : public C3PaneHostInterface {
 public:
  void BeginWork() override;
  void EndWork() override;

 private:
  std::list<tq::widgets::BusyScope> scopes_;
};
