/*
 * Puts up the diagnostic icon, whose click shows a report of the pool's contents.
 */
#include "notify_window.h"

#include <mutex>

#include "pool.h"
#include "widgetkit/message.h"

namespace {

void ShowReport(tq::Pool& pool) {
  std::unique_lock lock(pool);
  const std::string report = pool.Describe();
  // The report is a copy, so the pool is released before the message opens and other threads need
  // not wait for it to be closed.
  lock.unlock();
  tq::widgets::ShowMessage({.title = "SQLHUB", .text = report});
}

}  // namespace

TQSqlNotifyWindow::TQSqlNotifyWindow(tq::Pool& pool)
    : icon_({"sqlhub/database.png"}, "SQLHUB Manager", [&pool] { ShowReport(pool); }) {}
