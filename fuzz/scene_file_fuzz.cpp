// Feeds arbitrary bytes to the scene-file reader and builder: any input must
// end in a scene or a SceneError, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/core/type_registry.h"

namespace {
class Probe : public engine::Component {
 public:
  int n = 0;
  float f = 0;
  engine::GameObject* other = nullptr;
  std::vector<engine::GameObject*> list;
  template <class T>
  static void describe(T& t) {
    t.field("n", &Probe::n);
    t.field("f", &Probe::f);
    t.field("other", &Probe::other);
    t.field("list", &Probe::list);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = [] {
    engine::component_registry().add<Probe>("Probe");
    return true;
  }();
  (void)registered;
  engine::Engine e;
  try {
    auto doc = engine::parse_scene_text(std::string(reinterpret_cast<const char*>(data), size), "/nonexistent/fuzz.json", "fuzz");
    e.load_scene_document(doc);
    e.step(1 / 60.f);
  } catch (const engine::SceneError&) {
  }
  return 0;
}
