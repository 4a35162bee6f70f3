/*
 * Routes a channel's output to off_ while the channel is disabled, otherwise to the override if
 * there is one, and otherwise to the channel's own indenter.
 */
#include "corekit/console.h"

#include "corekit/process_slot.h"

namespace {

TQProcessSlot<TQConsole> process_console;

}  // namespace

void TQConsole::SetOverride(TQOutArchive* archive) {
  // Resetting to the archive already held would delete it while it is in use.
  if (archive != override_.get()) override_.reset(archive);
  for (Channel& channel : channels_) channel.enabled = true;
}

TQOutArchive& TQConsole::ArchiveOf(Channel& channel) {
  if (!channel.enabled) return off_;
  return override_ ? *override_ : channel.indenter;
}

TQOutArchive* TQConsole::Indent(Channel& channel) {
  channel.indenter.Indent();
  return &ArchiveOf(channel);
}

TQConsole* TQGetConsole() { return process_console.Get(); }

void TQSetConsole(std::unique_ptr<TQConsole> console) { process_console.Reset(std::move(console)); }
