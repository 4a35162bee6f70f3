/*
 * Moves archive bytes through a file and closes it at destruction; a short transfer counts as a
 * failure.
 */
#include "corekit/file_archive.h"

#include "corekit/file.h"
#include "corekit/memory_buffer.h"

TQFileInArchive::~TQFileInArchive() { file_.Close(); }

TQInArchive& TQFileInArchive::operator>>(TQMemoryBuffer& buffer) {
  // ReadBuffer leaves the position alone, so it is moved behind the new bytes here.
  if (const uint32_t count = ReadBuffer(buffer)) buffer.SetCurrent(buffer.GetCurrent() + count);
  return *this;
}

bool TQFileInArchive::ReadBytes(void* buffer, uint32_t count) { return file_.Read(buffer, count) == count; }

TQFileOutArchive::~TQFileOutArchive() { file_.Close(); }

bool TQFileOutArchive::WriteBytes(const void* data, uint32_t count) { return file_.Write(data, count) == count; }
