/*
 * Checks TQValue, which holds one of several types, mostly through tables of cases: copying,
 * comparing, calculating, converting to numbers and texts, and storing. Loops run the same checks
 * on each row of a table. Results matched with IsValue must have the expected type too, so 15.0
 * does not pass for 15.
 */
#include "tqldb/value.h"

#include <cmath>

#include "corekit/array.h"
#include "support/started_formats.h"
#include "support/streams.h"
#include "support/values.h"

namespace tq::test {
namespace {

using enum ValueError;

const TQValue kEmpty;
const TQValue kDay = DateOf(1997, 6, 11);
// Noon of 1 January 1901 GMT, since a time counts its seconds from the start of that day.
const TQValue kNoon = TQBasicVornTime(12 * 3600);
// Must stay below kDay and kNoon: constants in one file are initialised in the order of their
// definitions.
const TQValue kDayAtNoon = TQBasicVornDateTime(kDay.AsDate(), kNoon.AsTime());

TEST(Value, CopiesAndMovesEveryKindOverEveryOther) {
  TQReferable object;
  TQArrayLPVoid list;
  const TQValue values[] = {kEmpty, 'c', "text", 2.5, kDayAtNoon, TQValue(&list), TQValue(&object)};
  for (const TQValue& source : values) {
    // The target is a copy, so each kind is overwritten by each kind, its own included, while the
    // table stays as it was.
    for (TQValue target : values) {
      TQValue copy = source;
      target = std::move(copy);
      copy = target;
      EXPECT_EQ(copy.GetType(), source.GetType());
      EXPECT_EQ(copy.GetWord(), source.GetWord());
      EXPECT_EQ(copy.GetList(), source.GetList());
      EXPECT_EQ(copy.GetObject(), source.GetObject());
      EXPECT_EQ(copy == source, source == source);
    }
  }
}

TEST(Value, AReferenceOutlivesItsObject) {
  auto object = std::make_unique<TQReferable>();
  const TQValue direct(object.get());
  // The value is made from the reference before there is an object, and the later Bind must still
  // reach it.
  const TQObjectRef pending = TQObjectRef::Pending();
  const TQValue late(pending);
  EXPECT_EQ(late.GetObject(), nullptr);
  pending.Bind(object.get());
  EXPECT_EQ(late.GetObject(), object.get());
  EXPECT_EQ(direct.GetObject(), object.get());
  object.reset();
  EXPECT_EQ(direct.GetObject(), nullptr);
  EXPECT_EQ(late.GetObject(), nullptr);
}

TEST(Value, OneWordHoldsErrorsAndCodedEmpties) {
  TQValue value;
  // 18 is still an error. From 19 on, the word holds the code of a coded empty plus 19, so 19
  // itself is code 0.
  value.SetCode(18);
  EXPECT_THAT(value, IsValue(ValueError{18}));
  value.SetCode(19);
  EXPECT_TRUE(value.IsCodedEmpty());
  EXPECT_EQ(value.GetCodedEmpty(), 0);
  value.SetCode(-1);
  EXPECT_TRUE(value.IsUnset());
  value.SetCode(0);
  EXPECT_THAT(value, IsValue(kEmpty));
}

TEST(Value, Compares) {
  // A signed and an unsigned number compare as unsigned: -1 equals 4294967295, and 5U is less than
  // -1. A plain date equals a date with a time on the same day. Numbers come before empties, and
  // empties before errors.
  const struct {
    TQValue a;
    char relation;  // '?' for no order
    TQValue b;
  } cases[] = {{-1, '=', UINT32_MAX},
               {-1, '<', 5},
               {5U, '<', -1},
               {2, '=', 2.0},
               {-1, '<', 0.5},
               {"abc", '=', "ABC"},
               {"a", '<', "B"},
               {"1", '?', 1},
               {kDay, '=', kDayAtNoon},
               {kDayAtNoon, '<', TQBasicVornDateTime(DateOf(1997, 6, 12), {})},
               {TQBasicVornDateTime(kDay.AsDate(), {}), '<', kDayAtNoon},
               {TQBasicVornTime(1), '<', kNoon},
               {kNoon, '?', kDayAtNoon},
               {1e300, '<', kEmpty},
               {true, '<', kEmpty},
               {kEmpty, '<', WrongOperand},
               {WrongOperand, '<', DivideByZero},
               {kEmpty, '?', CodedEmpty(0)},
               {false, '?', true},
               {true, '?', 1},
               {'a', '=', 'a'},
               {'a', '?', 'b'},
               {std::nan(""), '?', std::nan("")}};
  for (const auto& [a, relation, b] : cases) {
    SCOPED_TRACE(testing::PrintToString(a) + relation + testing::PrintToString(b));
    EXPECT_EQ(a == b, relation == '=');
    EXPECT_EQ(b == a, relation == '=');
    EXPECT_EQ(a < b, relation == '<');
    // Holds for the rows marked '?' too: without an order, both <= and >= are true while == is
    // false, as for "1" and 1. A row with the greater value first would fail here.
    EXPECT_TRUE(a <= b);
    EXPECT_EQ(a >= b, relation != '<');
  }
}

TEST(Value, Calculates) {
  // The result of two overflows: INT32_MAX + 1 wraps to it, and its quotient by -1, 2147483648,
  // does not fit.
  const TQValue lowest = INT32_MIN;
  const struct {
    TQValue a;
    char operation;
    TQValue b;
    // The two forms need not agree: "7" - 2 is WrongOperand, while -= reads the text as a number
    // and gives 5.0. Plus does so in both forms, "12" + 3 = 15.0, but joins when the text is not
    // wholly a number: "12a3".
    TQValue fresh;
    TQValue in_place;
  } cases[] = {{INT32_MAX, '+', 1, lowest, lowest},
               {-1, '+', 3U, 2U, 2U},
               {"12", '+', 3, 15.0, 15.0},
               {"12a", '+', 3, "12a3", "12a3"},
               {3, '+', "x", "3x", "3x"},
               {"1", '+', "2", "12", "12"},
               {"", '+', 3, 3.0, 3.0},
               {kEmpty, '+', 5, 5, 5},
               {5, '+', kEmpty, 5, 5},
               {kDay, '+', kEmpty, Invalid, Invalid},
               {kDay, '+', Overflow, Overflow, Overflow},
               {kEmpty, '-', 5, -5, -5},
               {kEmpty, '-', "5", WrongOperand, -5.0},
               {"7", '-', 2, WrongOperand, 5.0},
               {"7", '-', kEmpty, "7", "7"},
               {"x", '-', Overflow, Overflow, Invalid},
               {kDay, '-', kEmpty, kDay, Invalid},
               {Overflow, '-', Invalid, Overflow, Overflow},
               {6, '*', 0.5, 3.0, 3.0},
               {5, '*', kEmpty, kEmpty, kEmpty},
               {CodedEmpty(1), '*', "x", kEmpty, CodedEmpty(1)},
               {true, '*', 2, WrongOperand, Invalid},
               {-7, '/', 2, -3, -3},
               {-2, '/', 2U, 0x7FFFFFFFU, 0x7FFFFFFFU},
               {lowest, '/', -1, lowest, lowest},
               {7, '/', -0.0, DivideByZero, DivideByZero},
               {7, '/', "0", Invalid, DivideByZero},
               {7, '/', CodedEmpty(1), CodedEmpty(1), kEmpty}};
  for (const auto& [a, operation, b, fresh, in_place] : cases) {
    SCOPED_TRACE(testing::PrintToString(a) + operation + testing::PrintToString(b));
    TQValue c = a;
    EXPECT_THAT(operation == '+' ? a + b : operation == '-' ? a - b : operation == '*' ? a * b : a / b, IsValue(fresh));
    EXPECT_THAT(operation == '+'   ? c += b
                : operation == '-' ? c -= b
                : operation == '*' ? c *= b
                                   : c /= b,
                IsValue(in_place));
  }
}

TEST(Value, ConnectsTruthValuesAndTakesRoots) {
  EXPECT_THAT(TQValue("True") && 0, IsValue(false));
  EXPECT_THAT(TQValue(0.9) || 2U, IsValue(true));
  // The case matters: "True" is a truth value and "true" is not. In the next two lines an empty
  // wins over a true operand, and an error over an empty.
  EXPECT_THAT(TQValue("true") && 1, IsValue(Invalid));
  EXPECT_THAT(kEmpty || 1, IsValue(kEmpty));
  EXPECT_THAT(kEmpty || Overflow, IsValue(Overflow));
  for (auto [value, root] :
       {std::pair<TQValue, TQValue>{6.25, 2.5}, {-1.0, WrongOperand}, {Invalid, WrongOperand}, {4, 4}}) {
    value.Sqrt();
    EXPECT_THAT(value, IsValue(root));
  }
}

TEST(Value, ReadsOnlyWholeTextsAsNumbers) {
  double number = 0;
  // Blanks and a decimal comma are accepted, so the first text is -1.5 times 100. An exponent
  // alone counts from 1, which makes "E3" 1000. The empty text is 0, though a single blank fails
  // below.
  for (const auto& [text, expected] :
       {std::pair{" -1,5 e 2 ", -150.0}, {"E3", 1000}, {"+ .5", 0.5}, {"2.", 2}, {"", 0}}) {
    EXPECT_TRUE(TQValue(text).GetDouble(number).IsSuccess()) << text;
    EXPECT_DOUBLE_EQ(number, expected) << text;
  }
  // The last three are well formed, but 1e400 and 9e308 are too large for a double and 1e-400 is
  // too small.
  for (const char* text : {".", "1e", " ", "-", ".e3", "12a", "1e400", "1e-400", "9e308"}) {
    EXPECT_FALSE(TQValue(text).GetDouble(number).IsSuccess()) << text;
  }
  EXPECT_EQ(static_cast<double>(TQValue("12a")), 12);
}

TEST(Value, NumbersOutOfRangeFailOrAreHeldToIt) {
  int32_t number = 7;
  for (const auto& [value, held] : {std::pair{1e10, INT32_MAX}, {-1e10, INT32_MIN}, {std::nan(""), 0}}) {
    EXPECT_FALSE(TQValue(value).GetLong(number).IsSuccess());
    EXPECT_EQ(static_cast<int32_t>(TQValue(value)), held);
  }
  // The failed reads must have left the 7 alone; only the casts hold a value to the range.
  EXPECT_EQ(number, 7);
  EXPECT_EQ(static_cast<int32_t>(TQValue(-2.9)), -2);
  EXPECT_EQ(static_cast<uint32_t>(TQValue(4e9)), 4000000000U);
}

TEST(Value, HasAText) {
  const StartedFormats formats;
  const struct {
    TQValue value;
    std::string_view text;
  } cases[] = {{CodedEmpty(2), "#EMPTY"}, {DivideByZero, "#DIVIDE BY ZERO"}, {Invalid, "#INVALID"},
               {Overflow, "#OVERFLOW"},   {WrongOperand, "#ERROR"},          {true, "True"},
               {TQThirdState, "False"},   {UINT32_MAX, "4294967295"},        {0.1, "0.1"},
               {kDay, "6/11/1997"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(static_cast<TQString>(value).View(), text);
    TQString checked;
    EXPECT_EQ(value.GetText(checked).IsSuccess(), !value.IsError());
    // GetText gives "#ERROR" for each of the errors, where the cast tells them apart.
    EXPECT_EQ(checked.View(), value.IsError() ? "#ERROR" : text);
  }
}

TEST(Value, KeepsItsStoredForm) {
  // A type byte, a second byte, then the content with its low byte first: -2 is 05, 00, FEFFFFFF.
  // For empties and truth values, 80 in the second byte goes with a word that follows; a plain
  // empty and false have none. A date with a time stores the time first.
  const std::pair<TQValue, const char*> cases[] = {
      {kEmpty, "0000"},
      {CodedEmpty(1), "0080 14000000"},
      {Invalid, "0100 0B000000"},
      {false, "0200"},
      {true, "0280 01000000"},
      {'A', "0300 'A'"},
      {"ab", "0400 0200 'ab'"},
      {-2, "0500 FEFFFFFF"},
      {3U, "0600 03000000"},
      {1.0, "0700 000000000000F03F"},
      {TQBasicVornDate(4), "0800 04000000"},
      {TQBasicVornTime(5), "0900 05000000"},
      {TQBasicVornDateTime(TQBasicVornDate(4), TQBasicVornTime(5)), "0A00 05000000 04000000"}};
  for (const auto& [value, bytes] : cases) {
    MemoryWriter out;
    value.Write(out.archive);
    EXPECT_EQ(out.GetBytes(), Bytes(bytes)) << bytes;
    MemoryReader in(Bytes(bytes));
    // Starts from another value, so that reading an empty one must really replace it.
    TQValue read = 99;
    read.Read(in.archive);
    EXPECT_THAT(read, IsValue(value));
    EXPECT_FALSE(in.archive.HasFailed());
  }
}

TEST(Value, RefusesImpossibleStreams) {
  // The last two break off early: one byte of a four-byte word, and two characters of the nine
  // announced.
  for (const char* bytes : {"", "0E00", "0580 00000000", "0500 01", "0400 0900 'ab'"}) {
    MemoryReader in(Bytes(bytes));
    TQValue().Read(in.archive);
    EXPECT_TRUE(in.archive.HasFailed()) << bytes;
  }
}

}  // namespace
}  // namespace tq::test
