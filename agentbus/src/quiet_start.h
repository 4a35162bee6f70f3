#pragma once

namespace tq::bus {

// While one lives, the lines that this thread registers and the agents that it starts show no box when their library
// or their texts are missing: the caller reports the reason, in one line. The bus starts a plug-in's agents so.
class QuietStart {
 public:
  QuietStart();
  QuietStart(const QuietStart&) = delete;
  QuietStart& operator=(const QuietStart&) = delete;
  ~QuietStart();

  static bool IsOn();

 private:
  bool was_on_;
};

}  // namespace tq::bus
