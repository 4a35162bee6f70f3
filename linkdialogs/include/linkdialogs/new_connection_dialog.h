#pragma once

#include <cstdint>
#include <string>

#include "linkdialogs/connect_entry.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/item_view.h"

class TQConnectionListDialog;
class TQSqlManagerClient;

// Lets the user choose a driver, and then define a connection in that driver's own set-up dialog. It stores nothing.
class TQ_EXPORT TQNewConnectionDialog : public tq::widgets::Dialog {
 public:
  // All are borrowed, and may be null. The owner stands in for a missing parent, and checks names if the options do
  // not; `allowed_kinds` counts if the options allow none.
  TQNewConnectionDialog(tq::widgets::Window* parent, TQConnectionListDialog* owner, TQSqlManagerClient* manager,
                        uint16_t allowed_kinds, const TQConnectionOptions* options);

  tq::widgets::DialogResult DoModal() { return RunModal(); }

  // After OK: makes the entry the new connection, but for its record id, flags and owner. Always succeeds.
  TQSuccess GetResult(TQConnectEntry& entry) const;

 private:
  enum : tq::widgets::ControlId { kDriverList = 1000, kRdbmsField, kPicture, kDriverLabel, kRdbmsLabel, kIntroduction };

  struct Driver {
    TQString layer;
    TQString rdbms;
  };

  bool OnOpen() override;
  bool OnEvent(const tq::widgets::Event& event) override;

  std::string GetSelectedName() const;
  Driver GetSelectedDriver() const;
  void Accept();
  TQSuccess Validate(const TQString& layer);

  TQSqlManagerClient* manager_;
  TQConnectionOptions options_;
  TQConnectEntry entry_;

  tq::widgets::RowModel rows_;
  tq::widgets::Picture picture_{*this, kPicture};
  tq::widgets::Label introduction_{*this, kIntroduction};
  tq::widgets::Label driver_label_{*this, kDriverLabel};
  tq::widgets::ListView drivers_{*this, kDriverList};
  tq::widgets::Label rdbms_label_{*this, kRdbmsLabel};
  tq::widgets::TextField rdbms_{*this, kRdbmsField};
  tq::widgets::Button ok_{*this, tq::widgets::kOkButton};
  tq::widgets::Button cancel_{*this, tq::widgets::kCancelButton};
  tq::widgets::Button help_{*this, tq::widgets::kHelpButton};
};
