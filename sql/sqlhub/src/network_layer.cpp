/*
 * Loads one driver library and holds the driver's layer object for as long as connections need it.
 * Load resolves the name, finds the library in the configuration, opens it, looks up its entry
 * points and then creates and initializes the driver's layer. A failure to open the library or to
 * find the required functions leaves a text for GetLastError. Free and the destructor undo the
 * work in two steps: first the driver frees its layer, then the connections go and the handle is
 * deleted.
 */
#include "network_layer.h"

#include "connection.h"
#include "sqlprofile/drivers.h"
#include "sqlprofile/sections.h"
#include "tracing.h"

namespace tq {
namespace {

// What a driver needs in order to be loaded, as EntryPoints::CanLoad asks for it.
constexpr const char* kLoadEntryPoints[] = {"SQLHUBWrapper_CreateNetworkLayer", "SQLHUBWrapper_InitNetworkLayer",
                                            "SQLHUBWrapper_FreeNetworkLayer", "SQLHUBWrapper_DeleteNetworkLayer"};

// The library's file and the first of those that it lacks.
TQString DescribeIncompleteDriver(TQDynamicLibrary& library) {
  for (const char* entry_point : kLoadEntryPoints) {
    // The failed look-up leaves the loader's error behind, and stopping at once keeps another
    // look-up from replacing it. If only InitNetworkLayer is missing, the loop ends at the second
    // name.
    if (!library.GetProcAddress(entry_point)) break;
  }
  return library.GetHandle().GetLastErrorText();
}

}  // namespace

NetworkLayer::NetworkLayer(TQString name) : name_(std::move(name)) {}

NetworkLayer::~NetworkLayer() {
  // Must come before the handle is deleted. Left to the member's own destruction, the connections
  // would go only after this body, when the driver's layer no longer exists.
  connections_.clear();
  // A handle exists only after CanLoad has passed, so this entry point cannot be null.
  if (handle_) driver_->DeleteNetworkLayer(handle_);
}

TQSuccess NetworkLayer::Load() {
  if (handle_) return TQSuccess::Ok();

  TQString layer;
  TQString library_name;
  if (!TQSqlProfile_ResolveLayer(name_, layer) || !GetDllName(layer, library_name)) return TQSuccess::Failure();
  // From now on the layer goes by its resolved name, the one that Pool::FindLayer compares.
  name_ = layer;

  library_ = std::make_unique<TQDynamicLibrary>(library_name, true);
  if (!library_->IsLoaded()) {
    // One line that names the layer, the library and the loader's reason.
    return FailToLoad(LoadText(Text::DriverNotLoaded) + name_ + ',' + library_name + ": " +
                      library_->GetHandle().GetLastErrorText());
  }
  driver_.emplace(*library_);
  if (!driver_->CanLoad()) {
    return FailToLoad(LoadText(Text::DriverIncomplete) + name_ + ',' + library_name + ": " +
                      DescribeIncompleteDriver(*library_));
  }

  handle_ = driver_->CreateNetworkLayer(name_);
  // A null handle from the creation ends as a failure here, without a call to the driver.
  return CallDriver(driver_->InitNetworkLayer, handle_);
}

TQSuccess NetworkLayer::FailToLoad(TQString reason) {
  kLoadTrace.Trace(reason);
  // Moves the text, so the trace has to come before it.
  error_text_ = std::move(reason);
  return TQSuccess::Failure();
}

TQSuccess NetworkLayer::Free() { return CallDriver(driver_->FreeNetworkLayer, handle_); }

TQSuccess NetworkLayer::GetLastError(TQString& state, TQString& text, int32_t& number) const {
  state.Empty();
  text = error_text_;
  number = 0;
  return TQSuccess::Ok();
}

TQSuccess NetworkLayer::GetDllName(const TQString& layer, TQString& library_name) const {
  // Reads the value that WriteDriver stores, for instance "OCI.DLL" for the layer "Oracle OCI V7".
  return TQSqlProfile_GetDriversSection().GetSubSection(layer).GetStringValue("Dll Name", library_name);
}

void NetworkLayer::RemoveUser() {
  // The count is unsigned: going below zero would wrap to 4294967295, and the layer would no
  // longer count as unused.
  if (user_count_ > 0) --user_count_;
}

}  // namespace tq
