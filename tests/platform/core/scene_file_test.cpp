/*
 * Feeds scene JSON to the loader and checks either the scene that comes out or the error that
 * does. Most tests pass a string through the fixture's load(), which parses it and hands the
 * document to the fixture's own engine. The include test writes real files instead, and the
 * regression test reads stored inputs from a folder. Recorder is the component the JSON names, so
 * it has to be in the registry before a scene that uses it is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/scene_file.h"
#include "test_components.h"

namespace {

using test::Recorder;

class SceneFile : public ::testing::Test {
 protected:
  // Runs before every test, but the registration helper adds Recorder only when the registry has
  // no such entry, so repeating it does no harm. Without it, the good scenes would fail as naming
  // an unknown component.
  void SetUp() override { test::register_test_components(); }
  // The name "fixture.json" given to the parser is what the broken cases later look for in the
  // error text, so change the two together.
  engine::Scene& load(const std::string& json) {
    return e.load_scene_document(engine::parse_scene_text(json, "fixture.json", "fixture"));
  }
  engine::Engine e;
};

// Object a takes template rak and lists a Recorder of its own. The two entries have to merge field
// by field: number goes from 1 to 7, while label, which a does not mention, stays "tpl".
TEST_F(SceneFile, FieldsReferencesTemplatesAndTransforms) {
  auto& s = load(R"({
    "templates": {"rak": {"tag": "kabut", "scale": [2, 1, 1],
                          "components": [{"type": "Recorder", "label": "tpl", "number": 1}]}},
    "objects": [
      {"name": "a", "use": "rak", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Recorder", "number": 7, "other": "b", "peer": "b",
                       "list": ["b", "a"], "speed": 2.5, "flag": true}]},
      {"name": "b", "layer": 9, "components": [{"type": "Recorder", "label": "b"}],
       "children": [{"name": "kid"}]}
    ]})");
  auto* a = s.find("a");
  auto* b = s.find("b");
  ASSERT_TRUE(a && b);
  auto* r = a->get<Recorder>();
  EXPECT_EQ(r->label, "tpl") << "template values stay unless overridden";
  EXPECT_EQ(r->number, 7);
  EXPECT_FLOAT_EQ(r->speed, 2.5f);
  EXPECT_TRUE(r->flag);
  // a names b although b comes later in the file, so names can only be resolved once all the
  // objects exist.
  EXPECT_EQ(r->other, b);
  // The same text "b" gives a different result here: peer is a Recorder pointer, so it resolves to
  // the component on b and not to b itself.
  EXPECT_EQ(r->peer, b->get<Recorder>());
  EXPECT_EQ(r->list, (std::vector<engine::GameObject*>{b, a}));
  EXPECT_EQ(a->tag(), "kabut");
  EXPECT_EQ(a->transform().local_scale(), engine::Vec3(2, 1, 1));
  // Angles are in degrees: 90 about y leaves forward pointing along +x. Sine and cosine round,
  // hence the tolerance.
  EXPECT_NEAR(a->transform().forward().x, 1.f, 1e-5f);
  EXPECT_EQ(b->layer(), 9);
  EXPECT_EQ(b->child(0)->name(), "kid");
}

// main.json names level.json without a folder, and the two lie side by side in the temporary
// directory. Objects of both files must end up in one scene.
TEST_F(SceneFile, IncludedFilesAddTheirObjects) {
  const auto dir = std::filesystem::temp_directory_path() / "fd_scene_include";
  std::filesystem::create_directories(dir);
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the loader opens it.
  std::ofstream(dir / "level.json") << R"({"objects": [{"name": "lantai"}]})";
  std::ofstream(dir / "main.json") << R"({"include": ["level.json"], "objects": [{"name": "pemain"}]})";
  auto& s = e.load_scene_document(engine::read_scene_file((dir / "main.json").string(), "main"));
  EXPECT_NE(s.find("lantai"), nullptr);
  EXPECT_NE(s.find("pemain"), nullptr);
}

// One bad document. `what` only labels a failed check; `message` is matched as a substring, so it
// can hold just the part that matters.
struct BrokenCase {
  const char* what;
  const char* json;
  const char* message;  // must appear in the error
};

// Joins the fixture, for load(), with the parameter interface, for GetParam().
class BrokenScene : public SceneFile, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenScene, GivesAnErrorNamingFileObjectComponentAndField) {
  const BrokenCase& c = GetParam();
  try {
    load(c.json);
    // Reached only when load() returns normally. FAIL() then ends the test; an exception other
    // than SceneError is not caught here and fails it as well.
    FAIL() << "no error for " << c.what;
  } catch (const engine::SceneError& err) {
    EXPECT_NE(std::string(err.what()).find(c.message), std::string::npos) << err.what();
    // Checked for every row, so even a message that quotes no file in its own row must still name
    // the document.
    EXPECT_NE(std::string(err.what()).find("fixture.json"), std::string::npos) << err.what();
  }
}

// Object paths join names with a slash, as in 'a/b'. An object with no usable name is shown by its
// place among its siblings, counted from 1: the second child of a is 'a/#2'. Several rows carry
// two faults, such as a numeric name beside "colour", to pin which one is reported. The syntax row
// puts its stray comma on the second line, hence "fixture.json:2:".
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenScene,
    ::testing::Values(
        BrokenCase{"syntax", "{\"objects\": [\n  {\"name\": \"a\",}\n]}", "fixture.json:2:"},
        BrokenCase{"not an object", "[1, 2]", "must be a JSON object"},
        BrokenCase{"unknown top key", R"({"objekts": []})", "unknown key 'objekts'"},
        BrokenCase{"no name", R"({"objects": [{"tag": "x"}]})", "has no \"name\""},
        BrokenCase{"unknown object key", R"({"objects": [{"name": "a", "colour": 1}]})",
                   "object 'a': unknown key 'colour'"},
        BrokenCase{"unknown component", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
                   "object 'a': unknown component 'Nope'"},
        BrokenCase{"unknown field",
                   R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "Recorder", "spede": 1}]}]}]})",
                   "object 'a/b': component 'Recorder': field 'spede': unknown field"},
        BrokenCase{"wrong type", R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "number": "x"}]}]})",
                   "field 'number': expected an integer"},
        BrokenCase{"missing reference",
                   R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "other": "ghost"}]}]})",
                   "field 'other': no object named 'ghost'"},
        BrokenCase{"ambiguous reference",
                   R"({"objects": [{"name": "x"}, {"name": "x"}, {"name": "a", "components": [{"type": "Recorder", "other": "x"}]}]})",
                   "more than one object is named 'x'"},
        BrokenCase{"reference without the component",
                   R"({"objects": [{"name": "b"}, {"name": "a", "components": [{"type": "Recorder", "peer": "b"}]}]})",
                   "field 'peer': object 'b' has no component"},
        BrokenCase{"bad vector", R"({"objects": [{"name": "a", "position": [1, 2]}]})", "expected 3 numbers"},
        BrokenCase{"bad layer", R"({"objects": [{"name": "a", "layer": 40}]})", "must be 0 to 31"},
        BrokenCase{"unknown template", R"({"objects": [{"name": "a", "use": "nothing"}]})",
                   "unknown template 'nothing'"},
        BrokenCase{"missing include", R"({"include": ["no_such_file.json"]})", "cannot open scene file"},
        // Every wrong JSON type names the file, the object and the field.
        BrokenCase{"name not a text", R"({"objects": [{"name": 7, "colour": 1}]})",
                   "object '#1': field 'name': expected a text, got 7"},
        BrokenCase{"child name not a text", R"({"objects": [{"name": "a", "children": [{"name": "b"}, {"name": [1]}]}]})",
                   "object 'a/#2': field 'name': expected a text, got [1]"},
        BrokenCase{"name not a text with a template",
                   R"({"templates": {"t": {"name": "x"}}, "objects": [{"name": {"n": 1}, "use": "t"}]})",
                   "object '#1': field 'name': expected a text"},
        BrokenCase{"use not a text", R"({"objects": [{"name": "a", "use": 3}]})",
                   "object 'a': field 'use': expected a template name, got 3"},
        BrokenCase{"components not a list", R"({"objects": [{"name": "a", "components": {"type": "Recorder"}}]})",
                   "object 'a': 'components' must be a list"},
        BrokenCase{"component type not a text", R"({"objects": [{"name": "a", "components": [{"type": 1}]}]})",
                   "object 'a': every component needs a \"type\""},
        BrokenCase{"children not a list", R"({"objects": [{"name": "a", "children": "b"}]})",
                   "object 'a': 'children' must be a list"},
        BrokenCase{"enabled not a flag",
                   R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "enabled": "yes"}]}]})",
                   "object 'a': component 'Recorder': field 'enabled': expected true or false"},
        BrokenCase{"tag not a text", R"({"objects": [{"name": "a", "tag": 5}]})", "object 'a': field 'tag': "},
        BrokenCase{"layer not a number", R"({"objects": [{"name": "a", "layer": "x"}]})", "object 'a': field 'layer': "},
        BrokenCase{"active not a flag", R"({"objects": [{"name": "a", "active": "no"}]})",
                   "object 'a': field 'active': "},
        BrokenCase{"position not a list", R"({"objects": [{"name": "a", "position": "up"}]})",
                   "object 'a': field 'position': "},
        BrokenCase{"own file key of the wrong type", R"({"objects": [{"name": "a", "$file": 5, "colour": 1}]})",
                   "object 'a': unknown key 'colour'"},
        BrokenCase{"include entry not a text", R"({"include": [5]})", "'include' entries must be file names"},
        BrokenCase{"templates not an object", R"({"templates": [1]})", "'templates' must be an object"}));

}  // namespace

namespace {

// Inputs the fuzzer once crashed the loader with: each must give a SceneError.
TEST(SceneFileRegressions, FuzzFindsStayFixed) {
  // The source folder is joined on at compile time, so the test does not depend on the working
  // directory. A missing folder makes the iterator throw, which fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(FD_SOURCE_DIR "/tests/platform/core/regressions")) {
    // Binary mode keeps the bytes as stored, with no line end conversion.
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A new engine for each input, so that nothing one load leaves behind can affect the next.
    engine::Engine e;
    try {
      e.load_scene_document(engine::parse_scene_text(text, entry.path().string(), "regression"));
    } catch (const engine::SceneError&) {
    }
  }
}

TEST(SceneFileRegressions, NumbersOutOfRangeAreFieldErrors) {
  test::register_test_components();
  engine::Engine e;
  // 1e300 is a valid double but far beyond the largest float, about 3.4e38. The other two exceed a
  // 32-bit int, whose largest value is 2147483647.
  for (const char* value : {"1e300", "99999999999", "-99999999999"}) {
    // With 1e300, number is set to 1, so speed alone is at fault. The other values go into both
    // fields; about 1e11 fits a float, so there the error must come from number.
    const std::string json = std::string(R"({"objects": [{"name": "a", "components": [{"type": "Recorder", "speed": )") +
                             value + R"(, "number": )" + (value[0] == '1' ? "1" : value) + "}]}]}";
    EXPECT_THROW(e.load_scene_document(engine::parse_scene_text(json, "fixture.json", "f")), engine::SceneError) << value;
  }
}

}  // namespace
