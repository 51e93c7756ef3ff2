// The glider tables: the packaged "GliderParts/GliderTable" the game loads, and the authored part
// data the import reads. Whatever the import accepts, it writes as a table the game reads back.
#include "fuzz_runtime.h"
#include "game/data/glider_table_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace loftwing;
  const std::string_view text = fuzz::AsText(data, size);
  const auto table = game::ReadGliderTable(text, "GliderParts/GliderTable");
  if (!table)
    fuzz::CheckReason(table.error());

  const auto authored = game::ParseGliderPartData(text, "GliderPartData.json");
  if (!authored) {
    fuzz::CheckReason(authored.error());
    return 0;
  }
  if (!game::ValidateGliderTable(authored.value()))
    return 0;
  const auto reread =
      game::ReadGliderTable(game::WriteGliderTable(authored.value()), "GliderParts/GliderTable");
  if (!reread || reread.value().size() != authored.value().size())
    __builtin_trap();
  return 0;
}
