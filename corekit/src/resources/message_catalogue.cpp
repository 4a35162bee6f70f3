#include "corekit/message_catalogue.h"

#include "corekit/language.h"
#include "corekit/list.h"
#include "corekit/process_slot.h"
#include "os/string_table.h"
#include "startup/service_slot.h"
#include "startup/services.h"

namespace {

constexpr int kLanguageShift = 12;
constexpr size_t kMaxTextLength = 255;

tq::ServiceSlot<TQCatalogueManager> process_manager;
TQProcessSlot<TQListLPTQFirst> components;

TQModuleHandle GetHandle(const TQModuleHolder* holder) { return holder ? holder->GetHandle() : nullptr; }

}  // namespace

TQString TQMessageTable::GetText(int32_t, MessageSource) const { return {}; }

TQResourceMessageTable::TQResourceMessageTable(const TQModuleHandle& first, const TQModuleHandle& second,
                                               uint16_t language)
    : first_(first), second_(second), language_(language) {}

TQResourceMessageTable::TQResourceMessageTable(const TQModuleHandle& handle, uint16_t language, MessageSource source)
    : language_(language) {
  (source == MessageSource::First ? first_ : second_) = handle;
}

TQResourceMessageTable* TQResourceMessageTable::Create(int32_t language, const TQModuleHolder* first,
                                                       const TQModuleHolder* second) {
  return new TQResourceMessageTable(GetHandle(first), GetHandle(second), static_cast<uint16_t>(language));
}

TQString TQResourceMessageTable::GetText(int32_t code, MessageSource source) const {
  const TQModuleHandle module = (source == MessageSource::First ? first_ : second_).lock();
  // Some codes need more than twelve bits, and run into those of the language.
  const auto text = module ? module->Find(static_cast<uint16_t>(language_ << kLanguageShift | code)) : std::nullopt;
  return text ? TQString(text->substr(0, kMaxTextLength)) : TQString();
}

TQMessageCatalogue::TQMessageCatalogue() : has_tables_(true) { TQMessageCatalogue::CreateDefaultTable(); }

TQMessageCatalogue::TQMessageCatalogue(const TQModuleHolder* first, const TQModuleHolder* second)
    : has_tables_(first != nullptr), first_(first), second_(second ? second : first) {}

TQMessageCatalogue::~TQMessageCatalogue() {
  for (const auto& [language, table] : tables_) TQMessageCatalogue::ReleaseMessageTable(table.get());
  TQListLPTQFirst* list = components.Get();
  if (TQPosition position = list ? list->Find(this) : nullptr) list->RemoveAt(position);
}

TQSuccess TQMessageCatalogue::CreateDefaultTable() {
  return TQSuccess::If(TQMessageCatalogue::GetMessageTable() != nullptr);
}

TQMessageTable* TQMessageCatalogue::GetMessageTable() {
  if (!has_tables_) return nullptr;
  std::unique_ptr<TQMessageTable>& table = tables_[TQGetCurrLangId()];
  if (!table) table = std::make_unique<TQMessageTable>();
  return table.get();
}

TQMessageTable* TQMessageCatalogue::GetMessageTable(int32_t language) {
  if (!has_tables_) return nullptr;
  std::unique_ptr<TQMessageTable>& table = tables_[language];
  if (!table) table.reset(TQResourceMessageTable::Create(language, first_, second_));
  return table.get();
}

void TQMessageCatalogue::ReleaseMessageTable(TQMessageTable* table) {
  if (table) table->EndUse();
}

TQSuccess TQCatalogueManager::AddModule(int32_t module, const TQModuleHolder* first, const TQModuleHolder* second) {
  auto catalogue = std::make_unique<TQMessageCatalogue>(first, second);
  return TQSuccess::If(catalogue && catalogues_.try_emplace(module, std::move(catalogue)).second);
}

TQMessageTable* TQCatalogueManager::GetMessageTable(int32_t module, int32_t language) {
  const auto found = catalogues_.find(module);
  return found == catalogues_.end() ? nullptr : found->second->GetMessageTable(language);
}

void TQCatalogueManager::ReleaseMessageTable(int32_t module, TQMessageTable* table) {
  const auto found = catalogues_.find(module);
  if (found != catalogues_.end()) found->second->ReleaseMessageTable(table);
}

TQCatalogueManager* TQGetCatalogueManager() { return process_manager.Get(); }

void TQSetCatalogueManager(TQCatalogueManager* manager) { process_manager.Set(manager); }

TQMessageCatalogue* TQCreateComponent(const TQModuleHolder* first, const TQModuleHolder* second) {
  auto* component = new TQMessageCatalogue(first, second);
  if (component && components.Get()) components.Get()->AddTail(component);
  return component;
}

namespace tq {

TQSuccess StartCatalogues() { return process_manager.Start(); }

void StopCatalogues() { process_manager.Stop(); }

// An application that is started over keeps its components on the list, so that the stop finds them.
void StartComponents() {
  if (!components.Get()) components.Reset(std::make_unique<TQListLPTQFirst>());
}

void StopComponents() {
  // Each takes itself off the list.
  while (components.Get() && !components.Get()->IsEmpty()) delete components.Get()->GetHead();
  components.Reset();
}

}  // namespace tq
