#include <emscripten.h>

#include <string>

#include "engine/core/log.h"
#include "engine/data/folder_sync.h"

namespace loftwing::engine {

namespace {

// The page mounts the data folder on IndexedDB before main and runs the copies one at a time
// (web/storage.js); a change made while one runs is carried by the next.
EM_JS(void, AskPageToSync, (), {
  if (Module.loftwingStorage)
    Module.loftwingStorage.sync();
});

}  // namespace

Status SyncFolder(const std::filesystem::path& /*folder*/) {
  AskPageToSync();
  return Status::Ok();
}

extern "C" EMSCRIPTEN_KEEPALIVE void loftwing_data_synced() {
  Log::Info("data synced");
}

// Told once by the page, when IndexedDB could not be opened or refused a copy (its quota reached).
extern "C" EMSCRIPTEN_KEEPALIVE void loftwing_storage_unavailable(const char* reason) {
  Log::Warning(std::string("Browser storage unavailable (") + reason +
               "): progress will not be kept after this page closes; playing on in memory");
}

}  // namespace loftwing::engine
