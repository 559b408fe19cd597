/*
 * Drives the view's pointer component with boxes placed around it and checks what it shows: name,
 * prompt, button, colours, outlines and fog. make_pointer wires the component on a sleeping
 * object, put places a box at a heading, and look turns the view and steps one frame. State
 * carries over between looks, so several tests depend on the order of headings. The table of hits
 * covers single looks; the other tests cover sequences and the state at start.
 */
#include "platform/render/outline.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/sc_rayacast.h"
#include "player_fixture.h"

namespace {

using engine::Vec3;

// The view stands at the origin; whatever it should see is put 5 units ahead
// of one of four headings.
constexpr float kDepan = 0.f, kKanan = 90.f, kBelakang = 180.f, kKiri = 270.f;

class PointerTest : public uji_player::PlayerTest {
 public:
  void make_pointer(bool desktop, int cek_point = 0) {
    // Saved before the view wakes, because the start tests expect fog and cover to match it
    // without a frame being stepped.
    store().set_int("cek_point", cek_point);
    auto& view = obj("view", Vec3(0.f, 1.f, 0.f));
    view.set_active(false);  // wired before it wakes, as a scene file would be
    ray = &view.add<game::sc_rayacast>();
    ray->desktop = desktop;
    ray->maxDistance = 10.f;
    ray->text_interact = &obj("text_interact").add<engine::Label>();
    ray->text_nama_interaksi = &obj("text_nama_interaksi").add<engine::Label>();
    auto& tombol = obj("tombol_interact");
    tombol_image = &tombol.add<engine::Image>();
    ray->tombol_interact = &tombol.add<engine::Button>();
    ray->gambar_tangan_interact = &obj("gambar_tangan").add<engine::Image>();
    ray->sc_Dialog = dialog;
    ray->sc_Aksi_Player = aksi;
    ray->kabut_depan_freezer = &obj("kabut_depan_freezer");
    ray->Cube_penutup_awal = &obj("Cube_penutup_awal");
    ray->efek_kabut = &obj("efek_kabut");
    ray->efek_kabut->set_active(false);
    view.set_active(true);
  }
  // Something on the view's way at `heading`.
  engine::GameObject& put(const std::string& name, float heading, const std::string& tag, bool outline,
                          bool trigger = false) {
    // Heading 0 gives (0, 1, 5) and 90 gives (5, 1, 0). The height equals the view's, so a level
    // ray meets the box.
    const float r = glm::radians(heading);
    auto& o = box(name, Vec3(5.f * std::sin(r), 1.f, 5.f * std::cos(r)), trigger);
    o.set_tag(tag);
    if (outline) o.add<engine::Outline>();
    return o;
  }
  void look(float heading) {
    ray->object().transform().set_euler_angles(Vec3(0.f, heading, 0.f));
    // Checks after a turn rely on this frame: the pointer looks again during the step, not when
    // the rotation is set.
    frame();
  }
  // Dereferences the outline, so call it just for objects that still have one.
  float width(const std::string& name) { return s->find_any(name)->get<engine::Outline>()->width; }
  std::string prompt() const { return ray->text_interact->text; }
  std::string nama() const { return ray->text_nama_interaksi->text; }
  bool lit() const { return ray->tombol_interact->interactable; }

  game::sc_rayacast* ray = nullptr;
  engine::Image* tombol_image = nullptr;
};

engine::Color rgba(int r, int g, int b, int a) { return engine::Color(r, g, b, a) / 255.f; }

// `before` runs once the target is placed and ahead of the first look, so it can put the pointer
// or dialogue in a blocking state; `highlighted` is the expected outcome.
struct Hit {
  const char* label;
  const char* tag;
  bool outline;
  void (*before)(PointerTest&);
  bool highlighted;
};

void nothing(PointerTest&) {}

// The first two rows meet the conditions for a highlight: a tag other than Untagged, an outline,
// and no dialogue, action or progress bar. The later rows break one condition apiece.
const Hit kHits[] = {
    {"interactable object", "es", true, nothing, true},
    {"any game tag counts alike", "terkam", true, nothing, true},
    {"untagged object", "Untagged", true, nothing, false},
    {"tagged without an outline", "pintu", false, nothing, false},
    {"during a dialogue", "es", true, [](PointerTest& t) { t.dialog->ada_dialog = true; }, false},
    {"an action under way", "es", true, [](PointerTest& t) { t.ray->proses = true; }, false},
    {"progress bar running", "es", true, [](PointerTest& t) { t.ray->lg_proses_progressbar = true; }, false},
};

class PointerHitTest : public PointerTest, public ::testing::WithParamInterface<Hit> {};

TEST_P(PointerHitTest, HighlightsOnlyInteractableObjects) {
  const Hit& h = GetParam();
  {
    make_pointer(false);
    auto& target = put("batu_es_1", kDepan, h.tag, h.outline);
    h.before(*this);
    look(kDepan);
    EXPECT_EQ(nama(), "batu_es_1") << "the name under the view is always written";
    EXPECT_EQ(ray->lg_disorot, h.highlighted);
    EXPECT_EQ(lit(), h.highlighted);
    EXPECT_EQ(prompt(), h.highlighted ? "Interact" : "");
    EXPECT_EQ(ray->gonya, h.highlighted ? &target : nullptr);
    if (h.outline) {
      EXPECT_EQ(width("batu_es_1"), h.highlighted ? 8.f : 0.f);
    }
    EXPECT_EQ(tombol_image->color, h.highlighted ? rgba(255, 235, 0, 100) : rgba(255, 255, 255, 100));
    EXPECT_EQ(ray->gambar_tangan_interact->color, h.highlighted ? rgba(255, 224, 0, 200) : rgba(84, 84, 84, 200));
  }
}

// Labels contain spaces, which GoogleTest does not accept in test names, so the index is used:
// row0, row1 and so on.
INSTANTIATE_TEST_SUITE_P(Hits, PointerHitTest, ::testing::ValuesIn(kHits),
                         [](const ::testing::TestParamInfo<Hit>& row) { return "row" + std::to_string(row.index); });

TEST_F(PointerTest, EmptySpaceAndFarObjectsClearEverything) {
  make_pointer(false);
  // The box is 1 deep, so its near face is at x = 10.5, past the reach of 10.
  put("jauh", kKanan, "es", true).transform().set_position(Vec3(11.f, 1.f, 0.f));  // beyond maxDistance
  put("batu_es_1", kDepan, "es", true);
  // Lights the ice first, so that the empty look has something to clear.
  look(kDepan);
  look(kKanan);
  EXPECT_EQ(nama(), "");
  EXPECT_EQ(prompt(), "");
  EXPECT_FALSE(lit());
  EXPECT_FALSE(ray->lg_disorot);
  EXPECT_EQ(width("batu_es_1"), 0.f);
}

TEST_F(PointerTest, FogVolumeKeepsTheHighlightAndSwitchesFog) {
  make_pointer(false);
  put("batu_es_1", kDepan, "es", true);
  put("Cube_pemuncul_fog", kKanan, "kabut", false, true);
  put("Cube_penghilang_fog", kKiri, "kabut", false, true);
  look(kDepan);
  // The fog volume has no outline of its own: the name text changes, while the outline, prompt and
  // button lit by the ice stay on.
  look(kKanan);
  EXPECT_EQ(nama(), "Cube_pemuncul_fog");
  EXPECT_EQ(prompt(), "Interact");
  EXPECT_TRUE(lit());
  EXPECT_TRUE(ray->lg_disorot);
  EXPECT_EQ(width("batu_es_1"), 8.f);
  EXPECT_TRUE(fog());
  EXPECT_TRUE(ray->efek_kabut->active_self());
  EXPECT_FALSE(ray->Cube_penutup_awal->active_self());
  EXPECT_TRUE(ray->sekali);

  look(kKiri);
  EXPECT_FALSE(fog());
  EXPECT_FALSE(ray->efek_kabut->active_self());
  EXPECT_TRUE(ray->kabut_depan_freezer->active_self());
  EXPECT_TRUE(ray->Cube_penutup_awal->active_self());
  EXPECT_TRUE(ray->sekali) << "the freezer sound starts once per scene";
}

TEST_F(PointerTest, SweepingBetweenTwoObjectsLeavesBothOutlinedUntilLookingAway) {
  make_pointer(false);
  put("batu_es_1", kDepan, "es", true);
  put("batu_es_2", kKanan, "es", true);
  look(kDepan);
  look(kKanan);
  EXPECT_EQ(width("batu_es_1"), 8.f);
  EXPECT_EQ(width("batu_es_2"), 8.f);
  look(kBelakang);
  EXPECT_EQ(width("batu_es_1"), 8.f) << "only the last highlighted object is cleared";
  EXPECT_EQ(width("batu_es_2"), 0.f);
}

TEST_F(PointerTest, SearchKeepsGoingWhileLookingAndEndsOnUntaggedGeometry) {
  make_pointer(false);
  put("body_mayat_1", kDepan, "mayat", true);
  put("dinding", kKiri, "Untagged", false);
  look(kDepan);
  // Blanks the prompt and button and sets `proses`; `lg_disorot` stays on, and looking at the body
  // again must not bring the prompt back.
  ray->hilangkan_tulisan_interact();  // the search begins
  look(kDepan);
  EXPECT_EQ(prompt(), "");
  EXPECT_FALSE(lit());
  EXPECT_TRUE(ray->lg_disorot);
  EXPECT_TRUE(ray->proses);
  EXPECT_EQ(nama(), "body_mayat_1");
  // An untagged hit ends the search: both flags drop and the body's outline width goes to 0,
  // though the wall's name is still written.
  look(kKiri);
  EXPECT_EQ(nama(), "dinding");
  EXPECT_FALSE(ray->lg_disorot);
  EXPECT_FALSE(ray->proses);
  EXPECT_EQ(width("body_mayat_1"), 0.f);
}

TEST_F(PointerTest, RemovedOutlineLeavesTheFlagsToWhoeverRemovedIt) {
  make_pointer(false);
  auto& es = put("batu_es_1", kDepan, "es", true);
  look(kDepan);
  ray->hilangkan_tulisan_interact();
  es.remove(*es.get<engine::Outline>());  // the block has melted
  // This frame lets the pointer meet the object without its outline. Turning away afterwards drops
  // `lg_disorot` but leaves `proses` set, unlike the search test, where the outline is intact.
  frame();
  look(kBelakang);
  EXPECT_FALSE(ray->lg_disorot);
  EXPECT_TRUE(ray->proses);
}

class PointerStartTest : public PointerTest, public ::testing::WithParamInterface<int> {};

TEST_P(PointerStartTest, CheckpointStartsWithFogOnAndTheCoverHidden) {
  const int cek_point = GetParam();
  {
    // No frame follows, so these states come from waking alone: 0 gives no fog and a visible
    // cover, 2 gives fog and a hidden cover.
    make_pointer(false, cek_point);
    EXPECT_EQ(fog(), cek_point > 0);
    EXPECT_EQ(ray->Cube_penutup_awal->active_self(), cek_point == 0);
    EXPECT_FALSE(ray->kabut_depan_freezer->active_self());
    EXPECT_FALSE(lit());
  }
}

INSTANTIATE_TEST_SUITE_P(CekPoint, PointerStartTest, ::testing::Values(0, 2));

TEST_F(PointerTest, DesktopPromptFlagAndCrouchCorridor) {
  make_pointer(true);
  put("box_sakelar", kDepan, "sakelar", true);
  auto& lorong = put("Cube_jongkok_lorong", kKanan, "kabut", false);
  look(kDepan);
  EXPECT_EQ(prompt(), "[E] Interact");
  EXPECT_TRUE(ray->bisa_interak);
  ray->hilangkan_tulisan_interact();
  EXPECT_TRUE(ray->bisa_interak) << "the desktop flag stays until the clearing step";
  EXPECT_TRUE(ray->proses);

  aksi->lg_jongkok = true;
  look(kKanan);
  EXPECT_TRUE(lorong.get<engine::BoxCollider>()->is_trigger) << "passable while crouching";
  aksi->lg_jongkok = false;
  // The view has not moved: the pointer applies the crouch flag again in this frame and makes the
  // box solid.
  frame();
  EXPECT_FALSE(lorong.get<engine::BoxCollider>()->is_trigger) << "solid while standing";
  look(kBelakang);
  EXPECT_FALSE(ray->bisa_interak);
}

}  // namespace
