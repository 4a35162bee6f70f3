#include "resourcestore/resource_item.h"

#include <gmock/gmock.h>

#include "corekit/file_manager.h"
#include "resourcestore/resource_header.h"
#include "support/connections.h"
#include "support/containers.h"
#include "support/fake_user_context.h"
#include "support/started_application.h"
#include "support/streams.h"

namespace tq::test {
namespace {

using enum ResourceItemKind;

class ResourceItem : public testing::Test {
 protected:
  ResourceItem() { client_.SetWord2(&user_); }

  // The connection that the bytes give, all of which must be used.
  std::string Read(ResourceItemKind kind, const std::string& notation) {
    MemoryReader in(Bytes(notation + " '!'"));
    const auto item = TQResourceItem::Create(kind, &client_);
    const bool resolved = item->Read(in.medium).IsSuccess();
    EXPECT_EQ(in.medium.ReadValue<char>(), '!');
    EXPECT_EQ(item->GetErrorCode(), resolved ? TQFirst::kNoError : TQResourceItem::kUnresolved);
    return resolved ? Describe(item->GetConnection()) : "unresolved";
  }

  // What becomes of the connection in a header that is written, read and copied.
  std::string Reload(ResourceItemKind kind, const TQBusClient* client) {
    const TQContainerNodePtr node = ContainerOpenInMemory();
    TQResourceHeader header;
    header.SetConnection({9, "L", "R", "N", "C", "P", 2}, kind);
    header.SetTextD("after the item");
    MemoryWriter out;
    header.Write(out.medium, *node);
    MemoryReader in(out.GetBytes());
    const TQResourceHeader copy(std::make_unique<TQResourceHeader>(in.medium, *node, client).get());
    EXPECT_EQ(copy.GetTextD().View(), "after the item");
    if (!copy.GetItem()) return "none";
    EXPECT_EQ(copy.GetItem()->GetKind(), kind);
    copy.GetItem()->Refresh();
    return Describe(copy.GetItem()->GetConnection());
  }

  static void Share(const std::string& record) {
    const std::unique_ptr<TQFileDescriptor> file(
        TQGetFileManager()->CreateFileDescriptor(TQInternalFileType::SharedConnections));
    const TQContainerNodePtr top =
        ContainerOpenFile(*file, TQGetFileManager()->Exists(*file) ? ContainerMode::ReadWrite : ContainerMode::Create);
    WriteStream(*top->NodeOpenOrCreateChild("Shared Connections")->NodeOpenOrCreateChild("Shared"), "L", Bytes(record));
  }

  const std::string names_ = "09000000 0100 'L' ";
  const std::string details_ = "0100 'R' 0100 'N' 0100 'C' 0100 'P' 02000000";
  const std::string own_ = "9|L|R|N|C|P|2";
  StartedApplication application_;
  FakeUserContext user_;
  TQBusClient client_;
};

TEST_F(ResourceItem, EmbeddedIsReadInAllThreeForms) {
  EXPECT_EQ(Reload(Embedded, nullptr), own_);
  EXPECT_EQ(Read(Embedded, "01000000" + names_ + "0100 'R' 0100 'N' 00000000 00000000 02000000"), "9|L|R|N|||2");
  EXPECT_EQ(Read(Embedded, "00000000" + names_ + details_), own_);
  EXPECT_EQ(Read(Embedded, names_ + details_), own_);
  EXPECT_EQ(Reload(ResourceItemKind{3}, nullptr), "none");
}

TEST_F(ResourceItem, OverridableYieldsToASoundRecordOfTheSharedStore) {
  EXPECT_EQ(Reload(Overridable, nullptr), own_);
  EXPECT_EQ(Read(Overridable, names_), "unresolved");

  Share("05000000 0100 'L' 0100 'r' 0100 'n' 0100 'c' 0100 'p' 03000000");
  EXPECT_EQ(Read(Overridable, "00000000" + names_ + details_), "5|L|r|n|c|p|3");
  EXPECT_EQ(Read(Overridable, names_), "5|L|r|n|c|p|3");
  EXPECT_EQ(Reload(Embedded, nullptr), own_);

  Share("05000000 0100 'L' 0100 'r'");
  EXPECT_EQ(Reload(Overridable, nullptr), own_);
}

TEST_F(ResourceItem, ReferenceIsCompletedByTheServiceObjectOrDropped) {
  const TQBusClient without_services;
  for (const TQBusClient* client :
       {static_cast<const TQBusClient*>(nullptr), &without_services, &std::as_const(client_)}) {
    EXPECT_EQ(Reload(Reference, client), "none");
  }

  user_.find_connection = [](uint32_t id, TQRdbmsConnect& connection) {
    connection = {id, "L", "repository", "", "", "", 0};
    return TQSuccess::Ok();
  };
  EXPECT_EQ(Reload(Reference, &client_), "9|L|repository||||0");
  EXPECT_EQ(Read(Reference, "00000000" + names_), "9|L|repository||||0");
  EXPECT_EQ(Read(Reference, "01000000 0100 'L'"), "1|L|repository||||0");
}

}  // namespace
}  // namespace tq::test
