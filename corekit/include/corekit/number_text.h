#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "corekit/success.h"
#include "os/export.h"

// Numbers and their plain decimal texts. The decimal point is "." in every locale, and any thread may call these.

// Fails, and leaves the buffer alone, when the text and its NUL do not fit. Narrower integers take the first form. A
// float is written like "%f"; a double like "%.15g", with a capital E from a magnitude of 1e20.
TQ_EXPORT TQSuccess TQNumberToText(char* buffer, int32_t value, size_t buffer_size);
TQ_EXPORT TQSuccess TQNumberToText(char* buffer, uint32_t value, size_t buffer_size);
TQ_EXPORT TQSuccess TQNumberToText(char* buffer, float value, size_t buffer_size);
TQ_EXPORT TQSuccess TQNumberToText(char* buffer, double value, size_t buffer_size);

// The number that the text starts with, or 0.
TQ_EXPORT double TQTextToDouble(const char* text);

// TQTextToDouble, cut toward zero for integers; so a text that is no number gives 0 and succeeds. Fails, leaving the
// target alone, for a null text or a number beyond an integer's range. A negative number wraps in an unsigned target.
TQ_EXPORT TQSuccess TQTextToNumber(int8_t& number, const char* text);
TQ_EXPORT TQSuccess TQTextToNumber(uint8_t& number, const char* text);
TQ_EXPORT TQSuccess TQTextToNumber(int16_t& number, const char* text);
TQ_EXPORT TQSuccess TQTextToNumber(uint16_t& number, const char* text);
TQ_EXPORT TQSuccess TQTextToNumber(int32_t& number, const char* text);
TQ_EXPORT TQSuccess TQTextToNumber(uint32_t& number, const char* text);
TQ_EXPORT TQSuccess TQTextToNumber(float& number, const char* text);
TQ_EXPORT TQSuccess TQTextToNumber(double& number, const char* text);

// The integer that the text starts with, or 0. One beyond 32 bits wraps.
TQ_EXPORT int32_t TQAtol(const char* text);
inline int32_t Atoi(const char* text) { return TQAtol(text); }

// These trust the buffer to hold kTQShortNumberSize characters, and return it.
inline constexpr size_t kTQShortNumberSize = 16;
TQ_EXPORT char* TQItoa(int32_t value, char* buffer);
inline char* TQShortToText(int16_t value, char* buffer) { return TQItoa(value, buffer); }
// Six significant digits.
TQ_EXPORT char* TQFloatToText(float value, char* buffer);

TQ_EXPORT double TQFloor(double value);

// For numbers that are stored with their most significant byte first.
constexpr bool TQIsLittleEndian() { return std::endian::native == std::endian::little; }
TQ_EXPORT double TQReadDoubleReversed(const char* bytes);
TQ_EXPORT int32_t TQReadLongReversed(const char* bytes);
TQ_EXPORT uint16_t TQReadShortBigEndian(const char* bytes);
