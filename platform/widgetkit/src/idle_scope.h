#pragma once

namespace tq::widgets {

// Sets aside the busy scopes that are open, for as long as the user is being waited for.
class IdleScope {
 public:
  IdleScope();
  IdleScope(const IdleScope&) = delete;
  IdleScope& operator=(const IdleScope&) = delete;
  ~IdleScope();

 private:
  int set_aside_;
};

}  // namespace tq::widgets
