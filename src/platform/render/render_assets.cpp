/*
 * Gives the asset library a way to turn a name into each kind of render asset, and gives every new
 * scene its render systems. The loaders are only stored here and read the asset root when they
 * run.
 */
#include "platform/render/render_assets.h"

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/render/camera_director.h"
#include "platform/render/material.h"
#include "platform/render/mesh_primitives.h"
#include "platform/render/model_assets.h"
#include "platform/render/post_process.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace engine {

void install_render_assets(Engine& engine) {
  AssetLibrary& lib = engine.assets();
  // The Mesh loader marks the install as done. Without this check a second call would hook scene
  // creation again, and each scene would get its systems twice.
  if (lib.can_load<Mesh>()) return;
  // The stored loaders keep this pointer, so the engine must outlive them.
  Engine* e = &engine;

  lib.set_loader<Texture>([e](const std::string& name) {
    const std::string root = e->assets().root();
    std::error_code ec;
    // The first folder holding the name wins. With ec, a path that cannot be examined counts as
    // absent instead of throwing.
    for (const char* folder : {"/textures/", "/sprites/"}) {
      const std::string path = root + folder + name + ".png";
      // Only the size now: the pixels are read when the picture is first
      // drawn and let go once uploaded, so they are never all held at once.
      if (std::filesystem::is_regular_file(path, ec)) return load_texture_file(path, true);
    }
    throw AssetError("texture '" + name + "': no file " + root + "/textures/" + name + ".png or " + root +
                     "/sprites/" + name + ".png");
  });
  install_model_assets(lib);
  lib.set_loader<Mesh>([e](const std::string& name) {
    // Model meshes are tried first, then primitives; a name neither knows ends in the error below.
    if (auto from_model = model_mesh_for_name(e->assets(), name)) return from_model;
    auto m = make_primitive_mesh(name);
    if (!m)
      throw AssetError("mesh '" + name + "': not a primitive (box, sphere, capsule, cylinder, plane, quad) or <model>/<mesh>");
    return m;
  });
  lib.set_loader<Material>([e](const std::string& name) {
    return load_material_file(e->assets().root(), name, e->assets());
  });
  lib.set_loader<Shader>([e](const std::string& name) { return Shader::load(e->assets().root() + "/shaders", name); });
  lib.set_loader<PostProcessProfile>([](const std::string&) { return std::make_unique<PostProcessProfile>(); });

  engine.on_scene_created([](Scene& scene) {
    scene.systems().add(std::make_unique<RenderSettings>());
    scene.systems().add(std::make_unique<CameraDirector>(scene));
  });
}

}  // namespace engine
