// The cult's book: five pages, the next-page timing of each edition, the
// stored flag at the end, and the monster held still while it is open.
#include <memory>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "dialogue/sc_isi_buku.h"
#include "player/pad_layout.h"

namespace {

// Drives the book component page by page in a bare scene with an in-memory store, and checks the
// labels, the page button, the stored flag and the monster's speed. BookScene wires the component
// while its object is inactive and then activates it. Tests open the book with munculkan_buku and
// turn pages by calling fungsi_tombol_next_buku or by sending input. Time moves in fixed frames of
// uji::kFrame, so a delay can be checked just before and just after it ends. The pages shown are
// read back from the engine's transcript.
enum class Variant { touch, desktop, desktop_pc1 };

class BookScene {
 public:
  explicit BookScene(Variant v, bool indonesian = false) {
    uji::register_once();
    store_ = engine::Store::open_memory();
    // The engine gets a raw pointer while store_ keeps ownership, so the store must stay alive as
    // long as frames run.
    e.set_store(store_.get());
    // The language is stored before the component exists, 1 for Indonesian and 0 for English, so
    // it is in place whenever a text is chosen.
    store_->set_int("bahasa", indonesian ? 1 : 0);
    input = &e.services().add(std::make_unique<engine::Input>());
    s = &e.load_empty_scene();
    auto& pasif = s->create_object("pasif");
    pasif.set_active(false);
    monster = &pasif.add<game::sc_gerakan_monster>();
    monster->navMeshAgent = &s->create_object("monster_nav", &pasif).add<engine::NavAgent>();
    monster->navMeshAgent->speed = 3.5f;

    auto& o = s->create_object("sc_isi_buku");
    // The object stays inactive until its pointers are set, so the component cannot wake half
    // wired.
    o.set_active(false);
    b = &o.add<game::sc_isi_buku>();
    b->desktop = v != Variant::touch;
    b->varian_pc1 = v == Variant::desktop_pc1;
    b->Text_judul_buku = &s->create_object("Text_judul_buku").add<engine::Label>();
    b->Text_isi_buku = &s->create_object("Text_isi_buku").add<engine::Label>();
    b->tombol_next_buku = &s->create_object("tombol_next_buku");
    b->panel_buku = &s->create_object("panel_buku");
    b->sc_Gerakan_Monster = monster;
    o.set_active(true);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.step(uji::kFrame);
  }
  // Rounds to the nearest frame: 0.95 s gives 57 frames and a further 0.1 s gives 6, which puts
  // the checks on either side of the 60 frames in one second.
  void step_seconds(double seconds) { step(static_cast<int>(seconds / uji::kFrame + 0.5)); }
  bool button() const { return b->tombol_next_buku->active_self(); }
  bool open() const { return b->panel_buku->active_self(); }
  float monster_speed() const { return monster->navMeshAgent->speed; }
  // Each page shown is two `book` lines: its title, then its text.
  std::vector<std::string> book_lines(size_t first) {
    std::vector<std::string> out;
    size_t at = 0;
    // The counter moves on for book events alone, because && skips the increment for other kinds.
    // Even positions are titles and odd ones are texts, so first = 0 keeps book events 0, 2, 4 and
    // so on.
    for (const auto& ev : e.transcript().events())
      if (ev.kind == "book" && at++ % 2 == first) out.push_back(ev.text);
    return out;
  }
  std::vector<std::string> titles() { return book_lines(0); }
  std::vector<std::string> pages() { return book_lines(1); }

  engine::Engine e;
  std::unique_ptr<engine::Store> store_;
  engine::Input* input = nullptr;
  engine::Scene* s = nullptr;
  game::sc_isi_buku* b = nullptr;
  game::sc_gerakan_monster* monster = nullptr;
};

TEST(Book, FivePagesThenTheBookClosesAndIsRemembered) {
  BookScene t(Variant::touch);
  EXPECT_FALSE(t.open()) << "closed at creation";
  t.b->munculkan_buku();
  EXPECT_TRUE(t.open());
  EXPECT_EQ(t.b->Text_judul_buku->text, "Mantra to summon God");
  EXPECT_EQ(t.monster_speed(), 0.f);

  // Opening has already shown the first title, so these four turns bring up pages two to five and
  // the turn after the loop closes the book.
  const char* titles[] = {"He finally came", "The God who brings happiness", "Happiness requires sacrifices",
                          "Need 7 human sacrifices"};
  for (const char* title : titles) {
    t.b->fungsi_tombol_next_buku();
    EXPECT_EQ(t.b->Text_judul_buku->text, title);
    EXPECT_FALSE(t.button()) << "hidden until the page has been up a second";
    t.step_seconds(0.95);
    EXPECT_FALSE(t.button());
    t.step_seconds(0.1);
    EXPECT_TRUE(t.button());
  }
  EXPECT_EQ(t.store_->get_int("sudah_baca_buku"), 0) << "only the end of the book counts";
  t.b->fungsi_tombol_next_buku();
  EXPECT_FALSE(t.open());
  EXPECT_EQ(t.store_->get_int("sudah_baca_buku"), 1);
  EXPECT_EQ(t.monster_speed(), 3.5f) << "the speed it had when the book was opened";
  EXPECT_EQ(t.b->Text_judul_buku->text, "Need 7 human sacrifices") << "the last page stays on the labels";
  t.step_seconds(1.05);
  EXPECT_TRUE(t.button()) << "touch: shown again inside the hidden panel";
  EXPECT_EQ(t.pages().size(), 5u);
  EXPECT_EQ(t.titles(), (std::vector<std::string>{"Mantra to summon God", "He finally came",
                                                  "The God who brings happiness", "Happiness requires sacrifices",
                                                  "Need 7 human sacrifices"}));
}

TEST(Book, PagesInIndonesianAndTheVerseUnchanged) {
  BookScene en(Variant::touch, false), id(Variant::touch, true);
  for (auto* t : {&en, &id}) {
    t->b->munculkan_buku();
    // Direct calls turn a page without waiting for the button delay. Three of them after opening
    // leave index 3 on the labels, which is why titles()[3] matches the label below.
    for (int i = 0; i < 3; ++i) t->b->fungsi_tombol_next_buku();
  }
  EXPECT_EQ(en.pages()[0], id.pages()[0]);
  EXPECT_NE(en.pages()[0].find("deŋiz kök bolso. jer başkaruuçusunun"), std::string::npos);
  EXPECT_EQ(id.b->Text_judul_buku->text, "Kebahagiaan butuh pengorbanan");
  EXPECT_EQ(id.titles()[3], "Kebahagiaan butuh pengorbanan");
  EXPECT_EQ(id.pages()[3], "The smilling datang dengan keadaan lapar. Ia sangat menyukai daging. Terutama daging manusia");
  EXPECT_EQ(en.pages()[1], "The ruler of the world. We call him \"The smiling\". He really likes frozen places");
}

TEST(Book, OpeningAgainStartsAtTheFirstPageAndStoresAgain) {
  BookScene t(Variant::touch);
  t.b->munculkan_buku();
  for (int i = 0; i < 5; ++i) t.b->fungsi_tombol_next_buku();
  // Clearing the flag makes the second reading prove its own write. The speed of 6 differs from
  // the first 3.5, so a value kept from the first opening would be noticed.
  t.store_->set_int("sudah_baca_buku", 0);
  t.monster->navMeshAgent->speed = 6.f;  // hunting faster by now
  t.b->munculkan_buku();
  EXPECT_EQ(t.b->id_isi_buku, 0);
  EXPECT_EQ(t.b->Text_judul_buku->text, "Mantra to summon God");
  for (int i = 0; i < 5; ++i) t.b->fungsi_tombol_next_buku();
  EXPECT_EQ(t.store_->get_int("sudah_baca_buku"), 1);
  EXPECT_EQ(t.monster_speed(), 6.f);
}

// Holding Space turns one page per 1.5 s; closing the book ends the permission.
TEST(Book, DesktopSpaceTurnsOnePagePerPermission) {
  BookScene t(Variant::desktop);
  // Objects start active, so the button is hidden by hand; the checks below can then tell that the
  // desktop edition did not bring it up.
  t.b->tombol_next_buku->set_active(false);
  t.b->munculkan_buku();
  EXPECT_TRUE(t.b->bs_tekan_space_buku);
  EXPECT_TRUE(t.b->lg_baca_buku);
  // The key is pressed once and not released, so it counts as held through the rest of the test.
  t.input->press_key("space");
  t.step();
  EXPECT_EQ(t.b->id_isi_buku, 1);
  // 1.45 s is 87 frames, short of the 90 in 1.5 s; the 6 frames added below make 93 and let the
  // next turn through.
  t.step_seconds(1.45);
  EXPECT_EQ(t.b->id_isi_buku, 1);
  EXPECT_FALSE(t.button());
  t.step_seconds(0.1);
  EXPECT_EQ(t.b->id_isi_buku, 2) << "the held key turns the next page as soon as it may";
  // One pass lasts 93 frames, enough for one 90-frame wait but not two, so it turns a single page.
  // Index 5 lies past the last page and means the book has closed.
  for (int page = 3; page <= 5; ++page) t.step_seconds(1.55);
  EXPECT_EQ(t.b->id_isi_buku, 5);
  EXPECT_FALSE(t.open());
  EXPECT_FALSE(t.b->lg_baca_buku);
  // Space is still down for these 180 frames, twice the wait between turns, so an unchanged index
  // shows that closing gave no new permission.
  t.step_seconds(3.0);
  EXPECT_EQ(t.b->id_isi_buku, 5);
  EXPECT_FALSE(t.button()) << "desktop: nothing comes back after the book is closed";
  EXPECT_FALSE(t.b->bs_tekan_space_buku);
  EXPECT_EQ(t.store_->get_int("sudah_baca_buku"), 1);
}

TEST(Book, DesktopReopeningEnablesSpaceButNotTheButton) {
  BookScene t(Variant::desktop);
  t.b->munculkan_buku();
  for (int i = 0; i < 5; ++i) t.b->fungsi_tombol_next_buku();
  // Two seconds outlast both the one-second button delay and the 1.5 s wait for Space, so a
  // leftover timer would have run out before the book reopens.
  t.step_seconds(2.0);
  t.b->munculkan_buku();
  EXPECT_TRUE(t.b->bs_tekan_space_buku);
  EXPECT_FALSE(t.button());
}

// The touch edition with a controller: its next button (X) presses the page
// button while it is up, and only then; without a controller keys do nothing.
TEST(Book, TouchAPadsNextButtonTurnsThePageWhileThePageButtonIsUp) {
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad" : "no pad");
    BookScene t(Variant::touch);
    game::install_pad_layout(t.e, *t.input);
    if (pad) t.input->gamepad().connect("test pad");
    t.b->munculkan_buku();
    // Press and release get a frame each, so the next tap counts as a new press. Space is sent
    // along with the pad button to show that it adds no turn in this edition.
    const auto tap = [&t] {
      t.input->gamepad().press("x");
      t.input->press_key("space");
      t.step();
      t.input->gamepad().release("x");
      t.input->release_key("space");
      t.step();
    };
    tap();
    EXPECT_EQ(t.b->id_isi_buku, pad ? 1 : 0);
    tap();
    EXPECT_EQ(t.b->id_isi_buku, pad ? 1 : 0) << "the page button is hidden for a second";
    t.step_seconds(1.05);
    tap();
    EXPECT_EQ(t.b->id_isi_buku, pad ? 2 : 0);
  }
}

TEST(Book, ThePc1VariantLeavesTheFirstPageToTheButton) {
  BookScene t(Variant::desktop_pc1);
  t.b->munculkan_buku();
  EXPECT_FALSE(t.b->bs_tekan_space_buku);
  t.input->press_key("space");
  t.step(30);
  EXPECT_EQ(t.b->id_isi_buku, 0);
  t.b->fungsi_tombol_next_buku();
  // The call above moved the index from 0 to 1. Space, still held, moves it to 2 after 90 of these
  // 93 frames, and too few remain for a third turn.
  t.step_seconds(1.55);
  EXPECT_EQ(t.b->id_isi_buku, 2) << "after the button, Space works as on the desktop";
}

}  // namespace
