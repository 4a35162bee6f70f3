#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "agentbus/universe.h"
#include "providermsgs/provider_message.h"
#include "repodefs/universe_descriptor.h"
#include "support/fake_agent.h"
#include "support/fake_universe_manager.h"
#include "support/fake_user_context.h"
#include "support/opened_variables.h"
#include "support/sample_database.h"
#include "support/scripted_user.h"
#include "support/started_application.h"
#include "valuelist/lov.h"

namespace tq::test {

inline constexpr uint32_t kObjectId = 42;

enum ListControl : widgets::ControlId {
  kTable = 105,
  kTree = 106,
  kPickedOnly = 1004,
  kTableChoice = 1012,
  kTreeChoice = 1013,
  kRefresh = 1019,
};

// Knows the universe "shop" in the folder ".", once it is loaded.
class OneUniverse : public FakeUniverseManager {
 public:
  OneUniverse();

  int32_t Load(TQBusClient*) override { return is_loaded = true; }
  bool HasUniverses() const override { return is_loaded; }
  TQUniverseDescriptor* FindDescriptor(TQUniverseIdentifier& identifier) override;
  UniverseStatus GetStatus(TQUniverseIdentifier&) override { return status; }
  TQUniverseDocument* OpenUniverse(TQUniverseIdentifier&, TQBusClient*) override { return document; }

  bool is_loaded = false;
  TQUniverseDescriptor descriptor;
  UniverseStatus status = UniverseStatus::Local;
  TQUniverseDocument* document = nullptr;
};

// A list of the class "Cities", with the real agents behind it.
class ListTest : public testing::Test {
 protected:
  struct Options {
    const char* class_name = "Cities";
    bool refreshes = false;
    bool has_list = true;
    intptr_t transient_word = 0;
    int32_t qualification = 0;
  };

  ListTest();

  TQSuccess SetUpList(TQLov& list, const Options& options);
  // Closes the list, and forgets what it has read.
  TQLov& NewList(const Options& options);
  TQLov& NewList() { return NewList(Options()); }

  static Lines ToLines(const TQArrayTQString& texts);
  // Those of a list that is opened afresh.
  Lines ReadValues();
  // What the user has picked; "failed" when Display does.
  Lines Display(LovSelection selection = LovSelection::Multiple);
  std::string GetPath() const;
  std::string GetError() const;

  StartedApplication application_{"agentresource", "#agentcube#cubestore#", "agentsql", "#agentbus#agentvalues#LOV##",
                                  "#agentbus#sqlprovider#DP##"};
  OpenedVariables variables_;
  OneUniverse universes_;
  FakeUserContext context_;
  TQBusClient client_{application_.GetClient()};
  std::unique_ptr<TQLov> list_;
};

// Delivers the rows that it is given, notes what it is asked, and fails where it is told to.
class ScriptedProvider : public TQDataProvider {
 public:
  static constexpr uint16_t kErrorCode = 77;

  TQSuccess Define(TQLDB&, const TQProviderLink& link) override { return Note("define", Describe(link)); }
  TQSuccess Complete(TQLDB& store) override { return Fill(store, Note("complete")); }
  TQSuccess Redefine(TQLDB&, bool edited, const TQProviderLink& link) override {
    return Note(edited ? "edited" : "renew", Describe(link));
  }
  TQSuccess Run(TQLDB& store) override;
  TQVariableServer* GetVariableServer() override { return &variables; }
  TQString GetQueryText() const override { return "@variable('Country')"; }
  TQString GetResultFrameName() const override { return "rows"; }
  void GetResultColumnNames(TQArrayTQString& names) const override;
  TQSuccess OpenEditor(widgets::Window*) override { return Note("editor"); }
  TQSuccess TakeOverEdit() override { return Note("take over"); }

  std::vector<const char*> columns{"City", "Country"};
  TestRows rows{{"Paris", "France"}, {"Lyon", "France"}, {"Rome", "Italy"}};
  TQVariableServer variables;
  std::string failing_step;
  Lines log;

 private:
  static std::string Describe(const TQProviderLink& link);
  TQSuccess Note(const std::string& step, const std::string& details = {});
  TQSuccess Fill(TQLDB& store, TQSuccess result);
  TQSuccess Serve(TQBusMessage& message);

  FakeAgent agent_{kTQProviderAgent, [this](TQBusMessage& message) { return Serve(message); }};
};

class ScriptedListTest : public ListTest {
 protected:
  ScriptedProvider provider_;
};

}  // namespace tq::test
