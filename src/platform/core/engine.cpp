/*
 * Runs one scene at a time through a fixed frame order and swaps scenes between frames. load_scene
 * and load_scene_async check that the file exists and then only record a request, which step()
 * picks up after the last end_frame; the other load calls replace the scene at once. Both ways
 * meet in switch_scene, which unloads the old scene before it builds and awakens the new one.
 */
#include "platform/core/engine.h"

#include <filesystem>
#include <stdexcept>

#include "platform/core/scene_file.h"

namespace engine {

Engine::Engine() {
  // Uses the unscaled clock, so transcript times keep advancing while the time scale is 0.
  transcript_.set_clock([this] { return time_.unscaled_time; });
}

Engine::~Engine() {
  // The scene goes first: unloading it runs on_disable and on_destroy, which can still ask the
  // engine for services.
  scene_.reset();
  services_.clear();
}

Store& Engine::store() const {
  if (!store_) throw std::logic_error("no saved progress store is open");
  return *store_;
}

std::string Engine::scene_path(const std::string& name) const { return scene_folder_ + "/" + name + ".json"; }

bool Engine::scene_exists(const std::string& name) const {
  // With an error_code a failed lookup counts as a missing scene instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(scene_path(name), ec);
}

Scene& Engine::current_scene() const {
  if (!scene_) throw std::logic_error("no scene is loaded");
  return *scene_;
}

Scene& Engine::load_scene_now(const std::string& name) {
  if (!scene_exists(name)) throw SceneError(scene_path(name) + ": no scene named '" + name + "'");
  switch_scene(read_scene_file(scene_path(name), name));
  return *scene_;
}

Scene& Engine::load_scene_document(std::shared_ptr<SceneDocument> document) {
  switch_scene(std::move(document));
  return *scene_;
}

Scene& Engine::load_empty_scene(const std::string& name) {
  auto doc = std::make_shared<SceneDocument>();
  doc->name = name;
  doc->path = "(empty)";
  switch_scene(doc);
  return *scene_;
}

void Engine::load_scene(const std::string& name) {
  if (!scene_exists(name)) throw SceneError(scene_path(name) + ": no scene named '" + name + "'");
  // A second request in the same frame overwrites the first, so the last name wins.
  next_scene_name_ = name;
}

std::shared_ptr<AsyncLoad> Engine::load_scene_async(const std::string& name) {
  if (!scene_exists(name)) throw SceneError(scene_path(name) + ": no scene named '" + name + "'");
  auto load = std::make_shared<AsyncLoad>();
  load->name_ = name;
  load->allow_activation = true;
  const std::string path = scene_path(name);
  // The lambda copies path and name because the reader thread can outlast this call. An exception
  // in the reader stays in the future until get().
  load->reading_ = std::async(std::launch::async, [path, name] { return read_scene_file(path, name); });
  async_loads_.push_back(load);
  return load;
}

void Engine::poll_async_loads() {
  for (auto& load : async_loads_) {
    // Headless runs wait for the reader at the end of the frame that asked
    // for it, so a load can never land on a frame the wall clock chose.
    if (!load->document_ && load->reading_.valid() &&
        (headless || load->reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
      load->document_ = load->reading_.get();  // rethrows a SceneError from the reader
      load->progress_ = 0.9f;
    }
    // next_scene_ holds one document, so a second load that is ready in the same frame waits for a
    // later one.
    if (load->document_ && load->allow_activation && !load->switching_ && !next_scene_) {
      load->switching_ = true;
      next_scene_ = load->document_;
    }
  }
}

void Engine::switch_scene(std::shared_ptr<SceneDocument> document) {
  if (scene_) {
    scene_->unload();
    scene_.reset();
  }
  auto scene = std::make_unique<Scene>(*this, document->name);
  // Set before the hooks and the build, so code they run already finds the new scene through the
  // engine.
  scene_ = std::move(scene);
  for (auto& hook : created_hooks_) hook(*scene_);
  try {
    build_scene(*document, *scene_, assets_);
  } catch (...) {
    // A failed build leaves no scene at all, since the old one is already gone; current_scene()
    // then throws until another load succeeds.
    scene_.reset();
    throw;
  }
  transcript_.emit("scene", document->name);
  scene_->awaken();
  for (auto& hook : loaded_hooks_) hook(*scene_);
}

// The whole frame, in order.
void Engine::step(float dt) {
  time_.unscaled_delta = dt;
  // With dt 0.02 and scale 0.5, delta is 0.01: time_.time gains 0.01 and unscaled_time gains 0.02.
  time_.delta = dt * time_.scale;
  time_.unscaled_time += dt;
  time_.time += time_.delta;
  ++time_.frame;
  const bool running = time_.scale > 0.f;

  services_.each([](Service& s) { s.begin_frame(); });
  if (scene_) {
    Scene& scene = *scene_;
    scene.systems().each([](Service& s) { s.begin_frame(); });
    // Starts come before updates, so a component started in this frame also gets its first update
    // in it.
    scene.run_starts();
    if (running) scene.systems().each([&](Service& s) { s.fixed_step(time_.delta); });
    scene.run_updates();
    scene.run_sequences(time_.delta);  // a paused game runs only the waits on the real clock
    if (running) scene.run_delayed_calls(time_.delta);
    scene.run_late_updates();
    scene.systems().each([&](Service& s) { s.late_step(time_.delta); });
    scene.systems().each([](Service& s) { s.render(); });
    services_.each([](Service& s) { s.render(); });
    // Runs after rendering, so an object destroyed during the updates is still there for this
    // frame's late updates and drawing.
    scene.flush_destroyed();
    scene.systems().each([](Service& s) { s.end_frame(); });
  }
  services_.each([](Service& s) { s.end_frame(); });

  // Scene changes take effect between frames.
  poll_async_loads();
  if (!next_scene_name_.empty()) {
    // The request is cleared before the file is read, so a read that throws is not repeated every
    // frame.
    const std::string name = std::exchange(next_scene_name_, {});
    switch_scene(read_scene_file(scene_path(name), name));
  } else if (next_scene_) {
    auto doc = std::exchange(next_scene_, {});
    switch_scene(doc);
    for (auto& load : async_loads_)
      if (load->document_ == doc) {
        load->progress_ = 1.f;
        load->done_ = true;
      }
    // Only the engine's reference goes; a caller holding the AsyncLoad can still read done() and
    // progress().
    std::erase_if(async_loads_, [](const auto& l) { return l->done_; });
  }
}

}  // namespace engine
