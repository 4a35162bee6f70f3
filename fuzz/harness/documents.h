#pragma once

#include <memory>

#include "cubestore/store.h"

namespace tq::fuzz {

// With the built-in functions.
std::unique_ptr<TQLDB> CreateDocument();

// From the bytes of a stream "Data". Null when they do not load.
std::unique_ptr<TQLDB> LoadDocument(TQInArchive& bytes);

// Both one by one and in batches, which have to agree.
void ReadEveryCell(TQLDB& document);

// Whatever can be saved has to load again.
void SaveAndReload(const TQLDB& document);

}  // namespace tq::fuzz
