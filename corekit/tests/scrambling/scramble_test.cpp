#include "corekit/scramble.h"

#include <gtest/gtest.h>

#include "corekit/memory_buffer.h"
#include "corekit/string.h"
#include "support/sandbox.h"

namespace {

using namespace std::string_view_literals;
using tq::test::ScopedVariable;

TQString Scrambled(const TQString& text, uint16_t rounds = 16) {
  TQString scrambled;
  EXPECT_TRUE(TQEncryptToText(text, scrambled, rounds).IsSuccess());
  return scrambled;
}

TEST(Scramble, TheCipherNeedsAKeyAndCopiesAPartialBlock) {
  const uint8_t key[] = {1, 2, 3, 4, 5, 6, 7, 8};
  char bytes[] = "Now is the";
  const auto encrypt = [&](uint16_t rounds) {
    return TQDesCrypt(bytes, 10, bytes, rounds, TQCipherDirection::Encrypt);
  };
  TQDesSetKey(key);
  EXPECT_EQ(encrypt(0).GetErrorCode(), kTQScrambleBadRounds);
  EXPECT_EQ(encrypt(17).GetErrorCode(), kTQScrambleBadRounds);
  EXPECT_TRUE(encrypt(16).IsSuccess());
  EXPECT_STREQ(bytes, "\xE0\x0D\x0C\x1C\x08\xBE\x49\x82he");
  TQDesClearKey();
  EXPECT_EQ(encrypt(16).GetErrorCode(), kTQScrambleNoKey);
}

TEST(Scramble, StoredTextsStayReadable) {
  const ScopedVariable key("TQ_SCRAMBLE_KEY", nullptr);
  EXPECT_EQ(Scrambled("secret"), R"(yMYxUu9yS*?)");
  EXPECT_EQ(Scrambled("secret", 8), R"(zcyflyuzQy7x5y9)");
}

TEST(Scramble, EveryNumberOfRoundsReadsBack) {
  for (uint16_t rounds = 1; rounds <= 16; ++rounds) {
    for (const char* text : {"", "x", "12345678", "user=\xE9;password=z"}) {
      TQString back("old");
      EXPECT_TRUE(TQDecryptFromText(Scrambled(text, rounds), back, rounds).IsSuccess());
      EXPECT_EQ(back.View(), text);
    }
  }
}

TEST(Scramble, WhatIsDescrambledIsSecret) {
  TQString back;
  ASSERT_TRUE(TQDecryptFromText(Scrambled("PWD=hunter2"), back, 16).IsSuccess());
  EXPECT_TRUE(back.IsSecret());
}

TEST(Scramble, TheWholeKeySettingCounts) {
  const auto under = [](const char* setting) {
    const ScopedVariable key("TQ_SCRAMBLE_KEY", setting);
    return Scrambled("secret");
  };
  EXPECT_NE(under("our own key"), under(nullptr));
  EXPECT_NE(under("our own key"), under("our own keg"));
}

TEST(Scramble, RefusesLengthsThatCouldNotBeReadBack) {
  TQMemoryBuffer buffer(12);
  TQString text("old");
  EXPECT_TRUE(TQEncryptString("", buffer, 16).IsSuccess());
  EXPECT_EQ(TQEncryptString("1234567", buffer, 16).GetErrorCode(), kTQScrambleTextTooShort);
  EXPECT_EQ(TQEncryptString(TQString('a', 65529), buffer, 16).GetErrorCode(), kTQScrambleDataTooLong);
  EXPECT_EQ(TQEncryptStringPadded(TQString('a', 65535), buffer, 16).GetErrorCode(), kTQScrambleDataTooLong);
  EXPECT_EQ(buffer.GetSize(), 12u);
  EXPECT_EQ(TQDecryptString(buffer, text, 16).GetErrorCode(), kTQScramblePartialBlock);
  EXPECT_EQ(TQDecryptString(TQMemoryBuffer(65536), text, 16).GetErrorCode(), kTQScrambleDataTooLong);
  EXPECT_EQ(TQEncryptToText(TQString('a', 32761), text, 1).GetErrorCode(), kTQScrambleTooLongToEscape);
  EXPECT_EQ(text, "old");

  EXPECT_TRUE(TQEncryptString(TQString('a', 65528), buffer, 1).IsSuccess());
  EXPECT_TRUE(TQDecryptString(buffer, text, 1).IsSuccess());
  EXPECT_TRUE(text == TQString('a', 65528));
}

TEST(Scramble, EscapesBytesAsPrintableText) {
  const TQString bytes("\x00\x27\x28\x77\x78\xBD\xBE\xFF"sv);
  TQString text;
  EXPECT_TRUE(TQEscapeText(bytes, text).IsSuccess());
  EXPECT_EQ(text, "x0xW(wyvy1zqz0");
  EXPECT_TRUE(TQUnescapeToText(text + 'x', text).IsSuccess());
  EXPECT_EQ(text, bytes);
}

}  // namespace
