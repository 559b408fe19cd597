/*
 * Creates, resets and clears the saved progress, with the text under id_player as the sign that
 * the store was set up. Each group of writes runs in one transaction, so a half-reset story is not
 * left behind.
 */
#include "progress/progress_keys.h"

#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace game::progress {

bool create_on_first_run(engine::Store& store) {
  if (!store.get_text(key::id_player).empty()) return false;
  store.transaction([&] {
    store.set_text(key::id_player, kCreatedMarker);
    for (auto key : kStoryKeys) store.set_int(key, 0);
    for (auto key : kKeptKeys) store.set_int(key, 0);
  });
  return true;
}

void reset_progress(engine::Store& store) {
  store.transaction([&] {
    for (auto key : kStoryKeys) store.set_int(key, 0);
  });
}

void restart_progress(engine::Store& store) {
  store.transaction([&] {
    store.set_text(key::id_player, kCreatedMarker);
    for (auto key : kStoryKeys) store.set_int(key, 0);
  });
}

void delete_all(engine::Store& store) { store.delete_all(); }

bool indonesian(const engine::Store& store) { return store.get_int(key::bahasa) == 1; }

// has_store is tested first, so store() is never reached without one.
bool indonesian(const engine::Engine& engine) { return engine.has_store() && indonesian(engine.store()); }

}  // namespace game::progress
