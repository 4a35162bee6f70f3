#pragma once

#include <cstdint>

#include "corekit/bus_client.h"

class TQArrayTQString;
class TQUniverseIdentifier;

namespace tq::widgets {
class Window;
}

// How many rows the user may pick.
enum class LovSelection : int32_t { None = 0, Single = 1, Multiple = 2 };

// Where a list's values come from. The numbers are stored.
enum class LovProviderType : int32_t { Query = 0, PersonalFile = 1 };

// The list of values of one object of a universe. The "LOV" agent makes and deletes these: see TQLovMessage. Like
// that class, it is all inline.
class TQ_EXPORT TQLovClient : public TQBusClient {
 public:
  TQLovClient() = default;
  explicit TQLovClient(const TQBusClient* requester) : TQBusClient(requester) {}

  // Says which list this is, and comes before everything else. With options other than 0 the list is refreshed whenever
  // it is displayed. The reference and the transient word are for its data provider.
  virtual TQSuccess Setup(const TQUniverseIdentifier& universe, uint32_t reference, const TQString& class_name,
                          const TQString& object_name, int32_t options, bool has_list, intptr_t transient_word,
                          int32_t qualification) = 0;
  // Opens the list's file, or makes it. The two words go to the data provider of a new one.
  virtual TQSuccess Load(intptr_t first_word, intptr_t second_word) = 0;
  // Compute the values again; throw them away.
  virtual TQSuccess Refresh() = 0;
  virtual TQSuccess Purge() = 0;
  virtual TQSuccess EditDataProvider() = 0;
  // Shows the values, and appends those that the user picks. Succeeds when the user confirms. The windows may be null.
  virtual TQSuccess Display(TQArrayTQString& chosen, tq::widgets::Window* parent, tq::widgets::Window* owner,
                            LovSelection selection) = 0;

  virtual LovProviderType GetDataProviderType() = 0;
  virtual TQSuccess SetDataProviderType(LovProviderType type) = 0;

  virtual const TQString& GetObjectName() const = 0;
  // Row after row, with one value for each column.
  virtual const TQArrayTQString& GetValues() const = 0;
  virtual const TQArrayTQString& GetColumnNames() const = 0;
  // Fills those two from what the data provider last delivered.
  virtual bool CopyResultRows() = 0;
};
