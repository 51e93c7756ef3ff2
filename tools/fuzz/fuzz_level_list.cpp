// The level list, "LevelData/LevelList".
#include "fuzz_runtime.h"
#include "game/flow/level_data_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace loftwing;
  const auto list = game::ParseLevelList(fuzz::AsText(data, size), "LevelData/LevelList");
  // A list that reads must have a level count from 1 to kMaxLevelCount; otherwise the trap makes
  // the fuzzer record a crash.
  if (!list) {
    fuzz::CheckReason(list.error());
  } else if (list.value().levelCount < 1 || list.value().levelCount > game::kMaxLevelCount) {
    __builtin_trap();
  }
  return 0;
}
