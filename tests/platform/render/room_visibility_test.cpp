// Rooms and doorways: what lies in a room no open doorway shows is not drawn,
// and nothing a doorway shows is left out. The fixture has no walls, so an
// item left out where a wall would hide it still shows when culling is off:
// every case is checked both ways.
#include <set>
#include <string>

#include "platform/core/scene_file.h"
#include "platform/render/rooms.h"
#include "render_fixture.h"

namespace test {
namespace {

using engine::Color;
using engine::Vec3;

// Room A (x -10..10, z -5..5) and room B (z 5..15) meet along z = 5; the
// doorway between them is x 3..5 with a bare leaf (a marker, nothing drawn).
// In B, seen through the doorway from A's south end: red (two pieces, merged)
// and green; off to the west, where only a wall would hide it: blue.
const char* kFixture = R"({"objects": [
  {"name": "camera", "tag": "MainCamera", "position": [0, 1, -4], "components": [{"type": "Camera"}]},
  {"name": "room_a", "components": [{"type": "Room", "center": [0, 1.5, 0], "size": [20, 5, 10]}]},
  {"name": "room_b", "components": [{"type": "Room", "center": [0, 1.5, 10], "size": [20, 5, 10]}]},
  {"name": "door", "position": [4, 1, 5]},
  {"name": "doorway", "components": [{"type": "Portal", "center": [4, 1, 5], "size": [2, 2.2, 0.4],
                                      "room_a": "room_a", "room_b": "room_b", "leaf": "door"}]},
  {"name": "red_1", "position": [5.5, 0.5, 9], "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["red"]}]},
  {"name": "red_2", "position": [6.5, 1.5, 10], "scale": [0.5, 0.5, 0.5],
   "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["red"]}]},
  {"name": "green", "position": [9, 0.5, 14], "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["green"]}]},
  {"name": "blue", "position": [-8, 0.5, 10], "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["blue"]}]}
]})";

// A duct (x -1..1, z -3..3) nested in a hall, with a doorway at its north end
// into a bay (z 3..8), also in the hall. Green is the block beside the duct:
// it stands in the hall, and its face is the duct's east wall. Red stands in
// the hall beyond the bay, where only a wall would hide it.
const char* kNestedFixture = R"({"objects": [
  {"name": "camera", "tag": "MainCamera", "position": [0, 1, -2], "components": [{"type": "Camera"}]},
  {"name": "hall", "components": [{"type": "Room", "center": [0, 2.5, 0], "size": [20, 5, 20]}]},
  {"name": "duct", "components": [{"type": "Room", "center": [0, 1, 0], "size": [2, 2, 6]}]},
  {"name": "bay", "components": [{"type": "Room", "center": [0, 1.5, 5.5], "size": [6, 3, 5]}]},
  {"name": "duct_end", "components": [{"type": "Portal", "center": [0, 1, 3], "size": [2, 2, 0.4],
                                       "room_a": "duct", "room_b": "bay"}]},
  {"name": "green", "position": [2, 1, 0], "scale": [2, 2, 6],
   "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["green"]}]},
  {"name": "red", "position": [-5, 1, 7], "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["red"]}]}
]})";

class RoomVisibilityTest : public RenderTest {
 public:
  void load(const char* fixture = kFixture) {
    make_material(e, "red", Color(0.f, 0.f, 0.f, 1.f), Vec3(1.f, 0.f, 0.f));
    make_material(e, "green", Color(0.f, 0.f, 0.f, 1.f), Vec3(0.f, 1.f, 0.f));
    make_material(e, "blue", Color(0.f, 0.f, 0.f, 1.f), Vec3(0.f, 0.f, 1.f));
    scene = &e.load_scene_document(engine::parse_scene_text(fixture, "fixture.json", "fixture"));
    renderer->preload(*scene);
  }

  // The item colours in this frame.
  std::set<std::string> colours_shown() {
    frame();
    std::set<std::string> out;
    for (size_t i = 0; i < pixels.size(); i += 4) {
      const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
      if (r > 128 && g < 64 && b < 64) out.insert("red");
      if (g > 128 && r < 64 && b < 64) out.insert("green");
      if (b > 128 && r < 64 && g < 64) out.insert("blue");
    }
    return out;
  }
};

TEST_F(RoomVisibilityTest, DrawsWhatTheDoorwaysShowAndLeavesOutTheRest) {
  struct Case {
    const char* what;
    Vec3 eye;
    float yaw;
    bool door_open;
    std::set<std::string> in_view, shown;  // without culling and with it
  };
  const std::set<std::string> all = {"red", "green", "blue"};
  const std::vector<Case> cases = {
      {"facing away from the doorway (blue in view beyond a wall)", {0, 1, -4}, -34.f, true, {"blue"}, {}},
      {"facing the open doorway: what it frames, not what lies aside", {0, 1, -4}, 0.f, true, all, {"red", "green"}},
      {"the same view with the door shut", {0, 1, -4}, 0.f, false, all, {}},
      {"standing in the open doorway, looking along the wall", {4, 1, 4.9f}, -45.f, true, {"blue"}, {"blue"}},
      {"eye outside every room", {0, 1, -20}, 0.f, false, all, all},
  };
  load();
  engine::GameObject& cam = *scene->find("camera");
  engine::GameObject& door = *scene->find("door");
  for (const bool batching : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (batching ? ", pieces merged" : ", pieces alone"));
      renderer->batching = batching;
      cam.transform().set_position(c.eye);
      cam.transform().set_euler_angles({0.f, c.yaw, 0.f});
      door.transform().set_position(c.door_open ? Vec3(4.f, 4.f, 5.f) : Vec3(4.f, 1.f, 5.f));
      renderer->room_culling = false;
      EXPECT_EQ(colours_shown(), c.in_view);
      renderer->room_culling = true;
      EXPECT_EQ(colours_shown(), c.shown);
    }
}

// From inside the duct, looking through its far end, the hall is not seen:
// yet the block beside the duct, which stands in the hall, is the duct's wall.
TEST_F(RoomVisibilityTest, ABlockRoundANestedRoomIsDrawnAsThatRoomsWall) {
  load(kNestedFixture);
  for (const bool batching : {true, false}) {
    SCOPED_TRACE(batching ? "pieces merged" : "pieces alone");
    renderer->batching = batching;
    renderer->room_culling = false;
    EXPECT_EQ(colours_shown(), (std::set<std::string>{"red", "green"}));
    renderer->room_culling = true;
    EXPECT_EQ(colours_shown(), std::set<std::string>{"green"});
  }
}

TEST(RoomFields, BadFieldsNameTheFileObjectAndField) {
  engine::register_render_components(engine::component_registry());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"name": "kamar", "components": [{"type": "Room", "size": [4, 0, 4]}]})", "size"},
      {R"({"name": "kamar", "components": [{"type": "Room"}]},
          {"name": "pintu", "components": [{"type": "Portal", "room_a": "kamar", "room_b": "lampu"}]},
          {"name": "lampu"})",
       "room_b"},
      {R"({"name": "pintu", "components": [{"type": "Portal", "leaf": "daun_pintu"}]})", "leaf"},
  };
  for (const auto& [objects, field] : cases) {
    SCOPED_TRACE(objects);
    engine::Engine e;
    try {
      e.load_scene_document(engine::parse_scene_text("{\"objects\": [" + objects + "]}", "fixture.json", "fixture"));
      ADD_FAILURE() << "loaded";
    } catch (const engine::SceneError& err) {
      const std::string what = err.what();
      for (const std::string& part : {std::string("fixture.json"), field})
        EXPECT_NE(what.find(part), std::string::npos) << what;
      EXPECT_TRUE(what.find("kamar") != std::string::npos || what.find("pintu") != std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace test
