#include "actors/register.h"

// The field tables name every engine type the characters are wired to, so all
// of them must be complete here.
#include "actors/EnemyAI.h"
#include "actors/FieldOfView.h"
#include "actors/glimpse.h"
#include "actors/pose_follow.h"
#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "actors/sc_test.h"
#include "actors/talk_while_speaking.h"
#include "dialogue/sc_dialog.h"
#include "frontend/inter_iklan.h"
#include "platform/anim/animator.h"
#include "platform/anim/head_aim.h"
#include "platform/anim/rig.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "progress/sc_aksi_player.h"

namespace game {

namespace {
template <class T>
void with_twin(engine::ComponentRegistry& r, const std::string& name) {
  r.add<T>(name);
  r.add<T>(name + "_PC", [](T& c) { c.desktop = true; });
}
}  // namespace

void register_actors_components(engine::ComponentRegistry& registry) {
  with_twin<sc_gerakan_monster>(registry, "sc_gerakan_monster");
  with_twin<FieldOfView>(registry, "FieldOfView");
  with_twin<EnemyAI>(registry, "EnemyAI");
  with_twin<sc_gerakan_temen>(registry, "sc_gerakan_temen");
  with_twin<sc_gerakan_agen_mib>(registry, "sc_gerakan_agen_mib");
  registry.add<sc_test>("sc_test");
  registry.add<PoseFollow>("PoseFollow");
  registry.add<Glimpse>("Glimpse");
  registry.add<TalkWhileSpeaking>("TalkWhileSpeaking");
}

}  // namespace game
