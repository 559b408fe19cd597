/*
 * Loads small scenes or builds them in code, steps the engine and checks which component callbacks
 * ran and in what order. Recorder components append entries such as "a.awake" to one list shared
 * through calls(), which tests clear just before the part they measure. The other tests look at
 * what the scene and its objects answer: lookups by name, tag and type, transforms, and the moment
 * when destroyed objects and removed components are really gone.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_file.h"
#include "test_components.h"

using test::calls;
using test::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    test::register_test_components();
    // The list is shared by the tests, so entries left by an earlier one would break the exact
    // comparisons.
    calls().clear();
  }
  engine::Scene& load(const std::string& json) {
    return e.load_scene_document(engine::parse_scene_text(json, "fixture.json", "fixture"));
  }
  engine::Engine e;
};

const char* kThreeObjects = R"({"objects": [
  {"name": "a", "components": [{"type": "Recorder", "label": "a"}]},
  {"name": "b", "active": false, "components": [{"type": "Recorder", "label": "b"}]},
  {"name": "c", "components": [{"type": "Recorder", "label": "c1"}, {"type": "Recorder", "label": "c2"}]}
]})";

TEST_F(Lifecycle, EveryAwakeComesBeforeAnyStartAndInactiveObjectsWait) {
  load(kThreeObjects);
  e.step(1 / 60.f);
  // Each phase runs through all active objects before the next begins, in scene order and, within
  // c, in component order. Nothing from b appears, since it is inactive.
  const std::vector<std::string> expected = {
      "a.awake", "c1.awake", "c2.awake", "a.enable",  "c1.enable", "c2.enable",
      "a.start", "c1.start", "c2.start", "a.update", "c1.update", "c2.update"};
  EXPECT_EQ(calls(), expected);
}

TEST_F(Lifecycle, ObjectActivatedLaterGetsAwakeAndStartThen) {
  auto& s = load(kThreeObjects);
  e.step(1 / 60.f);
  calls().clear();
  s.find_any("b")->set_active(true);
  // Awake and enable run inside set_active itself; start waits for the next step, where b also
  // joins the updates of a, c1 and c2, making four.
  EXPECT_EQ(calls(), (std::vector<std::string>{"b.awake", "b.enable"}));
  e.step(1 / 60.f);
  EXPECT_EQ(test::calls_of("start"), (std::vector<std::string>{"b.start"}));
  EXPECT_EQ(test::calls_of("update").size(), 4u);
}

TEST_F(Lifecycle, InactiveParentStopsChildUpdatesAndDisabledComponentsSkip) {
  auto& s = load(R"({"objects": [{"name": "p", "children": [
      {"name": "k", "components": [{"type": "Recorder", "label": "k"}]}]}]})");
  e.step(1 / 60.f);
  calls().clear();
  s.find("p")->set_active(false);
  e.step(1 / 60.f);
  EXPECT_EQ(calls(), (std::vector<std::string>{"k.disable"}));
  EXPECT_EQ(s.find("k"), nullptr) << "find() sees only active objects";
  EXPECT_NE(s.find_any("k"), nullptr);
  // An inactive object is out of reach for find(), so switching it back on needs find_any().
  s.find_any("p")->set_active(true);
  // The object is active again here, so the missing update comes from the component's own switch.
  s.find("k")->get<Recorder>()->set_enabled(false);
  calls().clear();
  e.step(1 / 60.f);
  EXPECT_TRUE(test::calls_of("update").empty());
}

TEST_F(Lifecycle, DestroyHappensAtEndOfFrameWithChildren) {
  auto& s = load(R"({"objects": [{"name": "p", "components": [{"type": "Recorder", "label": "p"}],
      "children": [{"name": "k", "components": [{"type": "Recorder", "label": "k"}]}]}]})");
  e.step(1 / 60.f);
  auto* p = s.find("p");
  auto* k = s.find("k");
  s.destroy(*p);
  EXPECT_FALSE(p->destroyed()) << "still there until the frame ends";
  calls().clear();
  e.step(1 / 60.f);
  // Both pointers can still be asked after the frame that destroyed the objects. The child goes
  // with its parent, and the parent's destroy callback comes first.
  EXPECT_TRUE(p->destroyed());
  EXPECT_TRUE(k->destroyed());
  EXPECT_EQ(s.find("k"), nullptr);
  EXPECT_EQ(test::calls_of("destroy"), (std::vector<std::string>{"p.destroy", "k.destroy"}));
}

TEST_F(Lifecycle, ComponentsAddedAndRemovedAtRunTime) {
  auto& s = e.load_empty_scene();
  auto& o = s.create_object("o");
  auto& r = o.add<Recorder>();
  EXPECT_EQ(calls(), (std::vector<std::string>{"r.awake", "r.enable"})) << "awake at once on an active object";
  e.step(1 / 60.f);
  EXPECT_EQ(o.get<Recorder>(), &r);
  o.remove(r);
  e.step(1 / 60.f);
  EXPECT_EQ(o.get<Recorder>(), nullptr);
  EXPECT_TRUE(r.removed()) << "the pointer stays valid and says it is gone";
}

TEST_F(Lifecycle, MethodsCalledByNameWithArguments) {
  auto& s = e.load_empty_scene();
  auto& r = s.create_object("o").add<Recorder>();
  calls().clear();
  EXPECT_TRUE(r.call("pilih", 2));
  // An unknown name is reported by the return value alone and leaves no entry in the list.
  EXPECT_FALSE(r.call("no_such_method"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"r.pilih 2"}));
}

TEST_F(Lifecycle, TransformFollowsParentAndKeepsWorldPoseOnReparent) {
  auto& s = e.load_empty_scene();
  auto& parent = s.create_object("parent");
  auto& child = s.create_object("child", &parent);
  parent.transform().set_position({10, 0, 0});
  parent.transform().set_euler_angles({0, 90, 0});
  child.transform().set_local_position({0, 0, 1});
  // The child's local (0, 0, 1) is turned to (1, 0, 0) by the parent's yaw and then moved by (10,
  // 0, 0), giving (11, 0, 0).
  const engine::Vec3 world = child.transform().position();
  EXPECT_NEAR(world.x, 11.f, 1e-4f) << "yaw 90 turns local forward (+z) to +x";
  EXPECT_NEAR(world.z, 0.f, 1e-4f);
  // Keeping the world position means the local one has to change from (0, 0, 1) to (11, 0, 0), as
  // no parent adds to it any more.
  child.set_parent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 11.f, 1e-4f);
}

// Switches an object on or off from its own update, as story scripts do.
class Switcher : public engine::Component {
 public:
  // Not owned, and used without a null check, so it must be set before the first update.
  engine::GameObject* target = nullptr;
  bool turn_on = false;
  void update() override { target->set_active(turn_on); }
};

// Only looks after movement: it has no update of its own.
class LateOnly : public engine::Component {
 public:
  std::string label;
  void late_update() override { calls().push_back(label + ".late"); }
};

TEST_F(Lifecycle, AnAncestorSwitchedDuringTheUpdatesTakesEffectForLaterComponentsThatFrame) {
  auto& s = e.load_empty_scene();
  // Created first so that its update runs before the leaf's in the same frame. The leaf sits two
  // levels below the object being switched, so the change has to pass through the middle one.
  auto& switcher = s.create_object("switch").add<Switcher>();
  auto& top = s.create_object("top");
  auto& middle = s.create_object("middle", &top);
  auto& leaf = s.create_object("leaf", &middle);
  leaf.add<Recorder>().label = "leaf";
  leaf.add<LateOnly>().label = "leaf";
  switcher.target = &top;
  switcher.turn_on = true;
  // These frames get awake, enable and start out of the way, leaving just the switching to be
  // recorded below.
  e.step(1 / 60.f);
  e.step(1 / 60.f);
  struct Case {
    bool turn_on;
    std::vector<std::string> calls;
  };
  // The cases run in this order and each starts from the state the last one left. The second of
  // each pair sets the same value again, which must not bring another enable or disable.
  const Case cases[] = {
      {false, {"leaf.disable"}},  // switched off before its turn: no update, no late update
      {false, {}},
      {true, {"leaf.enable", "leaf.update", "leaf.late"}},  // on again in time for its turn
      {true, {"leaf.update", "leaf.late"}},
  };
  for (const auto& c : cases) {
    switcher.turn_on = c.turn_on;
    calls().clear();
    e.step(1 / 60.f);
    EXPECT_EQ(calls(), c.calls) << "turned " << (c.turn_on ? "on" : "off");
    EXPECT_EQ(leaf.active_in_hierarchy(), c.turn_on);
    EXPECT_EQ(middle.active_in_hierarchy(), c.turn_on);
  }
}

TEST_F(Lifecycle, LookupsByNameAndTagFollowRenamesRetagsNewObjectsAndDestruction) {
  auto& s = e.load_empty_scene();
  auto& first = s.create_object("lamp");
  auto& second = s.create_object("lamp");
  second.set_tag("Light");
  EXPECT_EQ(s.find("lamp"), &first);  // the first in scene order
  EXPECT_EQ(s.find_with_tag("Light"), &second);

  first.set_name("lamp_broken");
  EXPECT_EQ(s.find("lamp"), &second);
  EXPECT_EQ(s.find("lamp_broken"), &first);
  first.set_tag("Light");
  // The result follows scene order, not the order of tagging: first got the tag after second and
  // still comes before it.
  EXPECT_EQ(s.find_all_with_tag("Light"), (std::vector<engine::GameObject*>{&first, &second}));
  second.set_tag("Untagged");
  EXPECT_EQ(s.find_all_with_tag("Light"), (std::vector<engine::GameObject*>{&first}));

  auto& third = s.create_object("lamp");
  third.set_tag("Light");
  second.set_active(false);
  EXPECT_EQ(s.find("lamp"), &third) << "an inactive object is passed over";
  EXPECT_EQ(s.find_any("lamp"), &second);
  s.destroy(third);
  e.step(1 / 60.f);
  // With third destroyed, the one object still named lamp is the inactive second, which find()
  // skips and find_any() returns.
  EXPECT_EQ(s.find("lamp"), nullptr);
  EXPECT_EQ(s.find_any("lamp"), &second);
  EXPECT_EQ(s.find_all_with_tag("Light"), (std::vector<engine::GameObject*>{&first}));
}

TEST_F(Lifecycle, ComponentLookupsFollowComponentsAddedAndRemoved) {
  auto& s = e.load_empty_scene();
  auto& o = s.create_object("o");
  // Both types are looked up before either exists, so an empty answer that was remembered and not
  // renewed by add() would show below.
  EXPECT_EQ(o.get<Recorder>(), nullptr);
  EXPECT_EQ(o.get<LateOnly>(), nullptr);
  auto& late = o.add<LateOnly>();
  EXPECT_EQ(o.get<LateOnly>(), &late) << "found after a lookup that found none";
  EXPECT_EQ(o.get<Recorder>(), nullptr);
  auto& first = o.add<Recorder>();
  auto& second = o.add<Recorder>();
  EXPECT_EQ(o.get<Recorder>(), &first);
  EXPECT_EQ(o.get<engine::Component>(), &late);  // by a base class: the first of all
  o.remove(first);
  EXPECT_EQ(o.get<Recorder>(), &first) << "still there until the frame ends";
  e.step(1 / 60.f);
  // With the first Recorder gone at the end of the frame, the lookup moves on to the next one on
  // the object.
  EXPECT_EQ(o.get<Recorder>(), &second);
  o.remove(late);
  e.step(1 / 60.f);
  EXPECT_EQ(o.get<LateOnly>(), nullptr);
  // The base class lookup also moves on, from the removed LateOnly to the Recorder that is left.
  EXPECT_EQ(o.get<engine::Component>(), &second);
}

}  // namespace
