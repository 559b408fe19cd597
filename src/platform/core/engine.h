// The engine: time, the services, the current scene and the frame loop.
//
// One Engine runs one scene at a time. Engine::step() is the whole frame in
// one place; scene changes requested during a frame happen at its end.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/edition.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/service.h"
#include "platform/core/settings.h"
#include "platform/core/time.h"
#include "platform/core/transcript.h"

namespace engine {

class SceneDocument;

// A scene loading in the background. Progress runs from 0 to 0.9 while
// activation is held back; once allowed, the scene replaces the current one at
// the end of a frame and done() turns true. In a headless engine the file is
// read by the end of the frame that asked for it (the same frame every run);
// a windowed one keeps reading in the background.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool allow_activation = true;
  const std::string& scene_name() const { return name_; }

 private:
  friend class Engine;
  std::string name_;
  float progress_ = 0.f;
  bool done_ = false;
  bool switching_ = false;
  std::future<std::shared_ptr<SceneDocument>> reading_;
  std::shared_ptr<SceneDocument> document_;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Transcript& transcript() { return transcript_; }
  void log(std::string_view text) { transcript_.log(text); }
  Random& random() { return random_; }
  Settings& settings() { return settings_; }
  AssetLibrary& assets() { return assets_; }
  ServiceSet& services() { return services_; }
  template <class T>
  T* service() const { return services_.find<T>(); }

  // The saved progress store; owned by the program, set before the first scene.
  Store& store() const;
  void set_store(Store* store) { store_ = store; }
  bool has_store() const { return store_ != nullptr; }

  // Which game edition runs; the program sets it before the first scene.
  Edition edition = Edition::desktop;
  bool headless = true;

  // ---- scenes ----
  // Folder of scene files: <folder>/<name>.json.
  void set_scene_folder(std::string folder) { scene_folder_ = std::move(folder); }
  std::string scene_path(const std::string& name) const;
  bool scene_exists(const std::string& name) const;
  // Runs for every new scene before its objects are made (install systems).
  void on_scene_created(std::function<void(Scene&)> hook) { created_hooks_.push_back(std::move(hook)); }
  // Runs after a scene's objects exist and have been woken, before their start.
  void on_scene_loaded(std::function<void(Scene&)> hook) { loaded_hooks_.push_back(std::move(hook)); }
  // Loads a scene at once (program start, tests). Throws SceneError.
  Scene& load_scene_now(const std::string& name);
  // Builds a scene from an in-memory document (tests and fixtures).
  Scene& load_scene_document(std::shared_ptr<SceneDocument> document);
  // Empty scene for tests that build objects in code.
  Scene& load_empty_scene(const std::string& name = "empty");
  // Replaces the current scene at the end of this frame.
  void load_scene(const std::string& name);
  // Starts a background load.
  std::shared_ptr<AsyncLoad> load_scene_async(const std::string& name);
  Scene* scene() const { return scene_.get(); }
  Scene& current_scene() const;

  // ---- the loop ----
  // One frame of `dt` real seconds.
  void step(float dt);
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  void set_time_scale(float scale) { time_.scale = scale < 0.f ? 0.f : scale; }

 private:
  void switch_scene(std::shared_ptr<SceneDocument> document);
  void poll_async_loads();

  Time time_;
  Transcript transcript_;
  Random random_;
  Settings settings_;
  AssetLibrary assets_;
  ServiceSet services_;
  Store* store_ = nullptr;
  std::string scene_folder_ = "assets/scenes";
  std::vector<std::function<void(Scene&)>> created_hooks_;
  std::vector<std::function<void(Scene&)>> loaded_hooks_;
  std::unique_ptr<Scene> scene_;
  std::shared_ptr<SceneDocument> next_scene_;
  std::string next_scene_name_;
  std::vector<std::shared_ptr<AsyncLoad>> async_loads_;
  bool quit_requested_ = false;
};

}  // namespace engine
