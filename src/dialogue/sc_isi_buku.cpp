// The cult's book: five pages turned one by one while the monster waits.
#include "dialogue/sc_isi_buku.h"

#include "actors/sc_gerakan_monster.h"
#include "dialogue/panel_calls.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/settings/key_bindings.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "player/pad_layout.h"
#include "progress/progress_keys.h"

namespace game {

namespace {

struct Halaman {
  const char* judul_inggris;
  const char* judul_indonesia;
  const char* isi_inggris;
  const char* isi_indonesia;
};

// The first page is a summoning verse in the cult's own tongue, the same in both languages.
constexpr const char* kMantra =
    "toolor biyik, deŋiz kök bolso. jer başkaruuçusunun sürötü bakıt alıp kelet. adattan tış formada kelip, "
    "adamdar menen süylöşkön kuday";

constexpr Halaman kHalaman[] = {
    {"Mantra to summon God", "Mantra pemanggil Dewa", kMantra, kMantra},
    {"He finally came", "Dia akhirnya datang",
     "The ruler of the world. We call him \"The smiling\". He really likes frozen places",
     "Sosok penguasa dunia. Kami menyebutnya \"The smiling\". Ia sangat menyukai tempat yang membeku"},
    {"The God who brings happiness", "Dewa pembawa kebahagiaan",
     "He is a God who is believed to be able to give happiness, wealth and whatever His people want",
     "Dia adalah dewa yang diramalkan bisa memberikan kebahagiaan, kekayaan dan apapun yang umatnya inginkan"},
    {"Happiness requires sacrifices", "Kebahagiaan butuh pengorbanan",
     "The smiling comes with hunger. He really likes meat. Especially human flesh",
     "The smilling datang dengan keadaan lapar. Ia sangat menyukai daging. Terutama daging manusia"},
    {"Need 7 human sacrifices", "Butuh 7 korban manusia",
     "The smiling can grant all wishes if His people are able to provide 7 human sacrifices",
     "The smiling dapat mengabulkan segala permintaan jika umatnya mampu memberikan 7 korban manusia"},
};
constexpr int kJumlahHalaman = static_cast<int>(std::size(kHalaman));

}  // namespace

void sc_isi_buku::awake() {
  dialogue::set_active(panel_buku, false);
  id_isi_buku = 0;
  if (desktop) bs_tekan_space_buku = false;
}

// The touch edition's page button is tapped; a controller's next button
// presses it while it is up (it comes back a second after each page). On the
// desktop, holding Space turns at most one page per permission from the page timer.
void sc_isi_buku::update() {
  auto* input = engine().service<engine::Input>();
  if (!desktop) {
    if (reads_keys(input, desktop) && input->key_down(engine::bound_key(engine(), "next")) && tombol_next_buku &&
        tombol_next_buku->active_in_hierarchy())
      fungsi_tombol_next_buku();
    return;
  }
  if (input && input->key(engine::bound_key(engine(), "next")) && bs_tekan_space_buku) {
    fungsi_tombol_next_buku();
    bs_tekan_space_buku = false;
  }
}

void sc_isi_buku::munculkan_buku() {
  id_isi_buku = 0;
  if (desktop && !varian_pc1) bs_tekan_space_buku = true;
  dialogue::play_once(audio_cc_buku, suara_ambil_item);
  ganti_text_buku();
  dialogue::set_active(panel_buku, true);
}

void sc_isi_buku::fungsi_tombol_next_buku() {
  id_isi_buku += 1;
  ganti_text_buku();
  dialogue::play_once(audio_cc_buku, suara_buku);
  dialogue::show_text(Text_judul_buku, str_judul);
  dialogue::show_text(Text_isi_buku, str_isi);
  if (id_isi_buku < kJumlahHalaman) transcribe_page();
  dialogue::set_active(tombol_next_buku, false);
  start_sequence(proses_fungsi_tombol_next_buku());
}

void sc_isi_buku::ganti_text_buku() {
  if (id_isi_buku >= 0 && id_isi_buku < kJumlahHalaman) {
    const Halaman& h = kHalaman[id_isi_buku];
    const bool id = progress::indonesian(engine());
    str_judul = id ? h.judul_indonesia : h.judul_inggris;
    str_isi = id ? h.isi_indonesia : h.isi_inggris;
  }
  if (id_isi_buku == 0) {
    if (sc_Gerakan_Monster) sc_Gerakan_Monster->pause_gerakan_monster();
    dialogue::show_text(Text_judul_buku, str_judul);
    dialogue::show_text(Text_isi_buku, str_isi);
    transcribe_page();
    if (desktop) lg_baca_buku = true;
  } else if (id_isi_buku == kJumlahHalaman) {
    // Past the last page the book closes, and the co-worker's last talk changes.
    if (desktop) lg_baca_buku = false;
    dialogue::set_active(panel_buku, false);
    engine().store().set_int(progress::key::sudah_baca_buku, 1);
    if (sc_Gerakan_Monster) sc_Gerakan_Monster->lanjutkan_gerakan_monster();
  }
}

void sc_isi_buku::transcribe_page() {
  engine().transcript().emit("book", str_judul);
  engine().transcript().emit("book", str_isi);
}

// One wait and no early co_return: clang 14 (the web build's compiler) crashes
// splitting this coroutine when it returns from inside a branch.
engine::Sequence sc_isi_buku::proses_fungsi_tombol_next_buku() {
  co_await engine::wait(desktop ? 1.5 : 1.0);
  if (!desktop || lg_baca_buku) {
    dialogue::set_active(tombol_next_buku, true);
    if (desktop) bs_tekan_space_buku = true;
  }
}

void sc_isi_buku::describe(engine::TypeBuilder<sc_isi_buku>& t) {
  t.field("Text_judul_buku", &sc_isi_buku::Text_judul_buku);
  t.field("Text_isi_buku", &sc_isi_buku::Text_isi_buku);
  t.field("tombol_next_buku", &sc_isi_buku::tombol_next_buku);
  t.field("panel_buku", &sc_isi_buku::panel_buku);
  t.field("audio_cc_buku", &sc_isi_buku::audio_cc_buku);
  t.field("suara_buku", &sc_isi_buku::suara_buku);
  t.field("suara_ambil_item", &sc_isi_buku::suara_ambil_item);
  t.field("sc_Gerakan_Monster", &sc_isi_buku::sc_Gerakan_Monster);
  t.field("id_isi_buku", &sc_isi_buku::id_isi_buku);
  t.field("str_judul", &sc_isi_buku::str_judul);
  t.field("str_isi", &sc_isi_buku::str_isi);
  t.field("bs_tekan_space_buku", &sc_isi_buku::bs_tekan_space_buku);
  t.field("lg_baca_buku", &sc_isi_buku::lg_baca_buku);
  t.method("fungsi_tombol_next_buku", &sc_isi_buku::fungsi_tombol_next_buku);
}

}  // namespace game
