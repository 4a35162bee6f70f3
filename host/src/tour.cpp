// From a database to a printed report, by way of a saved document.

#include <iostream>

#include "application.h"
#include "commands.h"
#include "document.h"
#include "frames.h"
#include "printing.h"
#include "query.h"
#include "sample.h"

namespace tq::host {
namespace {

constexpr char kSql[] =
    "SELECT day, city, product, quantity, price FROM sales\n"
    "  WHERE day >= @prompt('Since when?', 'D', , mono, free)";
// Computed for each row: the 11 lamps of Lyon at 24.5 give 269.5.
constexpr char kAmount[] = "MULTIPLY(sales/quantity[],sales/price[])";
// Sorting by city brings the rows of a city together before they are summed. Lyon has 269.5 for
// lamps and 3 * 310 for desks, so its total is 1199.5.
constexpr char kCities[] = R"(PROJECTION(SORT(sales,'A',sales/city),sales/city,sales/amount,"SUM"))";
constexpr char kRanking[] = "SORT(cities,'D',cities/amount)";

void Explain(const char* step, const char* text) { std::cout << step << "\n  " << text << "\n\n"; }

// The steps build on each other by name: "amount" needs "sales", "cities" needs "amount", and
// "ranking" needs "cities". The document is closed on return, so PrintReport has to read what was
// saved.
void MakeReport(const std::string& path, const TQRdbmsConnect& connection) {
  Document document(path, Document::Mode::ChangeOrCreate);
  TQLDB& store = document.GetStore();

  Explain("A query fills the frame \"sales\" from a sample database. Its prompt is answered with 1 Jan 1997.", kSql);
  Query query(kSql);
  // Must come before Run, which would otherwise ask the user. The date drops the two sales of 1996
  // and keeps seven of the nine rows.
  query.Answer("Since when?", "1 Jan 1997");
  query.Run(connection, store, "sales");

  Explain("A formula computes the column \"amount\".", kAmount);
  DefineColumn(store, "sales", {"amount", ColumnType::Double, kAmount});

  Explain("Set operators derive the frame \"cities\", with a total for each,", kCities);
  DefineFrame(store, "cities", kCities);
  Explain("and from that the frame \"ranking\".", kRanking);
  DefineFrame(store, "ranking", kRanking);

  document.Save();
}

void PrintReport(const std::string& path) {
  const Document document(path, Document::Mode::Read);
  std::cout << "The document is saved, closed and opened again. These are \"sales\" and \"ranking\":\n\n";
  for (const char* name : {"sales", "ranking"}) {
    PrintFrame(GetFrame(document.GetStore(), name), Layout::Aligned);
    std::cout << '\n';
  }
}

}  // namespace

void RunTour(Arguments) {
  // Declared before the application, so it is destroyed after it: the folder is still there while
  // the application shuts down.
  const Sample sample;
  const Application application;
  MakeReport(sample.GetPath("report.tq"), sample.GetConnection());
  PrintReport(sample.GetPath("report.tq"));
  std::cout << "To do the same with your own data, see " << GetProgramName() << " --help.\n";
}

}  // namespace tq::host
