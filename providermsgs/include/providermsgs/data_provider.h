#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "corekit/first.h"
#include "corekit/string.h"
#include "repodefs/universe_identifier.h"

class TQArrayTQString;
class TQLDB;
class TQVariableServer;

namespace tq::widgets {
class Window;
}

// The kinds of provider.
inline constexpr char kTQStoredProvider[] = "DPC";  // whichever the node holds
inline constexpr char kTQQueryProvider[] = "DPQTC";
inline constexpr char kTQPersonalFileProvider[] = "DPASCC";

// What a provider is defined from. Its kind gives the parameters their meaning. Those of a query are:
//
//   its kind, the universe, 0, whether the user edits it first, the id of the universe's object, 0, the host's word
//
// A third parameter other than 0 stands for a query to take over from an older document. The id and the 0 after it are
// then left out, or give way to one word that goes with that document.
using TQProviderParameter = std::variant<intptr_t, TQString, TQUniverseIdentifier>;
using TQProviderParameters = std::vector<TQProviderParameter>;

// Links a document to the provider that fills it.
struct TQProviderLink {
  TQProviderLink() = default;
  explicit TQProviderLink(const TQString& provider_kind) : kind(provider_kind) {}

  TQString kind;
  TQString stream_name = "WIZ_DP";  // that the provider is created under
  uint32_t spare_words[2] = {};
  const TQProviderParameters* parameters = nullptr;  // borrowed; may be null
};

// Fills one frame of a local data store. It lives in a container node, from which the "DP" agent lends it to a client:
// see TQProviderMessage. The reason for a failure is recorded against that client.
class TQ_EXPORT TQDataProvider : public TQFirst {
 public:
  ~TQDataProvider() override;

  // A new provider is defined and then completed, which gives the store its first rows.
  virtual TQSuccess Define(TQLDB& store, const TQProviderLink& link) = 0;
  virtual TQSuccess Complete(TQLDB& store) = 0;
  // Takes in that its universe has changed, or that the user has edited it. The rows stay as they are.
  virtual TQSuccess Redefine(TQLDB& store, bool edited, const TQProviderLink& link) = 0;

  // Asks the query's questions and replaces the rows. After a failure the store is as it was.
  virtual TQSuccess Run(TQLDB& store) = 0;

  // The provider owns it. May be null.
  virtual TQVariableServer* GetVariableServer() = 0;
  virtual TQString GetQueryText() const = 0;

  virtual TQString GetResultFrameName() const = 0;
  // Appends them as users see them, in the order of the frame's columns.
  virtual void GetResultColumnNames(TQArrayTQString& names) const = 0;

  // What the user confirms in the editor counts once it is taken over. The parent may be null.
  virtual TQSuccess OpenEditor(tq::widgets::Window* parent) = 0;
  virtual TQSuccess TakeOverEdit() = 0;
};
