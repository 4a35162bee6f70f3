#include <string_view>

#include "cfgregistry/configuration.h"
#include "columns/column_base.h"
#include "functions/builtin.h"
#include "functions/rows.h"

namespace tq {
namespace {

constexpr char kPathSeparator = '\\';

struct Setting {
  TQRegisterySection section;
  TQString name;
};

TQRegisterySection FindRoot(const TQString& name) {
  if (name.IsEmpty()) return {};
  if (name.View() == lpConfigSectionName) return TQCfg_GetRootSection();
  if (name.View() == lpGenPrfSectionName) return TQPrf_GetRootSection();
  const TQRegisterySection user = TQPrfUser_GetRootSectionFromName(name);
  return user.IsNull() ? TQAppl_GetRootSectionFromName(name) : user;
}

// "root\section\section\value".
Setting FindSetting(std::string_view path) {
  size_t end = path.find(kPathSeparator);
  TQRegisterySection section = FindRoot(TQString(path.substr(0, end)));
  while (end != std::string_view::npos) {
    path.remove_prefix(end + 1);
    end = path.find(kPathSeparator);
    const TQString name(path.substr(0, end));
    if (end == std::string_view::npos) return {section, name};
    if (!name.IsEmpty()) section = section.GetSubSection(name);
  }
  return {section, {}};
}

TQValue ProfileString(Text path) {
  const auto [section, name] = FindSetting(path.value.View());
  TQString text;
  if (section.IsNull() || (!name.IsEmpty() && !section.GetStringValue(name, text))) return ValueError::NoSuchSetting;
  return text;
}

TQValue ProfileNumber(Text path) {
  const auto [section, name] = FindSetting(path.value.View());
  uint32_t number = 0;
  if (!section.GetLongValue(name, number)) return ValueError::NoSuchSetting;
  return number;
}

TQSuccess CurrentRow(const Call& call, TQValue& result) { return Conclude(result, call.GetContext().row); }

TQSuccess LookUpCell(const Call& call, TQValue& result) {
  const TQValue index = call.GetCount() > 1 ? call.Evaluate(1) : call.GetContext().row;
  const std::optional<int32_t> row = ToRow(index);
  if (!row) return StatusOf(result = PassOn(index), FailsOn::Error);
  const auto* column = call.GetNode<_TQColumn>(0);
  return column ? column->GetValue(*row, result) : Conclude(result, ValueError::Invalid);
}

TQValue Nothing() { return {}; }

constexpr Builtin kFunctions[] = {
    Strict<ProfileString>("PROFILE_STRING"),
    Strict<ProfileNumber>("PROFILE_NUMBER"),
    Lazy<LookUpCell>("LOOKVALUE"),
    Impure(Lazy<CurrentRow>("PUSH_CURRENT_INDEX")),
    Scalar<Nothing, FailsOn::Nothing>("PUSH_EMPTY"),
};

}  // namespace

std::span<const Builtin> LookupFunctions() { return kFunctions; }

}  // namespace tq
