/*
 * Settles on one material at awake and asks the camera for depth, then refreshes that material
 * from the fields at each render, so changed values show at the next one.
 */
#include "effects/Fog.h"

#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace game {

Fog::Fog() = default;
Fog::~Fog() = default;

void Fog::awake() {
  // A material set in the editor wins; otherwise made_ owns the new one and fogMat only borrows
  // it.
  if (!fogMat && fogShader) {
    made_ = engine::Material::from_shader(*fogShader);
    fogMat = made_.get();
  }
  // OR-ed in, so depth modes already set on this camera stay on.
  if (auto* cam = object().get<engine::Camera>())
    cam->depth_texture_mode = cam->depth_texture_mode | engine::DepthTextureMode::depth;
}

void Fog::render_image(engine::EffectContext& context) {
  if (!fogMat) {
    context.blit(nullptr);
    return;
  }
  fogMat->set_vector("_FogColor", fogColor);
  fogMat->set_float("_FogDensity", fogDensity);
  fogMat->set_float("_FogOffset", fogOffset);
  fogMat->set_vector("_FarColor", far_colour());
  context.blit(fogMat);
}

engine::Color Fog::far_colour() const {
  const auto* cam = object().get<engine::Camera>();
  return cam ? cam->clear_color : engine::Color(0.f, 0.f, 0.f, 1.f);
}

// Tests the material's own shader, not fogShader, so an editor-set material counts too.
bool Fog::folds_forward() const { return fogMat && fogMat->shader && fogMat->shader->name == "fog"; }

void Fog::describe(engine::TypeBuilder<Fog>& t) {
  t.field("fogShader", &Fog::fogShader);
  t.field("fogColor", &Fog::fogColor);
  t.field("fogDensity", &Fog::fogDensity);
  t.field("fogOffset", &Fog::fogOffset);
  t.field("fogMat", &Fog::fogMat);
}

}  // namespace game
