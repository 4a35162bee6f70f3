#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "corekit/first.h"
#include "corekit/module_holder.h"
#include "corekit/string.h"

// From a module, a language and a code to a text. All of it is for one thread at a time.

// A component has two resource modules, often the same one. The texts of errors are in the second.
enum class MessageSource { First, Second };

// The texts of one language. This base class has none.
class TQ_EXPORT TQMessageTable : public TQFirst {
 public:
  virtual void BeginUse() {}
  virtual void EndUse() {}
  virtual void Attach(intptr_t) {}
  virtual void Detach(intptr_t) {}
  // Empty when there is no such text.
  virtual TQString GetText(int32_t code, MessageSource source) const;
};

// Reads the string resource numbered (language << 12) | code, cut to 255 characters. It does not keep its modules
// loaded: once their resource files are closed, it has no texts.
class TQ_EXPORT TQResourceMessageTable : public TQMessageTable {
 public:
  TQResourceMessageTable(const TQModuleHandle& first, const TQModuleHandle& second, uint16_t language);
  TQResourceMessageTable(const TQModuleHandle& handle, uint16_t language, MessageSource source);

  // A table that the caller owns. Either holder may be null.
  static TQResourceMessageTable* Create(int32_t language, const TQModuleHolder* first, const TQModuleHolder* second);

  TQString GetText(int32_t code, MessageSource source) const override;

 private:
  TQModuleHandle::weak_type first_;
  TQModuleHandle::weak_type second_;
  uint16_t language_;
};

// The tables of one component, one for each language, made when they are first asked for and kept from then on. The
// holders must live for as long as it is asked.
class TQ_EXPORT TQMessageCatalogue : public TQFirst {
 public:
  // Has tables, but no texts.
  TQMessageCatalogue();
  // Without a second holder the first serves for both; without a first the catalogue never has a table.
  explicit TQMessageCatalogue(const TQModuleHolder* first, const TQModuleHolder* second = nullptr);
  ~TQMessageCatalogue() override;

  // These two concern the current language. Where it has no table yet, they enter one without texts; so a table that
  // reads the resources has to be asked for by the language.
  virtual TQSuccess CreateDefaultTable();
  virtual TQMessageTable* GetMessageTable();

  // Makes a table that reads the resources when the language has none. The catalogue keeps ownership: give the table
  // back with ReleaseMessageTable.
  virtual TQMessageTable* GetMessageTable(int32_t language);
  virtual void ReleaseMessageTable(TQMessageTable* table);

 private:
  bool has_tables_;
  std::map<int32_t, std::unique_ptr<TQMessageTable>> tables_;
  const TQModuleHolder* first_ = nullptr;
  const TQModuleHolder* second_ = nullptr;
};

// The catalogues in which error records find their texts, by module number.
class TQ_EXPORT TQCatalogueManager : public TQFirst {
 public:
  // Fails when the module already has a catalogue.
  TQSuccess AddModule(int32_t module, const TQModuleHolder* first, const TQModuleHolder* second = nullptr);

  // Null when the module has no catalogue.
  TQMessageTable* GetMessageTable(int32_t module, int32_t language);
  void ReleaseMessageTable(int32_t module, TQMessageTable* table);

 private:
  std::map<int32_t, std::unique_ptr<TQMessageCatalogue>> catalogues_;
};

// Null unless the library is started. The setter leaves the manager that it replaces to the caller.
TQ_EXPORT TQCatalogueManager* TQGetCatalogueManager();
TQ_EXPORT void TQSetCatalogueManager(TQCatalogueManager* manager);

// A catalogue that the caller owns until the library stops, which deletes those that are left.
TQ_EXPORT TQMessageCatalogue* TQCreateComponent(const TQModuleHolder* first, const TQModuleHolder* second);
