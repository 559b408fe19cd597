// The monster's vision cone: after movement it casts a flat fan of rays, draws
// the fan as a mesh and sets the monster hunting while any ray meets the
// player; after losing sight for the waiting time it ends the hunt. While its
// monster is inactive it sleeps: no rays, and it counts no sighting. Headless,
// it casts no rays either while no player is within their reach.
//
// Desktop twin "FieldOfView_PC" (desktop = true): waits 7 s instead of 5 s.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/forward.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace game {
class sc_gerakan_monster;

class FieldOfView : public engine::Component {
 public:
  FieldOfView();
  ~FieldOfView() override;

  bool desktop = false;

  engine::Mesh* mesh = nullptr;  // made at creation, rebuilt every frame
  engine::Vec3 origin{0.f, 0.f, 0.f};
  float startAngle = 0.f;
  engine::MeshRenderer* meshFilter = nullptr;  // shows `mesh`
  int rayCount = 2;
  float fieldOfView = 90.f;
  float distance = 50.f;
  engine::Vec3 offset{0.f, 0.f, 0.f};
  int targetMask = 0;  // layer mask: layers that count as the player
  int layerMask = 0;   // layer mask: layers the rays collide with
  game::sc_gerakan_monster* sc_Gerakan_Monster = nullptr;
  int jml_yg_kena = 0;
  bool sekali = false;
  bool melihat = false;

  // Engine hooks.
  void awake() override;
  void late_update() override;

  void SetOrigin(engine::Vec3 origin_point);
  void SetDirection(engine::Vec3 direction);
  static bool CompareLayer(int layer, int mask);
  engine::Sequence cek_keberadaan_player_yang_ketemu();

 private:
  // Casts the rays, counts those that meet the player and makes the mesh.
  void cast_fan();
  bool target_may_be_in_reach();
  // The cone owns what it makes: its mesh, and a translucent material when the
  // scene gives the mesh holder none.
  std::unique_ptr<engine::Mesh> own_mesh_;
  std::unique_ptr<engine::Material> own_material_;

 public:

  static void describe(engine::TypeBuilder<FieldOfView>& t);
};

}  // namespace game
