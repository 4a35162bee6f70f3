#include "list_fixture.h"

#include "corekit/error.h"
#include "corekit/file_manager.h"

namespace tq::test {

OneUniverse::OneUniverse() {
  descriptor.SetIdentifier({"shop", 0, 0});
  descriptor.SetName("shop");
  descriptor.SetFolderName(".");
}

TQUniverseDescriptor* OneUniverse::FindDescriptor(TQUniverseIdentifier& identifier) {
  if (is_loaded && identifier == descriptor.GetIdentifier()) return &descriptor;
  identifier.Reset();
  return nullptr;
}

ListTest::ListTest() {
  context_.universe_manager = &universes_;
  client_.SetWord2(&context_);
}

TQSuccess ListTest::SetUpList(TQLov& list, const Options& options) {
  return list.Setup({"shop", 0, 0}, kObjectId, options.class_name, "City", options.refreshes, options.has_list,
                    options.transient_word, options.qualification);
}

TQLov& ListTest::NewList(const Options& options) {
  list_ = std::make_unique<TQLov>(&client_);
  EXPECT_TRUE(SetUpList(*list_, options).IsSuccess());
  return *list_;
}

Lines ListTest::ToLines(const TQArrayTQString& texts) {
  Lines lines;
  for (const TQString& text : texts) lines.emplace_back(text.View());
  return lines;
}

Lines ListTest::ReadValues() {
  if (!NewList().Load(0, 0) || !list_->CopyResultRows()) return {"failed"};
  return ToLines(list_->GetValues());
}

Lines ListTest::Display(LovSelection selection) {
  TQArrayTQString chosen;
  return list_->Display(chosen, nullptr, nullptr, selection).IsSuccess() ? ToLines(chosen) : Lines{"failed"};
}

std::string ListTest::GetPath() const {
  const std::unique_ptr<TQFileDescriptor> file(
      TQGetFileManager()->CreateFileDescriptor(DirectoryId::Documents, "shop/Cities", FileKind::ListOfValues));
  return std::string(file->FullPath().View());
}

std::string ListTest::GetError() const {
  const TQError* error = list_->GetErrorObject();
  return error ? std::string(error->GetText(0).View()) : "";
}

TQSuccess ScriptedProvider::Run(TQLDB& store) {
  if (TQStdVariable* country = variables.Find("Country")) {
    EXPECT_FALSE(country->HasValues());
    country->SetValue("Italy");
  }
  return Fill(store, Note("run"));
}

void ScriptedProvider::GetResultColumnNames(TQArrayTQString& names) const {
  for (const char* name : columns) names.Add(name);
}

std::string ScriptedProvider::Describe(const TQProviderLink& link) {
  std::string text((" " + link.kind + " " + link.stream_name).View());
  if (!link.parameters) return text;
  for (const TQProviderParameter& parameter : *link.parameters) {
    text += ' ';
    if (const auto* word = std::get_if<intptr_t>(&parameter)) text += std::to_string(*word);
    if (const auto* kind = std::get_if<TQString>(&parameter)) text += kind->View();
    if (const auto* universe = std::get_if<TQUniverseIdentifier>(&parameter)) text += universe->GetName().View();
  }
  return text;
}

TQSuccess ScriptedProvider::Note(const std::string& step, const std::string& details) {
  log.push_back(step + details);
  return step == failing_step ? TQSuccess::Failure(kErrorCode) : TQSuccess::Ok();
}

TQSuccess ScriptedProvider::Fill(TQLDB& store, TQSuccess result) {
  if (!result) return result;
  std::vector<TestColumn> specs;
  for (const char* name : columns) specs.push_back({name, ColumnType::String});
  store.DeleteFrame("rows");
  AddFrame(store, "rows", specs, rows);
  return result;
}

TQSuccess ScriptedProvider::Serve(TQBusMessage& message) {
  auto& request = dynamic_cast<TQProviderMessage&>(message);
  if (request.GetCommand() == BusCommand::Close) return Note("close");
  request.SetProvider(this);
  return Note(request.GetCommand() == BusCommand::Create ? "create" : "open",
              " " + std::string(request.GetKind().View()));
}

}  // namespace tq::test
