#include "frontend/banner_iklan.h"
#include "frontend/inter_iklan.h"

#include "frontend_fixture.h"
#include "platform/ads/ad_service.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/interstitial.h"

namespace {

using frontendtest::FrontendTest;

class IklanTest : public FrontendTest {
 protected:
  // The base set-up installs the advertising before these ids exist, so they have to be in place
  // before the first load or banner is requested.
  void SetUp() override {
    FrontendTest::SetUp();
    e.settings().set("ad_unit_interstitial", "unit-inter");
    e.settings().set("ad_unit_banner", "unit-banner");
  }
  // The game scene as the player controller starts it: creation asks for a load.
  game::inter_iklan& enter_game_scene() {
    // Loading the scene again stands for a new life: the old component goes with its scene, while
    // the store and its counter stay.
    e.load_empty_scene("Scene_fps_fix");
    auto& ads = e.scene()->create_object("iklan").add<game::inter_iklan>();
    ads.LoadInterstitialAd();
    return ads;
  }
  // Kind and text must both match exactly; each match adds 1.
  int count(const std::string& kind, const std::string& text) {
    int n = 0;
    for (const auto& ev : e.transcript().events()) n += ev.kind == kind && ev.text == text;
    return n;
  }
};

TEST_F(IklanTest, DyingBeforeTheLoadIsAnsweredOnlyLogs) {
  auto& ads = enter_game_scene();
  // Too early for the answer. The other tests wait 1.5 s, by which time it has arrived.
  run_for(0.5f);
  ads.ShowInterstitialAd();
  // One failed show leaves the same text twice, under "log" and under "ad", so the kinds are
  // counted apart.
  EXPECT_EQ(count("log", "Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(count("ad", "Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(store->get_int("jumlah_iklan_inter"), 0);
  EXPECT_FALSE(e.service<engine::AdService>()->interstitial_open());
}

TEST_F(IklanTest, EachLifeShowsOneInterstitialAndCountsIt) {
  for (int life = 1; life <= 2; ++life) {
    auto& ads = enter_game_scene();
    run_for(1.5f);
    // Checked first because the next line dereferences it.
    ASSERT_TRUE(game::inter_iklan::shared_interstitial(e));
    EXPECT_EQ(game::inter_iklan::shared_interstitial(e)->ad_unit_id(), "unit-inter");
    ads.ShowInterstitialAd();
    EXPECT_EQ(store->get_int("jumlah_iklan_inter"), life);
    EXPECT_TRUE(e.service<engine::AdService>()->interstitial_open());
    ads.ShowInterstitialAd();  // the game-over panel after a death in the same life
    EXPECT_EQ(store->get_int("jumlah_iklan_inter"), life) << "a shown interstitial is not shown again";
  }
  EXPECT_EQ(count("ad", "interstitial shown"), 2);
  // One refusal per life, from the second show in each.
  EXPECT_EQ(count("log", "Interstitial ad is not ready yet."), 2);
}

TEST_F(IklanTest, AReloadReplacesTheCurrentInterstitial) {
  enter_game_scene();
  run_for(1.5f);
  // Kept in a local so that the old interstitial can still be asked about after the new request
  // has replaced it.
  auto first = game::inter_iklan::shared_interstitial(e);
  enter_game_scene();
  EXPECT_TRUE(first->destroyed());
  EXPECT_FALSE(game::inter_iklan::shared_interstitial(e)) << "empty until the new load is answered";
  run_for(1.5f);
  EXPECT_NE(game::inter_iklan::shared_interstitial(e), first);
}

TEST_F(IklanTest, AFailedLoadLogsTheError) {
  // Set before the scene is entered, as the load is requested there.
  e.settings().set("ads_fail_loads", "1");
  auto& ads = enter_game_scene();
  run_for(1.5f);
  EXPECT_EQ(count("log", "interstitial ad failed to load an ad with error : No fill."), 1);
  ads.ShowInterstitialAd();
  EXPECT_EQ(count("log", "Interstitial ad is not ready yet."), 1);
}

TEST_F(IklanTest, NoAdvertisingServiceOnlyLogs) {
  // A separate engine that never had the advertising installed, unlike the fixture's.
  engine::Engine bare;
  auto bare_store = engine::Store::open_memory();
  bare.set_store(bare_store.get());
  bare.load_empty_scene("Scene_fps_fix");
  auto& ads = bare.scene()->create_object("iklan").add<game::inter_iklan>();
  ads.LoadInterstitialAd();
  bare.step(1 / 60.f);
  ads.ShowInterstitialAd();
  EXPECT_TRUE(bare.transcript().contains("Interstitial ad is not ready yet."));
}

TEST_F(IklanTest, BannerIsRequestedAtTheTopRight) {
  e.load_empty_scene("main_menu");
  auto& banner = e.scene()->create_object("banner").add<game::banner_iklan>();
  // Nothing but add has run, so the view was requested by the component's creation.
  ASSERT_TRUE(banner.bannerView);
  EXPECT_EQ(banner.bannerView->ad_unit_id(), "unit-banner");
  EXPECT_EQ(banner.bannerView->position(), engine::AdPosition::top_right);
  run_for(1.5f);
  EXPECT_TRUE(banner.bannerView->loaded());
  EXPECT_NE(e.scene()->find("ad_banner"), nullptr);
}

}  // namespace
