/*
 * Puts a running resource manager between two clients and a fake owner of documents, for tests to
 * use. A User sends a request over the bus, the manager passes on what concerns the owner, and
 * ServeNotes makes or removes the Note in notes_. The note comes back in the message, where
 * GetNote finds it. Since a User has one message, the resource of one request is at hand for the
 * next, and a test must create or open before it writes.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>

#include "agentbus/bus.h"
#include "corekit/error.h"
#include "corekit/language.h"
#include "resourcestore/resource.h"
#include "resrequest/resource_manager.h"
#include "resrequest/resource_message.h"
#include "support/containers.h"
#include "support/fake_agent.h"
#include "support/sandbox.h"
#include "support/started_application.h"

namespace tq::test {

// A document of one text, which is changed in a copy.
class Note : public TQResource {
 public:
  using TQResource::TQResource;

  // The copy also takes over the pointer to the previous draft, so that is reset; otherwise each
  // draft would keep the one before it alive. The returned pointer is good until the next call or
  // the end of this note.
  TQResource* BeginUpdate() override {
    draft_ = std::make_shared<Note>(*this);
    draft_->draft_.reset();
    return draft_.get();
  }
  TQSuccess EndUpdate() override { return TQSuccess::Ok(); }
  TQSuccess SaveToContainer(TQContainerNode& node) override {
    // The text is written before it is judged, so saving "unsavable" fails with the node already
    // changed.
    return TQSuccess::If(WriteStream(node, "Text", text) && text != "unsavable");
  }
  TQSuccess UpdateFrom(const TQResource* saved) override {
    text = dynamic_cast<const Note&>(*saved).text;
    return TQSuccess::Ok();
  }

  std::string text;

 private:
  std::shared_ptr<Note> draft_;
};

// The outcome of a request, to compare with kDone, kFailed or a ResourceError.
inline constexpr ResourceError kDone{0};
inline constexpr ResourceError kFailed{TQFirst::kNoError};

inline ResourceError Send(TQBusMessage& message) {
  if (TQBus_SendMessage(message).IsSuccess()) return kDone;
  const ResourceError error{message.GetErrorCode()};
  if (const TQError* record = message.GetErrorObject()) {
    EXPECT_FALSE(record->GetText(TQGetCurrLangId()).IsEmpty()) << "no text for error " << record->GetCode();
  }
  // A User sends this message again, and the next request must not report this error.
  message.ResetError();
  return error;
}

// A client, and the message that it uses for all of its requests.
struct User : TQBusClient {
  void OnEvent(TQFirst* subject, int32_t code) override { events.emplace_back(subject, code); }

  ResourceError Create() { return Send(request.SetCreate(nullptr)); }
  ResourceError Open(TQContainerNodePtr node) { return Send(request.SetOpen(std::move(node))); }
  ResourceError Lock(TQResource* resource = nullptr) { return Send(request.SetLock(resource)); }
  ResourceError Unlock(TQResource* resource = nullptr) { return Send(request.SetUnlock(resource)); }
  ResourceError Release(TQResource* resource = nullptr) { return Send(request.SetRelease(resource)); }
  ResourceError Close(TQResource* resource = nullptr) { return Send(request.SetClose(resource)); }
  // Changes the note at hand even if the save is then refused; without a lock that is the shared
  // document itself.
  ResourceError Write(const std::string& text, TQContainerNodePtr node = nullptr) {
    GetNote()->text = text;
    return Send(request.SetSave(std::move(node), nullptr));
  }
  Note* GetNote() const { return dynamic_cast<Note*>(request.GetResource()); }

  TQResourceMessageForAgent request{this, "LDB"};
  std::vector<std::pair<TQFirst*, int32_t>> events;
};

// The real manager, an agent that owns notes, and two users.
class ManagerFixture : public testing::Test {
 protected:
  static TQContainerNodePtr OpenFile(const char* name = "a.doc", ContainerMode mode = ContainerMode::ReadOnly) {
    return OpenContainer(SandboxPath(name), mode);
  }

  // Released at the end, so that notes_ is empty again and the next Open has to load the file.
  static void StoreNote(const std::string& text = "first", const char* file = "a.doc") {
    User author;
    ASSERT_EQ(author.Create(), kDone);
    ASSERT_EQ(author.Lock(), kDone);
    ASSERT_EQ(author.Write(text, OpenFile(file, ContainerMode::Create)), kDone);
    ASSERT_EQ(author.Unlock(), kDone);
    ASSERT_EQ(author.Release(), kDone);
  }

  TQSuccess ServeNotes(TQBusMessage& message) {
    auto& request = dynamic_cast<TQResourceMessage&>(message);
    if (request.GetCommand() == BusCommand::Release || request.GetCommand() == BusCommand::Close) {
      const TQResource* resource = request.GetResource();
      return TQSuccess::If(notes_.remove_if([&](const Note& note) { return &note == resource; }) == 1);
    }
    Note& note = notes_.emplace_back(dynamic_cast<TQResourceHeader*>(request.GetContent()), request.GetNode());
    if (request.GetNode()) note.text = ReadStream(*request.GetNode(), "Text").value_or("?");
    request.SetResource(&note);
    return TQSuccess::Ok();
  }

  StartedApplication application_{"agentresource"};
  // A list, since the manager and the users hold pointers to notes while others come and go.
  std::list<Note> notes_;
  FakeAgent owner_{"LDB", [this](TQBusMessage& message) { return ServeNotes(message); }};
  User ann_;
  User bob_;
};

}  // namespace tq::test
