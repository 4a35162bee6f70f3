/*
 * Checks how an error code and an agent number lead to a text. The fixture writes a text file into
 * the sandbox, makes that folder the current language's directory and starts the bus with two
 * plug-in lines. Failed messages and hand-made errors are then asked for their text, and the
 * breaks in the chain tried here all yield one fixed sentence.
 */
#include "agentbus/bus_error.h"
#include "agentbus/param_message.h"
#include "bus_fixture.h"
#include "corekit/file_manager.h"
#include "corekit/language.h"
#include "corekit/message_catalogue.h"
#include "corekit/resource_file.h"
#include "support/fake_agent.h"
#include "support/sandbox.h"

namespace tq::test {
namespace {

constexpr const char* kNoText = "Cannot access to error messages.";

class Agent : public BusFixture {
 protected:
  Agent() {
    // 4097 is 4096 + 1: text 1 is read from there once the client's language is 1, and from entry
    // 1 without a client.
    WriteFile(SandboxPath("countuk.strings"), "1 = Unknown request\n4097 = Demande inconnue");
    TQGetCurrLang()->SetSuffix("uk");
    // File, suffix and directory must be in place before the start, since the counter's Init fails
    // without its texts.
    TQGetCurrLang()->SetDirectory(TQGetFileManager()->CreateDirectoryFromPath(TQString(SandboxPath()), false));
    EXPECT_TRUE(Start({"counteragent", "plainagents"}).IsSuccess());
  }

  TQString GetText(const char* identifier, int32_t code) {
    TQFirst owner;
    TQRecordError<TQBusError>(&owner, code, TQBus_GetAgentId(identifier));
    // Casting to a reference makes an error object of another type throw, which fails the test.
    return dynamic_cast<TQBusError&>(*owner.GetErrorObject()).GetMessage(client_);
  }
};

TEST_F(Agent, AnswersInTheMessageAndExplainsAFailureInTheClientsLanguage) {
  TQBusParamMessage request(client_, "COUNTER");
  ASSERT_TRUE(TQBus_SendMessage(request.SetCreate()).IsSuccess());
  EXPECT_EQ(request.GetParameter(0), 1u);

  ASSERT_FALSE(TQBus_SendMessage(request.SetCommand(BusCommand::Save)).IsSuccess());
  const auto& error = dynamic_cast<TQBusError&>(*request.GetErrorObject());
  // Set after the failure was recorded, so the text is looked up when it is asked for.
  client_->SetLanguageId(1);
  EXPECT_EQ(error.GetMessage(client_), "Demande inconnue");
  EXPECT_EQ(error.GetMessage(nullptr), "Unknown request");
  EXPECT_EQ(request.GetErrorObject()->GetText(1), "Demande inconnue");
}

TEST_F(Agent, AnErrorHasAStandardTextWhereverTheChainBreaks) {
  EXPECT_EQ(GetText("COUNTER", 2), kNoText) << "no such text";
  EXPECT_EQ(GetText("B", 1), kNoText) << "no such agent";
  // A replies to a message with itself, which is an agent and not a context.
  EXPECT_EQ(GetText("A", 1), kNoText) << "the reply is no context";
  // Comes last, because the case of code 2 needs the counter's context.
  Send("COUNTER", BusCommand::ReleaseAgent);
  EXPECT_EQ(GetText("COUNTER", 1), kNoText) << "the context has gone";
}

TEST_F(Agent, ItsContextOpensOnlyShortNamesAndHasNoTextsWithoutAFile) {
  TQAgentContext context;
  EXPECT_EQ(context.GetMessageTable(client_), nullptr);
  EXPECT_FALSE(context.CreateDefaultResource().IsSuccess());
  EXPECT_FALSE(context.CreateResource("countuk").IsSuccess());
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(context.CreateResource("absent").IsSuccess());
  EXPECT_TRUE(context.CreateCatalogue().IsSuccess());
  EXPECT_EQ(context.GetMessageTable(client_), nullptr);
}

TEST_F(Agent, ItsOwnCatalogueOutlivesItsContexts) {
  // Declared before the agent and so destroyed after it, as the agent's catalogue is made from
  // this file's module.
  const std::unique_ptr<TQResourceFile> file(TQ_OpenResourceFile("countuk"));
  FakeAgent agent("B");
  EXPECT_FALSE(agent.InitCatalogue(nullptr, nullptr).IsSuccess());
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(agent.InitCatalogue(file->GetModule(), nullptr).IsSuccess());
    agent.Release();
    EXPECT_EQ(agent.GetContext(), nullptr);
    agent.Init();
    EXPECT_EQ(agent.GetContext()->GetMessageTable(client_)->GetText(1, MessageSource::Second), "Unknown request");
  }
}

}  // namespace
}  // namespace tq::test
