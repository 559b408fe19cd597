// The animation module's entry points: its component classes for scene files,
// and the install step that loads controllers and gives every scene an
// AnimationSystem.
#pragma once

namespace engine {

class ComponentRegistry;
class Engine;

// Animator, HeadAim and Rig.
void register_anim_components(ComponentRegistry& registry);
// Controller loader ("pintu" -> <assets>/animation/pintu.json) and the
// per-scene AnimationSystem.
void install_anim(Engine& engine);

}  // namespace engine
