/*
 * Enters the actor classes in the component registry under the names given here, the twinned ones
 * twice.
 */
#include "actors/register.h"

#include "actors/EnemyAI.h"
#include "actors/FieldOfView.h"
#include "actors/glimpse.h"
#include "actors/pose_follow.h"
#include "actors/sc_gerakan_agen_mib.h"
#include "actors/sc_gerakan_monster.h"
#include "actors/sc_gerakan_temen.h"
#include "actors/sc_test.h"
#include "actors/talk_while_speaking.h"
#include "platform/core/type_registry.h"

namespace game {

namespace {
// T needs a public bool desktop that can be assigned; PoseFollow and Glimpse have none and are
// added directly.
template <class T>
void with_twin(engine::ComponentRegistry& r, const std::string& name) {
  r.add<T>(name);
  // The callback sets the flag on the component it is handed, so "FieldOfView_PC" is the same
  // class as "FieldOfView" with desktop true.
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
