#include "utilkit/process_flags.h"

#include <atomic>

namespace {

std::atomic<uint32_t> blind_flag;
std::atomic<uint32_t> batch_flag;

}  // namespace

bool TQIsBlind() { return blind_flag != 0; }
uint32_t Get_bApplicationIsBlind() { return blind_flag; }
void Set_bApplicationIsBlind(uint32_t flag) { blind_flag = flag; }

bool TQIsBatch() { return batch_flag != 0; }
uint32_t Get_bApplicationIsBatch() { return batch_flag; }
void Set_bApplicationIsBatch(uint32_t flag) { batch_flag = flag; }
