// The monster's eat sequence, which ends by reloading the game scene at the
// last checkpoint, and the laugh's fades.
#include <algorithm>

#include "actors/actor_calls.h"
#include "actors/sc_gerakan_monster.h"
#include "frontend/inter_iklan.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "shared/edition.h"

namespace game {

engine::Sequence sc_gerakan_monster::ubah_wajah_monster() {
  co_await engine::wait(0.75);
  if (audio_player) audio_player->play_one_shot(suara_player_teriak);
  co_await engine::wait(1.0);

  // The second face goes into slot 1 of the body's material list.
  if (mesh_render_monster) {
    mats = mesh_render_monster->materials;
    if (mats.size() < 2) mats.resize(2, nullptr);
    mats[1] = material_muka_monster_2;
    mesh_render_monster->set_materials(mats);
  }
  co_await engine::wait(1.5);

  aktor::set_active(Panel_efek_darah, true);
  if (audio_player_2) audio_player_2->play_one_shot(suara_efek_darah);
  co_await engine::wait(1.0);

  if (!desktop) {
    if (inter_Iklan) inter_Iklan->ShowInterstitialAd();
    co_await engine::wait(1.0);
  }

  start_sequence(FadeOut(audio_ketawa_monster, 1.5f, 0.5f));
  co_await engine::wait(2.0);

  const char* game_scene = scenes_of(edition_of(desktop)).game;
  if (engine().scene_exists(game_scene)) engine().load_scene_async(game_scene);
}

// Steps of the starting volume's share, so a fade of the whole volume takes
// FadeTime; the source keeps its volume within 0..1.
engine::Sequence sc_gerakan_monster::FadeOut(engine::AudioSource* audioSource, float FadeTime, float target_vol) {
  if (!audioSource) co_return;
  const float base = audioSource->volume;
  while (audioSource->volume > target_vol) {
    audioSource->volume = std::clamp(audioSource->volume - base * time().delta / FadeTime, 0.f, 1.f);
    co_await engine::next_frame();
  }
}

engine::Sequence sc_gerakan_monster::FadeIn(engine::AudioSource* audioSource, float FadeTime) {
  if (!audioSource) co_return;
  constexpr float base = 0.5f;
  while (audioSource->volume < 1.f) {
    audioSource->volume = std::clamp(audioSource->volume + base * time().delta / FadeTime, 0.f, 1.f);
    co_await engine::next_frame();
  }
  audioSource->volume = 1.f;
  if (!menemukan_player) kembali_ke_posisi_awal();
}

void sc_gerakan_monster::invoke_fade_in() {
  if (desktop && !object().active_in_hierarchy()) return;
  start_sequence(FadeIn(audio_ketawa_monster, 1.f));
}

void sc_gerakan_monster::monster_menghilang_the_end(float durasi) {
  menemukan_player = false;
  start_sequence(FadeOut(audio_ketawa_monster, durasi, 0.f));
}

}  // namespace game
