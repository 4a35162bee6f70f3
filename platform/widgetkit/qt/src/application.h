#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

namespace tq::widgets::qt {

// Sees to it that Qt is running: in the host's own application object when it has one, else in one that is owned here.
class Application {
 public:
  explicit Application(const std::string& name);

  // Empty when windows can be shown.
  const std::string& GetError() const { return error_; }

 private:
  void Start(const std::string& name);

  // Qt refers to these for as long as it runs.
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;

  std::unique_ptr<QApplication> owned_;
  std::string error_;
};

}  // namespace tq::widgets::qt
