#pragma once

#include <memory>

#include "tree.h"

// The catalogue is the blob that holds a container's tree. Its checksum covers the names, the structure and the chunks'
// own checksums, so nothing that SQLite says about a damaged file has to be believed. Little-endian:
//
//   catalogue = checksum:u64 node
//   node      = count:u32 { name node }  count:u32 { name count:u32 { id:i64 size:u32 checksum:u64 } }
//   name      = length:u32 bytes
namespace tq::containers {

// The ids of chunks are above this one.
constexpr int64_t kCatalogueId = 0;

void WriteCatalogue(BlobFile& file, const Node& root);
Node ReadCatalogue(const std::shared_ptr<const BlobFile>& file);

}  // namespace tq::containers
