#pragma once

#include <string>

#include "os/export.h"

// The boxes of the libraries that lie below any window system.
namespace tq::os {

struct MessageBox {
  enum class Buttons { Ok, YesNo };
  enum class Icon { None, Error };

  // In code page 1252.
  std::string title;
  std::string text;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
};

// Returns when the box has been answered: true for OK and for Yes.
TQ_EXPORT bool ShowMessageBox(const MessageBox& box);

// Whoever puts boxes before the user. The default writes them to stderr and answers No.
class TQ_EXPORT MessageBoxPresenter {
 public:
  virtual ~MessageBoxPresenter() = default;
  virtual bool Show(const MessageBox& box) = 0;
};

// Replaces the presenter and returns the one that it replaces; null stands for the default. The caller keeps ownership.
TQ_EXPORT MessageBoxPresenter* SetMessageBoxPresenter(MessageBoxPresenter* presenter);

}  // namespace tq::os
