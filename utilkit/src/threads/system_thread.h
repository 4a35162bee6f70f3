#pragma once

#include <memory>
#include <thread>

#include "utilkit/thread.h"

namespace tq {

// A thread of the operating system, held back from its routine until Run.
class SystemThread final : public TQThreadImpl {
 public:
  explicit SystemThread(TQThread* owner);
  ~SystemThread() override;

  TQSuccess Create(TQThreadRoutine routine, intptr_t parameter) override;
  TQSuccess Run() override;
  TQSuccess Kill() override;
  void SetPriority(ThreadPriority priority) override;

 private:
  // Shared with the thread, because a routine may delete the object that runs it.
  class Control;

  std::shared_ptr<Control> control_;
  std::thread thread_;
  bool started_ = false;
  bool killed_ = false;
};

}  // namespace tq
