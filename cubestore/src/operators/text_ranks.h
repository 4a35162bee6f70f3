#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "corekit/string.h"

namespace tq {

enum class TextOrder { Bytes, AlphabetIgnoringCase };

// Each text's place in the order. Texts that tie share theirs.
std::vector<uint32_t> RankTexts(std::span<const TQString> texts, TextOrder order);

}  // namespace tq
