#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "corekit/success.h"
#include "linkdialogs/connection_fields.h"
#include "widgetkit/controls.h"
#include "widgetkit/dialog.h"
#include "widgetkit/item_view.h"
#include "widgetkit/rights.h"

class TQBusClient;
class TQConnectEntry;
class TQConnectionList;
class TQListLPTQFirst;
class TQRepositoryLink;
class TQSqlManagerRequest;

// Lists the stored connections, and lets the user create, edit, delete, test and choose them.
class TQ_EXPORT TQConnectionListDialog : public tq::widgets::Dialog {
 public:
  static constexpr auto kComponentMissing = tq::widgets::DialogResult{0xFFFF};

  // All are borrowed, and the pointers may be null. OK fills the selection.
  //
  // The entries are those of a TQConnectionList, and are changed at once: saving them or not is up to the caller.
  // Without any, the dialog opens the stores for the client, through the link if there is one, and saves on OK.
  TQConnectionListDialog(tq::widgets::Window* parent, const TQBusClient& client, TQConnectionSelection* selection,
                         TQRepositoryLink* link, TQListLPTQFirst* entries);
  ~TQConnectionListDialog() override;

  // Failed also when OK could not save, which the user has then been told.
  tq::widgets::DialogResult DoModal();

  // Runs the driver's set-up dialog on one of the entries, whether or not this dialog is shown. The third state when
  // the user cancels. Fails, with a message, for an entry that is read-only or whose driver cannot be loaded.
  TQSuccess EditEntry(TQConnectEntry& entry);

  // Whether the name is not blank, and no entry of that kind has it but the one that is being edited. Spaces at either
  // end do not count.
  bool CheckName(const TQString& name, ConnectionKind kind) const;

 private:
  enum : tq::widgets::ControlId {
    kNewButton = 16801,
    kListLabel,
    kDeleteButton,
    kEditButton,
    kTestButton,
    kList,
    kPicture,
    kIntroduction,
  };

  bool OnOpen() override;
  bool OnEvent(const tq::widgets::Event& event) override;
  void OnClick(tq::widgets::ControlId button);
  void OnListEvent(const tq::widgets::Event& event);

  void FillList();
  // Known from the opening on, or from the first edit without it.
  uint16_t GetAllowedKinds();
  // Also when the dialog itself has changed the selection.
  void OnSelectionChanged();
  TQConnectEntry& GetEntry(tq::widgets::Item row) const;
  TQConnectEntry* GetSelectedEntry() const;

  void Accept();
  void CreateConnection();
  void EditSelected();
  void DeleteSelected();
  void TestSelected();

  const TQBusClient& client_;
  TQConnectionSelection* selection_;
  std::unique_ptr<TQConnectionList> own_stores_;
  TQListLPTQFirst& entries_;
  std::unique_ptr<TQSqlManagerRequest> sql_;
  const TQConnectEntry* edited_ = nullptr;
  std::optional<uint16_t> allowed_kinds_;

  tq::widgets::RowModel rows_;
  tq::widgets::Picture picture_{*this, kPicture};
  tq::widgets::Label introduction_{*this, kIntroduction};
  tq::widgets::Label list_label_{*this, kListLabel};
  tq::widgets::TableView list_{*this, kList};
  tq::widgets::Button new_{*this, kNewButton};
  tq::widgets::Button edit_{*this, kEditButton};
  tq::widgets::Button delete_{*this, kDeleteButton};
  tq::widgets::Button test_{*this, kTestButton};
  tq::widgets::Button ok_{*this, tq::widgets::kOkButton};
  tq::widgets::Button cancel_{*this, tq::widgets::kCancelButton};
  tq::widgets::Button help_{*this, tq::widgets::kHelpButton};
};
