// The game-over panel of the three endings and its sounds.
#include <algorithm>
#include <string>

#include "dialogue/panel_calls.h"
#include "dialogue/sc_dialog.h"
#include "frontend/inter_iklan.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "progress/progress_keys.h"

namespace game {

namespace {

// "Ending 2/3" -> "2": the transcript names the ending by its number.
std::string ending_number(const std::string& text_ending) {
  const auto space = text_ending.find(' ');
  const auto slash = text_ending.find('/');
  if (space == std::string::npos || slash == std::string::npos || slash <= space) return text_ending;
  return text_ending.substr(space + 1, slash - space - 1);
}

}  // namespace

void sc_dialog::munculkan_game_over_1() {
  str_text_ending = "Ending 1/3";
  dialogue::show_text(Text_pesan_game_over,
                      progress::indonesian(engine()) ? "\"Efek 2 tahun menganggur\"" : "\"Effect 2 year being jobless\"");
  start_sequence(invoke_panel_game_over_muncul(1));
}

engine::Sequence sc_dialog::invoke_panel_game_over_muncul(int durasi1) {
  if (!desktop) dialogue::set_active(tombol_game_over, false);
  // Any ending lets the menu invite the player to rate the game.
  engine().store().set_int(progress::key::munculkan_rate_us, 1);
  dialogue::show_text(text_ending_ke, str_text_ending);
  co_await engine::wait(durasi1);

  dialogue::set_active(Panel_hitam_aja, true);
  if (!desktop && inter_Iklan) inter_Iklan->ShowInterstitialAd();
  co_await engine::wait(1.0);

  efek_suara_ending();
  dialogue::set_active(Panel_game_over, true);
  dialogue::transcribe_panel(engine(), text_ending_ke);
  dialogue::transcribe_panel(engine(), Text_pesan_game_over);
  engine().transcript().emit("ending", ending_number(str_text_ending));
  if (desktop) {
    sudah_game_over = true;
    dialogue::set_active(tombol_game_over, true);
    dialogue::set_aksi(anim_cc_game_over, 1);
    co_return;
  }
  dialogue::set_aksi(anim_cc_game_over, 1);
  co_await engine::wait(5.0);
  dialogue::set_active(tombol_game_over, true);
}

void sc_dialog::efek_suara_ending() {
  dialogue::play_once(audio_cc_Bagian_suara_ending_1, suara_gong_ending);
  start_sequence(FadeIn(audio_cc_Bagian_suara_ending_2, 2.5f));
}

// Raises the volume toward 1 from wherever it stands; playback is the scene's.
// The last step stops at 1 rather than overshooting it for a frame.
engine::Sequence sc_dialog::FadeIn(engine::AudioSource* audioSource, float FadeTime) {
  if (!audioSource) co_return;
  while (audioSource->volume < 1.f && FadeTime > 0.f) {
    audioSource->volume = std::min(1.f, audioSource->volume + 0.5f * time().delta / FadeTime);
    co_await engine::next_frame();
  }
  audioSource->volume = 1.f;
}

}  // namespace game
