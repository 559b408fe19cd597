// A quad decal (blood on a wall, frost on a pane): a flat picture laid on a
// surface, the object's forward pointing out of the surface. It draws as a
// transparent quad `size` metres across, lifted `lift` off the surface so it
// never fights the surface for depth.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

namespace engine {

class MeshRenderer;

class Decal : public Component {
 public:
  Material* material = nullptr;
  Vec2 size{1.f};
  float lift = 0.005f;

  void awake() override;
  MeshRenderer* renderer() const { return renderer_; }

  template <class Table>
  static void describe(Table& t) {
    t.field("material", &Decal::material);
    t.field("size", &Decal::size);
    t.field("lift", &Decal::lift);
  }

 private:
  MeshRenderer* renderer_ = nullptr;
};

}  // namespace engine
