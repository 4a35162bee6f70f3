/*
 * Runs small functions written against the user library (TQGetLong, TQSetLong and the like) as
 * real calls and checks what they receive and return. The fixture defines a function under a name
 * and computes a call to it, whose arguments may be calls themselves. The last three tests use the
 * library with no call running.
 */
#include "call_fixture.h"
#include "support/started_formats.h"
#include "tqldb/user_library.h"
#include "utilkit/object_array.h"

namespace tq::test {
namespace {

using UserFunction = TQFunctionDescriptor::UserFunction;

// Starts from -1, so that a read which writes nothing cannot pass for a 0.
int32_t TakeLong() {
  int32_t number = -1;
  TQGetLong(&number);
  return number;
}

void Echo() {
  TQUserValue value;
  TQGetValue(&value);
  TQSetValue(&value);
}

class UserFunctions : public CallFixture {
 protected:
  UserFunctions() { Define("ECHO", {Echo, ""}); }

  template <class... Arguments>
  TQValue Run(UserFunction function, Arguments... arguments) {
    Define("F", {function, ""});
    return ResultOf(*Call("F", std::move(arguments)...));
  }
};

TEST_F(UserFunctions, TakeTheLastArgumentFirstAndNeverAnothersValue) {
  // The 9 lies below the call's own arguments and must stay unseen. The reads give 5 from 5.9, 3
  // from the nested call, 2, and then 0 with no argument left: 5320.
  stack_.Push(9);
  const auto digits = [] {
    int32_t number = 0;
    for (int i = 0; i < 4; ++i) number = number * 10 + TakeLong();
    TQSetLong(number);
  };
  EXPECT_THAT(Run(digits, 2, Call("ECHO", 3U), 5.9), IsValue(5320));
}

TEST_F(UserFunctions, LeaveExactlyOneValue) {
  EXPECT_THAT(Run([] {}, 1, 2), IsValue(ValueError::Invalid));
  EXPECT_THAT(Run([] { TQSetEmpty(), TQSetLong(7), TakeLong(); }, 1, 2), IsValue(7));
  EXPECT_THAT(Run(TQSetError), IsValue(ValueError::Unspecified));
  EXPECT_TRUE(status_.IsSuccess());
}

TEST_F(UserFunctions, FailWhenTheArgumentsDoNotFit) {
  while (stack_.GetCount() < _TQStack::kCapacity - 1) stack_.Push(0);
  // One free slot cannot hold two arguments, so the function must not run at all.
  EXPECT_THAT(Run([] { ADD_FAILURE(); }, 1, 2), IsValue(ValueError::Invalid));
  EXPECT_FALSE(status_.IsSuccess());
}

TEST_F(UserFunctions, ComputeANestedCallOnce) {
  static int32_t runs;
  runs = 0;
  Define("COUNT", {[] { TQSetLong(++runs); }, ""});
  // Looking computes the last COUNT, and taking it reuses that result. The first COUNT is never
  // read and so never runs, which leaves runs at 1.
  const auto look_then_take = [] {
    int answer = -1;
    TQIsEmpty(&answer);
    EXPECT_EQ(answer, 0);
    TQGetType(&answer);
    EXPECT_EQ(answer, TQ_USER_LONG);
    TQSetLong(TakeLong());
  };
  EXPECT_THAT(Run(look_then_take, Call("COUNT"), Call("COUNT")), IsValue(1));
  EXPECT_EQ(runs, 1);
}

TEST_F(UserFunctions, PassEveryExternalType) {
  const TQValue values[] = {'c', TQBasicVornDate(4), TQBasicVornTime(5), true, 2.5, "text", 7U, -8};
  for (const TQValue& value : values) EXPECT_THAT(Run(Echo, value), IsValue(value));

  const TQValue both = TQBasicVornDateTime(TQBasicVornDate(4), TQBasicVornTime(5));
  EXPECT_THAT(Run(Echo, both), IsValue(ValueError::Invalid));
  const auto echo_both = [] {
    TQUserDate date;
    TQUserTime time;
    TQGetDateTime(&date, &time);
    TQSetDateTime(date, time);
  };
  EXPECT_THAT(Run(echo_both, both), IsValue(both));
  // A lone time read as a pair comes with day number 0, an unset date.
  EXPECT_THAT(Run(echo_both, TQBasicVornTime(5)), IsValue(TQBasicVornDateTime({}, TQBasicVornTime(5))));
}

TEST_F(UserFunctions, KeepTheirTextsUntilTheyReturn) {
  const auto join = [] {
    const char* texts[3];
    // The pointers must outlast the later reads and both calls of TQSetString. The 5 is no text
    // and reads as an empty one, which leaves "ab" and "cd".
    for (const char*& text : texts) TQGetString(&text);
    TQSetString("overwritten");
    TQSetString((std::string(texts[2]) + texts[1] + texts[0]).c_str());
  };
  EXPECT_THAT(Run(join, 5, Call("ECHO", "ab"), Call("ECHO", "cd")), IsValue("abcd"));
}

TEST_F(UserFunctions, ReadLists) {
  const auto nested = Call("ECHO", 20);
  TQValue elements[] = {1, TQValue(nested.get())};
  TQArrayLPVoid list;
  for (TQValue& element : elements) list.Add(&element);
  const auto sum = [] {
    TQSelectList();
    int count = 0;
    int32_t total = 0;
    // Goes one past both ends: -1 and 2 must read as 0, so the sum is 1 + 20 = 21. For the 3,
    // which is no list, the count is 0 and nothing is added.
    for (int i = -1; i <= TQGetListCount(&count); ++i) {
      TQUserValue element;
      TQGetListValue(i, &element);
      total += element.as.signed_long;
    }
    TQSetLong(total);
  };
  EXPECT_THAT(Run(sum, TQValue(&list)), IsValue(21));
  EXPECT_THAT(Run(sum, 3), IsValue(0));
}

TEST(UserLibrary, IsSafeOutsideACall) {
  EXPECT_EQ(TakeLong(), 0);
  TQSetLong(1);
  TQRegisterFunction(Echo, "any ECHO(any)");
}

TEST(UserLibrary, RefusesADeclarationThatDoesNotFit) {
  TQArrayLPTQFirst list(true);
  TQUserLib_UseRegistrationList(&list);
  for (const size_t length : {512, 511}) TQRegisterFunction(Echo, std::string(length, 'x').c_str());
  // Detaches the list before the ASSERT, which leaves the test on failure; the library would
  // otherwise still point at a dead local.
  TQUserLib_UseRegistrationList(nullptr);
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_EQ(static_cast<TQFunctionRegistration*>(list[0])->name, std::string(511, 'x'));
}

TEST(UserLibrary, ConvertsDatesAndTimes) {
  const StartedFormats formats({}, std::chrono::hours(2));
  const TQUserDate day = DateOf(1997, 6, 11).GetDayNumber();
  char text[TQ_DATE_TEXT_SIZE];
  char* buffer = text;
  TQDateToText(&day, &buffer);
  EXPECT_STREQ(text, "6/11/1997");

  tm fields{};
  TQUserDate same_day = 0;
  TQDateToTm(&fields, &day);
  TQDateFromTm(&fields, &same_day);
  EXPECT_EQ(same_day, day);

  TQUserTime time = 0;
  fields.tm_hour = 11;
  TQTimeFromTm(&fields, &time);
  TQTimeToTm(&fields, &time);
  // With the two hours given to the formats, 11 goes in and 9 comes back: the shift is taken off
  // once in the round trip.
  EXPECT_EQ(fields.tm_hour, 9);
  TQTimeToText(&time, &buffer);
  EXPECT_STREQ(text, "09:00:00 AM");
}

}  // namespace
}  // namespace tq::test
