#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQApplicationParameters;
class TQString;
class TQUserContext;

// Who is talking on the message bus: the application, an agent, or a client that works for one of them. It owns none
// of what it points to, and stores nothing in an archive.
class TQ_EXPORT TQBusClient : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  // Speaks the current language, and knows nothing else yet.
  TQBusClient();
  // Takes all six words from the other client, if there is one.
  explicit TQBusClient(const TQBusClient* other);

  // Something has happened to an object that the client uses. The agent that tells it defines the codes.
  virtual void OnEvent(TQFirst* /*subject*/, int32_t /*code*/) {}

  int32_t GetLanguageId() const { return words_.language_id; }
  // The host's service object.
  TQUserContext* GetWord2() const { return words_.user_context; }
  // For the deriving classes to use as they like.
  intptr_t GetWord3() const { return words_.client_word; }
  TQString* GetApplicationName() const { return words_.application_name; }
  int32_t GetApplicationId() const { return words_.application_id; }
  // Set on the application's client only. The application's stop deletes it.
  TQApplicationParameters* GetWord6() const { return words_.parameters; }

  TQBusClient& SetLanguageId(int32_t id) { return Store(words_.language_id, id); }
  TQBusClient& SetWord2(TQUserContext* context) { return Store(words_.user_context, context); }
  TQBusClient& SetWord3(intptr_t word) { return Store(words_.client_word, word); }
  TQBusClient& SetApplicationName(TQString* name) { return Store(words_.application_name, name); }
  TQBusClient& SetApplicationId(int32_t id) { return Store(words_.application_id, id); }
  TQBusClient& SetWord6(TQApplicationParameters* parameters) { return Store(words_.parameters, parameters); }

 private:
  struct Words {
    int32_t language_id = 0;
    TQUserContext* user_context = nullptr;
    intptr_t client_word = 0;
    TQString* application_name = nullptr;
    int32_t application_id = 0;
    TQApplicationParameters* parameters = nullptr;
  };

  template <class T>
  TQBusClient& Store(T& word, T value) {
    word = value;
    return *this;
  }

  Words words_;
};
