/*
 * Reads and writes whole-number progress through the engine's store; with no store open, a write
 * is dropped without notice.
 */
#include "player/scene_calls.h"

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace game::player {

int stored_int(engine::Engine& engine, std::string_view key) {
  return engine.has_store() ? engine.store().get_int(key) : 0;
}

void store_int(engine::Engine& engine, std::string_view key, int value) {
  if (engine.has_store()) engine.store().set_int(key, value);
}

}  // namespace game::player
