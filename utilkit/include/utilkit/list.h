#pragma once

#include <cstdint>

#include "corekit/list.h"

// Has no stored form.
class TQ_EXPORT TQListULong : public TQList<uint32_t> {
  TQ_DECLARE_CLASS();

  using TQList::TQList;
};
