#include <gtest/gtest.h>

#include "platform/audio/attenuation.h"

namespace {

using engine::Rolloff;

TEST(Attenuation, FollowsTheRolloffCurveBetweenMinAndMaxDistance) {
  struct Case {
    Rolloff rolloff;
    float min, max, distance, gain;
  };
  const Case cases[] = {
      {Rolloff::inverse, 1.f, 500.f, 0.5f, 1.f},     // inside min: full
      {Rolloff::inverse, 1.f, 500.f, 4.f, 0.25f},    // min / distance
      {Rolloff::inverse, 2.f, 10.f, 40.f, 0.2f},     // beyond max: no further fall-off
      {Rolloff::linear, 3.f, 5.f, 2.f, 1.f},
      {Rolloff::linear, 3.f, 5.f, 4.f, 0.5f},
      {Rolloff::linear, 3.f, 5.f, 9.f, 0.f},         // silent beyond max
      {Rolloff::linear, 5.f, 5.f, 9.f, 1.f},         // no range: no fall-off
      {Rolloff::inverse, 0.f, 0.f, 0.f, 1.f},        // degenerate values stay finite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.rolloff) << " " << c.min << " " << c.max << " " << c.distance);
    EXPECT_NEAR(engine::attenuation(c.rolloff, c.min, c.max, c.distance), c.gain, 1e-5f);
  }
}

}  // namespace
