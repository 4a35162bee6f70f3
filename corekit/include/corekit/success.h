#pragma once

#include <cstdint>

// A truth value with room for a third answer.
enum TQBool : int32_t { TQFalse = 0, TQTrue = 1, TQThirdState = 2 };

constexpr TQBool TQToBool(int32_t value) {
  return value == TQFalse ? TQFalse : value == TQThirdState ? TQThirdState : TQTrue;
}

// The result of nearly every operation, in one word: the status in bits 0-7, a secondary byte in bits 8-15 and an
// error code in bits 16-31. Only the word 1 is a success.
class TQSuccess {
 public:
  static constexpr TQSuccess Ok() { return TQSuccess(kSuccessBit); }
  static constexpr TQSuccess Failure(uint16_t error_code = 0) {
    return FromWord(uint32_t{error_code} << kErrorCodeShift);
  }
  static constexpr TQSuccess ThirdState() { return TQSuccess(kThirdStateBit); }
  static constexpr TQSuccess If(bool succeeded) { return succeeded ? Ok() : Failure(); }

  // A plain failure.
  constexpr TQSuccess() = default;
  // Explicit, so that "return true" and "return error_code" do not compile.
  constexpr explicit TQSuccess(int32_t word) : word_(static_cast<uint32_t>(word)) {}
  constexpr TQSuccess& operator=(int32_t word) { return *this = TQSuccess(word); }

  constexpr bool IsSuccess() const { return word_ == kSuccessBit; }
  constexpr bool IsThirdState() const { return word_ == kThirdStateBit; }
  constexpr bool operator!() const { return !IsSuccess(); }
  constexpr operator TQBool() const { return IsSuccess() ? TQTrue : TQFalse; }

  constexpr int32_t GetWord() const { return static_cast<int32_t>(word_); }
  constexpr uint16_t GetErrorCode() const { return static_cast<uint16_t>(word_ >> kErrorCodeShift); }
  constexpr uint8_t GetSubCode() const { return static_cast<uint8_t>(word_ >> kSubCodeShift); }
  constexpr void SetErrorCode(uint16_t code) { SetField(code, UINT16_MAX, kErrorCodeShift); }
  constexpr void SetSubCode(uint8_t code) { SetField(code, UINT8_MAX, kSubCodeShift); }

  // 1 sets the bit and keeps the rest; any other value clears the whole word.
  constexpr void SetSuccessBit(int32_t on) { word_ = on == 1 ? word_ | kSuccessBit : 0; }
  constexpr void SetThirdStateBit(int32_t on) { word_ = on == 1 ? word_ | kThirdStateBit : 0; }

  // Any two results that are not successes are equal, whatever their codes.
  friend constexpr bool operator==(TQSuccess a, TQSuccess b) { return a.IsSuccess() == b.IsSuccess(); }
  // Comparing with 0 asks "did it not succeed?"; any other number is compared with the whole word.
  friend constexpr bool operator==(TQSuccess result, int32_t word) {
    return word == 0 ? !result : result.GetWord() == word;
  }

  // These take every word but 0 as true, a failure with an error code too, and do not short-circuit. They are kept
  // for hosts; the kernel says IsSuccess().
  friend constexpr bool operator&&(TQSuccess result, int32_t value) { return result.word_ != 0 && value != 0; }
  friend constexpr bool operator||(TQSuccess result, int32_t value) { return result.word_ != 0 || value != 0; }
  friend constexpr bool operator&&(int32_t value, TQSuccess result) { return result && value; }
  friend constexpr bool operator||(int32_t value, TQSuccess result) { return result || value; }
  // So that "a() && b()" cannot reach them by accident.
  friend bool operator&&(TQSuccess, TQSuccess) = delete;
  friend bool operator||(TQSuccess, TQSuccess) = delete;
  friend bool operator&&(TQSuccess, bool) = delete;
  friend bool operator||(TQSuccess, bool) = delete;
  friend bool operator&&(bool, TQSuccess) = delete;
  friend bool operator||(bool, TQSuccess) = delete;

 private:
  static constexpr int32_t kSuccessBit = 1;
  static constexpr int32_t kThirdStateBit = 2;
  static constexpr int kSubCodeShift = 8;
  static constexpr int kErrorCodeShift = 16;

  static constexpr TQSuccess FromWord(uint32_t word) { return TQSuccess(static_cast<int32_t>(word)); }
  constexpr void SetField(uint32_t value, uint32_t mask, int shift) {
    word_ = (word_ & ~(mask << shift)) | value << shift;
  }

  uint32_t word_ = 0;
};
