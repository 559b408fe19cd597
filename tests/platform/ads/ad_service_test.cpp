/*
 * Steps an engine by hand and checks how ad loads are answered, how a full-screen ad covers and
 * then releases the scene, and how a banner is tied to the scene that asked for it. A load only
 * leaves a callback behind; the answer comes while later frames run, so a test has to step past
 * the delay before it looks at the result. The ads put their objects into the current scene, where
 * the tests find them by name.
 */
#include "platform/ads/ad_service.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial.h"
#include "platform/ads/register.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace {

class AdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.services().add(std::make_unique<engine::Input>());
    engine::install_ui(e);
    engine::install_ads(e);
    ads = e.service<engine::AdService>();
    e.load_empty_scene("game");
  }
  // Rounds to whole frames: 1.1 s gives 66 steps. The added half keeps a product just under a
  // whole number from losing a frame.
  void run_for(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60.f + 0.5f); i < n; ++i) e.step(1 / 60.f);
  }
  // Loads one interstitial and returns it once answered.
  std::shared_ptr<engine::Interstitial> loaded(std::string* error = nullptr) {
    std::shared_ptr<engine::Interstitial> got;
    // The callback writes to this function's locals through references, so the answer has to
    // arrive during the run below, before they go out of scope. On a failed load the result stays
    // null and the message goes to error.
    ads->load_interstitial("unit-1", [&](std::shared_ptr<engine::Interstitial> ad, const std::string& err) {
      got = std::move(ad);
      if (error) *error = err;
    });
    run_for(1.1f);
    return got;
  }
  // Looked up afresh at each call, because the overlay goes away when the ad closes; null means
  // none is up.
  engine::GameObject* overlay() { return e.scene()->find("ad_interstitial"); }

  engine::Engine e;
  engine::AdService* ads = nullptr;
};

TEST_F(AdServiceTest, InitialiseAnswersInALaterFrame) {
  bool done = false;
  ads->initialize([&] { done = true; });
  EXPECT_FALSE(done);
  e.step(1 / 60.f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(ads->initialized());
  EXPECT_TRUE(e.transcript().contains("initialised"));
}

TEST_F(AdServiceTest, ALoadIsAnsweredAfterAShortDelayOfGameTime) {
  std::shared_ptr<engine::Interstitial> got;
  ads->load_interstitial("unit-1", [&](auto ad, const std::string&) { got = ad; });
  run_for(0.5f);
  EXPECT_FALSE(got);
  // Frames still run at time scale 0 but add no game time. The 0.5 s before and the 0.6 s after
  // make up the 1.1 s that loaded() waits.
  e.set_time_scale(0.f);
  run_for(2.f);
  EXPECT_FALSE(got) << "a paused game holds the answer back";
  e.set_time_scale(1.f);
  run_for(0.6f);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->can_show());
  EXPECT_EQ(got->ad_unit_id(), "unit-1");
  EXPECT_TRUE(e.transcript().contains("interstitial loaded"));
}

TEST_F(AdServiceTest, LoadsFailBySettingOrByRequest) {
  // Way 0 turns on only the setting and way 1 only the service's own flag, so each is shown to
  // fail a load by itself.
  for (int way = 0; way < 2; ++way) {
    ads->set_fail_loads(way == 1);
    e.settings().set("ads_fail_loads", way == 0 ? "1" : "0");
    std::string error;
    EXPECT_FALSE(loaded(&error)) << way;
    EXPECT_EQ(error, "No fill.");
  }
  ads->set_fail_loads(false);
  EXPECT_TRUE(loaded());
}

TEST_F(AdServiceTest, AShownInterstitialCoversTheScreenThenClosesItself) {
  auto& game_canvas = e.scene()->create_object("game_ui");
  game_canvas.add<engine::Canvas>();
  auto& game_button = e.scene()->create_object("pause", &game_canvas);
  game_button.add<engine::Image>();
  game_button.add<engine::Button>();
  auto ad = loaded();
  auto* ui = e.scene()->system<engine::UiSystem>();
  // The button must take the tap first, or finding no target under the ad would prove nothing.
  ASSERT_EQ(ui->target_at({640.f, 360.f}), &game_button);
  ad->show();
  EXPECT_FALSE(ad->can_show()) << "shown once";
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->find_child("ad_title")->get<engine::Label>()->text, "ADVERTISEMENT");
  e.step(1 / 60.f);
  EXPECT_EQ(ui->target_at({640.f, 360.f}), nullptr) << "the game behind takes no taps";
  // Still open after about 2.5 s and gone by about 3.1 s, with nobody pressing anything.
  run_for(2.5f);
  EXPECT_TRUE(ads->interstitial_open());
  run_for(0.6f);
  EXPECT_FALSE(ads->interstitial_open());
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_TRUE(e.transcript().contains("interstitial closed"));
}

TEST_F(AdServiceTest, TheCloseControlClosesIt) {
  // The handle is a temporary that is dropped after this statement, yet the ad stays open.
  loaded()->show();
  e.step(1 / 60.f);
  auto* ui = e.scene()->system<engine::UiSystem>();
  ASSERT_TRUE(ui->press(*overlay()->find_child("ad_close")));
  // Two frames are far too short for the ad to time out, so the press is what closed it.
  e.step(1 / 60.f);
  e.step(1 / 60.f);
  EXPECT_FALSE(ads->interstitial_open());
}

TEST_F(AdServiceTest, AnOpenInterstitialStaysOverASceneChange) {
  loaded()->show();
  run_for(1.f);
  e.load_empty_scene("game again");
  EXPECT_NE(overlay(), nullptr);
  // 1 s before the change and 2.1 s after it make 3.1 s in all. The countdown carries over: had it
  // started again, the ad would still be open at 2.1 s.
  run_for(2.1f);
  EXPECT_FALSE(ads->interstitial_open());
}

TEST_F(AdServiceTest, AHandleOutlivingTheServiceCannotShow) {
  std::shared_ptr<engine::Interstitial> ad;
  {
    // This engine lives only inside the block, so its ad service is gone when the handle is used
    // below. The 70 steps, about 1.17 s, cover the load delay.
    engine::Engine other;
    engine::install_ads(other);
    other.load_empty_scene("x");
    other.service<engine::AdService>()->load_interstitial("u", [&](auto a, const std::string&) { ad = a; });
    for (int i = 0; i < 70; ++i) other.step(1 / 60.f);
    ASSERT_TRUE(ad);
  }
  EXPECT_FALSE(ad->can_show());
  ad->show();  // harmless
}

TEST_F(AdServiceTest, ABannerShowsInTheTopRightCornerOfItsScene) {
  auto banner = ads->create_banner("unit-b", engine::AdSize::banner(), engine::AdPosition::top_right);
  banner->load();
  run_for(1.1f);
  EXPECT_TRUE(banner->loaded());
  auto* strip = e.scene()->find("ad_banner_strip");
  ASSERT_NE(strip, nullptr);
  const engine::Rect r = strip->get<engine::UiRect>()->screen_rect();
  EXPECT_NEAR(r.max.x, 1280.f, 0.5f);
  // The top edge is at y 720, as screen y grows upwards.
  EXPECT_NEAR(r.max.y, 720.f, 0.5f);
  EXPECT_NEAR(r.size().x, 320.f, 0.5f);
  e.load_empty_scene("next");
  EXPECT_EQ(e.scene()->find("ad_banner"), nullptr) << "banners stay with the scene that asked";
}

TEST_F(AdServiceTest, ABannerAnsweredAfterItsSceneWentNeverShows) {
  auto banner = ads->create_banner("unit-b", engine::AdSize::banner(), engine::AdPosition::top_right);
  banner->load();
  // The scene is replaced while the load is still waiting; the run after it is long enough for the
  // answer to arrive.
  e.load_empty_scene("next");
  run_for(1.1f);
  EXPECT_EQ(e.scene()->find("ad_banner"), nullptr);
}

}  // namespace
