/*
 * Steps an engine frame by frame and checks what two components leave on the image, rectangle and
 * label they are wired to. The glitch tests follow a repeating cycle: a frame clears the start
 * flag and draws a picture number and a pause, and when the pause is over the picture is shown and
 * the flag is set again. The frame rate tests check the opposite habit: the component asks for its
 * target rate once at creation and then writes text only when its print method is called by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "effects/sc_animasi_glitch_sendiri.h"
#include "effects/sc_tampil_fps.h"
#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_rect.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/register.h"
#include "platform/ui/sprite.h"

namespace {

using game::sc_animasi_glitch_sendiri;
using game::sc_tampil_fps;

// The float divisor matters: 1 / 60 in integers would be 0 and time would stand still.
constexpr float kFrame = 1 / 60.f;

// Call make once per test: it appends to the sprite list without clearing it, and the tests rely
// on the component's picture number being an index into that list.
class GlitchOverlay : public ::testing::Test {
 protected:
  void SetUp() override { engine::register_ui_components(engine::component_registry()); }

  // An overlay object with `n` glitch pictures; the glitch component is added last.
  sc_animasi_glitch_sendiri& make(int n) {
    auto& s = e.load_empty_scene();
    auto& o = s.create_object("glitch");
    image = &o.add<engine::Image>();
    for (int i = 0; i < n; ++i) {
      auto tex = std::make_shared<engine::Texture>();
      // One pixel is enough, because the tests compare sprite pointers and never look at the
      // picture.
      tex->width = tex->height = 1;
      sprites.push_back(&e.assets().add(engine::Sprite::of_texture(tex, "glitch_" + std::to_string(i))));
    }
    // Fields are set before creation, as the scene loader does.
    auto owner = std::make_unique<sc_animasi_glitch_sendiri>();
    owner->gambar_efek_glitch = image;
    owner->glithnya = sprites;
    return static_cast<sc_animasi_glitch_sendiri&>(o.add(std::move(owner), typeid(sc_animasi_glitch_sendiri)));
  }

  engine::Engine e;
  engine::Image* image = nullptr;
  std::vector<engine::Sprite*> sprites;
};

TEST_F(GlitchOverlay, OneSpriteIsReshownEveryPauseOfAFifthToAThirdOfASecond) {
  auto& g = make(1);
  // True means that the next frame may start a step; it is false while a step waits out its pause.
  EXPECT_TRUE(g.mulai_glith_1) << "set at creation";
  std::vector<double> shown_at;
  // 1200 frames are 20 s. Even at the longest gap accepted below, about 0.38 s, that gives some 52
  // showings, so the count of 40 leaves room.
  for (int f = 0; f < 60 * 20; ++f) {
    e.step(kFrame);
    EXPECT_LE(e.scene()->sequence_count(), 1u) << "one step at a time";
    if (image->sprite) {
      EXPECT_EQ(image->sprite, sprites[0]);
      shown_at.push_back(e.time().time);
      image->sprite = nullptr;  // so the next re-set is seen
    }
  }
  ASSERT_GT(shown_at.size(), 40u);
  for (size_t i = 1; i < shown_at.size(); ++i) {
    const double gap = shown_at[i] - shown_at[i - 1];
    EXPECT_GE(gap, 0.15 - 1e-6);
    // A pause can only end on a frame, which may add up to one frame, and the next step begins a
    // frame later. That makes the limit 0.35 + 2/60, about 0.383 s.
    EXPECT_LE(gap, 0.35 + 2 * kFrame) << "a pause plus the frame that starts the next step";
  }
}

// Its pictures' blocks never stand still: each picture is laid at a new
// offset inside the margin by which the overlay is larger than the screen.
TEST_F(GlitchOverlay, EachPictureIsShiftedWithinTheMargin) {
  make(6);
  // The rectangle joins after the glitch component was created, so the component can't have picked
  // it up at creation.
  auto& rect = image->object().add<engine::UiRect>();
  // The bounds below are half of this margin, 480 across and 270 down, in either direction from
  // the centre.
  rect.size_delta = {960.f, 540.f};
  std::set<std::pair<int, int>> offsets;
  for (int f = 0; f < 60 * 10; ++f) {
    e.step(kFrame);
    const engine::Vec2 p = rect.anchored_position;
    EXPECT_LE(std::abs(p.x), 480.f);
    EXPECT_LE(std::abs(p.y), 270.f);
    // Cut to whole units, so offsets that differ only by a fraction count as one.
    offsets.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
  }
  EXPECT_GT(offsets.size(), 20u) << "about 40 pictures in 10 s, each somewhere else";
}

TEST_F(GlitchOverlay, PictureIsDrawnBeforeThePauseAndShownAfterIt) {
  auto& g = make(6);
  std::set<int> seen;
  // Every round begins with the flag set, first by creation and then by the end of the inner loop,
  // so exactly one step runs per round.
  for (int step = 0; step < 200; ++step) {
    e.step(kFrame);  // this frame starts a step
    ASSERT_FALSE(g.mulai_glith_1);
    // Number and pause are both read while the step still waits, which proves that they are chosen
    // before the picture is shown.
    const int drawn = g.id_sprite;
    const float pause = g.durasi;
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 6);
    ASSERT_GE(pause, 0.15f);
    ASSERT_LE(pause, 0.35f);
    engine::Sprite* before = image->sprite;
    const double started = e.time().time;
    while (!g.mulai_glith_1) {
      // The small slack keeps rounding between the float pause and the double clock from testing
      // the very frame in which the picture may change.
      if (e.time().time - started < pause - 1e-4) {
        ASSERT_EQ(image->sprite, before) << "not shown before the pause is over";
      }
      e.step(kFrame);
    }
    EXPECT_EQ(image->sprite, sprites[drawn]);
    seen.insert(drawn);
  }
  // With even draws, the chance that one of six pictures is missing after 200 steps is far below
  // one in a billion.
  EXPECT_EQ(seen.size(), 6u) << "every picture comes up";
}

TEST_F(GlitchOverlay, AnEmptyListIsReportedAndChangesNothing) {
  make(0);
  // Two seconds, more than five times the longest pause, so a step that did try to show something
  // would have finished.
  for (int f = 0; f < 120; ++f) e.step(kFrame);
  EXPECT_EQ(image->sprite, nullptr);
}

class FrameRateDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::register_ui_components(engine::component_registry());
    engine::component_registry().add<sc_tampil_fps>("sc_tampil_fps");
    input = &e.services().add(std::make_unique<engine::Input>());
    // The fixture owns the store and the engine gets only a plain pointer, so the store has to
    // stay alive while the engine is stepped.
    store = engine::Store::open_memory();
    e.set_store(store.get());
  }
  // Every call loads a new scene, and `label` then points to the newest display.
  sc_tampil_fps& make() {
    auto& o = e.load_empty_scene().create_object("fps");
    label = &o.add<engine::Label>();
    auto& fps = o.add<sc_tampil_fps>();
    fps.display_Text = label;
    return fps;
  }
  engine::Engine e;
  engine::Input* input = nullptr;
  std::unique_ptr<engine::Store> store;
  engine::Label* label = nullptr;
};

TEST_F(FrameRateDisplay, WritesRateHeightAndCheckpoint) {
  struct Case {
    float frame;
    engine::Vec2 screen;
    int cek_point;
    const char* text;
  };
  // The rate is one divided by the frame time: 1 / 0.02 prints as 50 without decimals, while 1 /
  // 0.03 prints as 33.333336, the digits of float arithmetic.
  const Case cases[] = {
      {0.02f, {1920, 1080}, 2, "FPS:50\nHeight : 1080,C:2"},
      {0.25f, {1280, 720}, 0, "FPS:4\nHeight : 720,C:0"},
      {0.03f, {800, 600}, 4, "FPS:33.333336\nHeight : 600,C:4"},
  };
  for (const auto& c : cases) {
    auto& fps = make();
    input->set_screen_size(c.screen);
    store->set_int("cek_point", c.cek_point);
    // The step comes before the print, since the rate is taken from the frame time it leaves
    // behind.
    e.step(c.frame);
    EXPECT_FLOAT_EQ(fps.deltaTime, c.frame);
    EXPECT_TRUE(fps.call("cetak_fps")) << "offered to scene bindings by name";
    EXPECT_EQ(label->text, c.text);
  }
}

TEST_F(FrameRateDisplay, AsksForSixtyFramesOnceAtCreation) {
  // Something other than 60, so that the 60 read below must come from the component.
  e.time().target_frame_rate = 30;
  make();
  EXPECT_EQ(e.time().target_frame_rate, 60);
  e.time().target_frame_rate = 45;  // someone else's later choice stands
  for (int f = 0; f < 10; ++f) e.step(kFrame);
  EXPECT_EQ(e.time().target_frame_rate, 45);
  EXPECT_TRUE(label->text.empty()) << "the game never prints on its own";
}

}  // namespace
