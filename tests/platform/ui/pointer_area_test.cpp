/*
 * Drives PointerArea with simulated touches and a mouse and reads what its handlers were told. The
 * scene has a 200x200 pad at the lower left corner with a probe on it, and a second probe on a
 * sibling without an area. Input is queued first and delivered by the next frame, so the steps
 * between frame calls decide which events appear. The probe's strings hold pointer id, position,
 * delta and press point, in order of arrival.
 */
#include "ui_test_support.h"

namespace {

const char* kScene = R"({"objects": [
  {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "pad", "components": [
      {"type": "UiRect", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "size_delta": [200, 200]},
      {"type": "Image"}, {"type": "PointerArea"}, {"type": "UiProbe"}]},
    {"name": "probe", "components": [{"type": "UiProbe"}]}
  ]}
]})";

class PointerAreaTest : public uitest::UiTest {};

TEST_F(PointerAreaTest, FingerDownDragUpReachesHandlersEvenOutsideTheArea) {
  load(kScene);
  input->touch_down(2, {100, 100});
  frame();
  input->touch_move(2, {130, 90});
  frame();
  frame();  // standing still sends no drag
  // The delta counts from the last position sent, not from the press: 400-130 is 270 and 500-90 is
  // 410. The press point stays 100,100.
  input->touch_move(2, {400, 500});  // far outside the pad: it keeps the finger
  frame();
  input->touch_up(2, {400, 500});
  frame();
  EXPECT_EQ(probe("pad").calls, (std::vector<std::string>{
                                    "down 2 @100,100 d0,0 from100,100",
                                    "drag 2 @130,90 d30,-10 from100,100",
                                    "drag 2 @400,500 d270,410 from100,100",
                                    "up 2 @400,500 d0,0 from100,100",
                                }));
  EXPECT_TRUE(probe("probe").calls.empty()) << "only handlers on the area's own object";
}

TEST_F(PointerAreaTest, TwoFingersAndTheMouseAreSeparatePointers) {
  load(kScene);
  input->touch_down(0, {10, 10});
  input->touch_down(1, {900, 600});  // misses the pad
  // The mouse reports as pointer -1, apart from the touch ids, so it can press the pad while
  // finger 0 holds it.
  input->move_mouse_to({20, 20});
  input->press_mouse();
  frame();
  // The finger moves and lifts within one frame, so no drag is sent and the up event carries the 5
  // units itself.
  input->touch_up(0, {15, 10});
  input->release_mouse();
  frame();
  EXPECT_EQ(probe("pad").calls, (std::vector<std::string>{
                                    "down 0 @10,10 d0,0 from10,10",
                                    "down -1 @20,20 d0,0 from20,20",
                                    "up 0 @15,10 d5,0 from10,10",
                                    "up -1 @20,20 d0,0 from20,20",
                                }));
}

}  // namespace
