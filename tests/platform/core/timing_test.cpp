/*
 * Steps an engine by hand, 0.1 s a frame unless told otherwise, and checks on which frame
 * sequences and delayed calls go on. The fixture builds an empty scene with one object carrying a
 * Ticker, whose log records the order of what ran. A sequence runs up to its first wait as soon as
 * it is started; after that, it and the delayed calls move only when the engine steps. The time
 * scale, a destroyed object and an inactive one are then varied to see which of the two kinds of
 * timing they stop.
 */
#include <gtest/gtest.h>

#include "test_components.h"

using test::calls;

namespace {

class Ticker : public engine::Component {
 public:
  std::vector<std::string> log;
  // The coroutine writes to a member after each wait, so it needs its Ticker alive whenever it
  // resumes.
  engine::Sequence proses(double wait) {
    log.push_back("begin");
    co_await engine::wait(wait);
    log.push_back("after wait");
    co_await engine::next_frame();
    log.push_back("after frame");
  }
  engine::Sequence real_then_scaled() {
    co_await engine::wait_real(0.25);
    log.push_back("after real wait");
    co_await engine::next_frame();
    log.push_back("after frame");
  }
  engine::Sequence outer() {
    log.push_back("outer begin");
    co_await proses(0.1);
    log.push_back("outer end");
  }
  void invoke_ping() { log.push_back("ping"); }
  template <class Table>
  static void describe(Table& t) {
    // invoke() takes a method by the name listed here; a name that is not listed throws.
    t.method("invoke_ping", &Ticker::invoke_ping);
  }
};

class Timing : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& r = engine::component_registry();
    // The registry is shared between tests, so a second add is avoided.
    if (!r.find("Ticker")) r.add<Ticker>("Ticker");
    auto& s = e.load_empty_scene();
    obj = &s.create_object("o");
    ticker = &obj->add<Ticker>();
  }
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) e.step(dt);
  }
  engine::Engine e;
  engine::GameObject* obj = nullptr;
  Ticker* ticker = nullptr;
};

TEST_F(Timing, SequenceRunsAtOnceThenWaitsScaledTime) {
  ticker->start_sequence(ticker->proses(0.25));
  EXPECT_EQ(ticker->log, (std::vector<std::string>{"begin"}));
  frames(2);  // 0.2 s
  EXPECT_EQ(ticker->log.size(), 1u);
  frames(1);  // 0.3 s
  EXPECT_EQ(ticker->log.back(), "after wait");
  // The wait for the next frame began during the third step, so it takes one more to end.
  frames(1);
  EXPECT_EQ(ticker->log.back(), "after frame");
  // A sequence that has run to its end no longer counts in its scene.
  EXPECT_EQ(e.current_scene().sequence_count(), 0u);
}

TEST_F(Timing, TimeScaleZeroFreezesFrameTimeSequencesAndDelayedCalls) {
  ticker->start_sequence(ticker->proses(0.1));
  ticker->invoke("invoke_ping", 0.1f);
  e.set_time_scale(0.f);
  // Two seconds of real time, twenty times what either wait needs, so real time leaking into them
  // would show.
  frames(20);
  EXPECT_EQ(e.time().delta, 0.f);
  EXPECT_EQ(ticker->log, (std::vector<std::string>{"begin"}));
  e.set_time_scale(1.f);
  // One step of 0.1 s is enough for both. The log also fixes their order: the sequence goes on
  // before the delayed call fires.
  frames(1);
  EXPECT_EQ(ticker->log, (std::vector<std::string>{"begin", "after wait", "ping"}));
}

// A wait on the real clock runs on through a pause; what follows it is frozen again.
TEST_F(Timing, RealClockWaitRunsThroughAPauseAndNothingAfterIt) {
  ticker->start_sequence(ticker->real_then_scaled());
  e.set_time_scale(0.f);
  frames(2);
  EXPECT_TRUE(ticker->log.empty());
  frames(1);  // 0.3 s of real time
  EXPECT_EQ(ticker->log, (std::vector<std::string>{"after real wait"}));
  frames(20);
  EXPECT_EQ(ticker->log.size(), 1u) << "the frame wait after it counts game frames";
  e.set_time_scale(1.f);
  frames(1);
  EXPECT_EQ(ticker->log.back(), "after frame");
}

TEST_F(Timing, SequenceOfDestroyedObjectNeverResumes) {
  // Both need 0.5 s and only 0.1 s passes before the object goes, so both are still pending then.
  ticker->start_sequence(ticker->proses(0.5));
  ticker->invoke("invoke_ping", 0.5f);
  frames(1);
  e.current_scene().destroy(*obj);
  frames(20);
  EXPECT_EQ(ticker->log, (std::vector<std::string>{"begin"}));
}

TEST_F(Timing, AwaitedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
  ticker->start_sequence(ticker->outer());
  // The 0.1 s wait ends on the first step and the frame wait on the second, which leaves a step in
  // hand for the outer sequence.
  frames(3);
  EXPECT_EQ(ticker->log,
            (std::vector<std::string>{"outer begin", "begin", "after wait", "after frame", "outer end"}));
}

TEST_F(Timing, SeveralSequencesRunAtOnceAndNoneCancelsAnother) {
  ticker->start_sequence(ticker->proses(0.1));
  ticker->start_sequence(ticker->proses(0.3));
  frames(1);
  // Five steps make 0.5 s, enough for the 0.3 s wait and the frame after it.
  frames(4);
  EXPECT_EQ(std::count(ticker->log.begin(), ticker->log.end(), "after frame"), 2);
}

TEST_F(Timing, DelayedCallWaitsItsDelayAndCanBeCancelled) {
  ticker->invoke("invoke_ping", 0.25f);
  frames(2);
  EXPECT_TRUE(ticker->log.empty());
  EXPECT_TRUE(ticker->is_invoking("invoke_ping"));
  frames(1);
  EXPECT_EQ(ticker->log, (std::vector<std::string>{"ping"}));
  ticker->invoke("invoke_ping", 0.1f);
  // Cancelled before any step, so the entry count must stay at the one earlier ping.
  ticker->cancel_invoke("invoke_ping");
  frames(3);
  EXPECT_EQ(ticker->log.size(), 1u);
}

TEST_F(Timing, DelayedCallOfUnknownMethodIsAProgrammingError) {
  // The throw comes from invoke() itself, not a second later when the call would be due.
  EXPECT_THROW(ticker->invoke("invoke_nothing", 1.f), std::logic_error);
}

TEST_F(Timing, DelayedCallsFireOnInactiveObjects) {
  ticker->invoke("invoke_ping", 0.1f);
  // Deactivated while the call is pending; it must still fire, and just once in two frames.
  obj->set_active(false);
  frames(2);
  EXPECT_EQ(ticker->log, (std::vector<std::string>{"ping"}));
}

}  // namespace
