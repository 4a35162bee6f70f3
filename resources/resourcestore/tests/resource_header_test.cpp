#include "resourcestore/resource_header.h"

#include <gmock/gmock.h>

#include "agentbus/agent_ids.h"
#include "corekit/scramble.h"
#include "support/containers.h"
#include "support/fake_user_context.h"
#include "support/sandbox.h"
#include "support/started_application.h"
#include "support/streams.h"

namespace tq::test {
namespace {

// From the path up to the item.
const std::string kBody = Bytes(
    "0300 'Doc' 0100 'a' 05000000 06000000 0000 0000 0100 'b' 0600 'RESMGR' "
    "0200 0300 'LDB' 0300 'LOV' 0100 0000");
const std::string kTail = Bytes("0100 0100 'c' 0100 'd' 07000000");

std::string Stored(const std::string& minor_version = "03", const std::string& magic = "Velmora") {
  return Bytes("0700 '" + magic + "' 0100 " + minor_version + "00") + kBody + kTail;
}

class ResourceHeader : public testing::Test {
 protected:
  bool Read(std::string_view bytes) {
    MemoryReader in(bytes);
    return header_.Read(in.medium, *memory_).IsSuccess();
  }

  // "refused" only when nothing was written.
  std::string Write(TQResourceHeader& header, const TQContainerNodePtr& node = nullptr) {
    MemoryWriter out;
    const bool written = header.Write(out.medium, node ? *node : *memory_).IsSuccess();
    return written ? out.GetBytes() : "refused" + out.GetBytes();
  }

  StartedApplication application_;
  TQContainerNodePtr memory_ = ContainerOpenInMemory();
  TQResourceHeader header_;
};

TEST_F(ResourceHeader, KeepsItsStoredForm) {
  header_.SetPath("Doc");
  header_.SetTextA("a");
  header_.SetDate(TQVornDate(5U));
  header_.SetNumberA(6);
  header_.SetTextB("b");
  header_.SetOwnerAgentId(TQBus_GetAgentId("RESMGR"));
  header_.SetAgentName(1, "DAC");
  header_.SetAgentId(1, TQBus_GetAgentId("LOV"));
  header_.SetAgentName(0, "LDB");
  header_.SetFlag1();
  header_.SetClientMode(true);
  header_.SetTextC("c");
  header_.SetTextD("d");
  header_.SetNumberB(7);
  header_.SetLocal();
  header_.SetFlag3();
  EXPECT_EQ(Write(header_), Stored());

  header_.SetAgentName(2, "DAC");
  ASSERT_TRUE(Read(Stored()));
  EXPECT_EQ(header_.GetOwnerAgentId(), TQBus_GetAgentId("RESMGR"));
  EXPECT_EQ(header_.GetAgentId(1), TQBus_GetAgentId("LOV"));
  EXPECT_FALSE(header_.IsLocal() || header_.GetFlag3());
  TQResourceHeader copy(&header_);
  EXPECT_EQ(Write(copy), Stored());
}

TEST_F(ResourceHeader, ReadsOnlyTheFieldsOfItsMinorVersion) {
  for (const auto& [version, client_mode, text_c] :
       {std::tuple("00", false, ""), {"02", true, ""}, {"04", true, "c"}}) {
    ASSERT_TRUE(Read(Stored(version, "vELMORA")));
    EXPECT_EQ(header_.GetClientMode(), client_mode);
    EXPECT_EQ(header_.GetTextC().View(), text_c);
  }
}

TEST_F(ResourceHeader, IsInvalidAndEmptyAfterBadData) {
  std::vector<std::string> bad = {Stored("03", "Velmorb"), Stored()};
  bad.back().replace(bad.back().find("LOV"), 3, "XYZ");
  for (size_t length = 0; length < Stored().size(); ++length) bad.push_back(Stored().substr(0, length));
  for (const std::string& bytes : bad) {
    EXPECT_FALSE(Read(bytes)) << bytes.size();
    EXPECT_TRUE(header_.GetPath().IsEmpty() && header_.GetTextA().IsEmpty() && header_.GetAgentId(0) == 0);
    EXPECT_EQ(Write(header_), "refused");
  }
  EXPECT_TRUE(Read(Stored()) && header_.IsValid());
}

TEST_F(ResourceHeader, RefusesToWriteWhatCouldNotBeReadBack) {
  header_.SetAgentName(1, "LDB");
  EXPECT_EQ(Write(header_), "refused");
  header_.SetAgentId(0, 12345);
  EXPECT_EQ(Write(header_), "refused");
  header_.SetAgentName(0, "LOV");
  header_.SetUserText1(TQString('x', 40000));
  EXPECT_THAT(Write(header_), testing::StartsWith("refused"));
}

TEST_F(ResourceHeader, ScramblesCredentialsAndStillReadsPlainOnes) {
  header_.SetUserText1("x");
  header_.SetUserText2("open sesame");
  const std::string bytes = Write(header_);
  TQString scrambled;
  TQEncryptToText("open sesame", scrambled, 16);
  EXPECT_THAT(bytes, testing::HasSubstr(std::string("\1") + std::string(scrambled.View())));
  ASSERT_TRUE(Read(bytes));
  EXPECT_EQ((header_.GetUserText1() + header_.GetUserText2()).View(), "xopen sesame");

  std::string old = Stored();
  old.replace(old.find(Bytes("06000000 0000")), 6, Bytes("06000000 0300 'ann'"));
  ASSERT_TRUE(Read(old));
  EXPECT_EQ(header_.GetUserText1().View(), "ann");
}

TEST_F(ResourceHeader, SharesAPathThatEndsInItsFileButStoresOnlyItsName) {
  const TQContainerNodePtr node = OpenContainer(SandboxPath("a.doc"), ContainerMode::Create)->NodeCreateChild("in");
  TQResourceHeader copy(&header_);
  copy.SetPath("Doc");
  const std::string foreseen = header_.GetKeyIn(*node);
  EXPECT_THAT(Write(copy, node), testing::HasSubstr(Bytes("0300 'Doc'")));
  EXPECT_THAT(std::string(header_.GetPath().View()), testing::MatchesRegex("DOC/.*/A.DOC"));
  EXPECT_EQ(header_.GetKey(), "DOC" + SandboxPath("a.doc"));
  EXPECT_EQ(header_.GetKey(), foreseen);
  EXPECT_THAT(Write(copy, node), testing::HasSubstr(Bytes("0300 'DOC'")));

  MemoryReader in(Stored());
  EXPECT_EQ(TQResourceHeader(in.medium, *node, nullptr).GetKey(), foreseen);
  ASSERT_TRUE(Read(Stored()));
  EXPECT_EQ(header_.GetPath().View(), "Doc" + std::to_string(memory_->NodeGetNumber()));
}

TEST_F(ResourceHeader, StartsInClientModeForAnOfflineSession) {
  FakeUserContext user;
  TQBusClient client;
  client.SetWord2(&user);
  for (const SessionKind kind : {SessionKind::Online, SessionKind::Offline}) {
    user.kind = kind;
    EXPECT_EQ(TQResourceHeader(std::make_unique<TQBusClient>(&client)).GetClientMode(), kind == SessionKind::Offline);
  }
}

}  // namespace
}  // namespace tq::test
