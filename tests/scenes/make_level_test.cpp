// tools/make_level.py against the executable's component table: the committed
// scene files are exactly what it writes (a hand edit or a stale generator
// fails here), and a table that no longer matches the level stops it with a
// message that names the component and field, writing nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The source folder is compiled in, so the committed files are found whatever folder the test is
// run from.
const fs::path kAssets = fs::path(FD_SOURCE_DIR) / "assets";

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// cannot be opened reads as empty, which is why callers check existence separately.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder, removed at the end of the test.
struct TempDir {
  fs::path path;
  TempDir() {
    // mkdtemp() replaces the X characters in place and creates the folder, so it needs a writable
    // string, not a constant one.
    std::string tmpl = (fs::temp_directory_path() / "make_level_XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() { fs::remove_all(path); }
};

// The shell splits the command, so args can carry several options. Error output is joined to
// normal output, because the tests look for the script's messages in r.out.
test::ProgramRun make_level(const fs::path& table, const std::string& args) {
  const std::string cmd = "python3 " + std::string(FD_SOURCE_DIR) + "/tools/make_level.py " + table.string() +
                          " --first-day " + FD_EXE + " " + args + " 2>&1";
  test::ProgramRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int st = pclose(p);
  // A script ended by a signal has no exit code; -1 keeps it from being taken for success.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class MakeLevel : public testing::Test {
 protected:
  TempDir dir;
  // This initialiser uses dir.path, so dir has to stay declared above it: members are initialised
  // in order of declaration.
  fs::path table = dir.path / "components.json";
  json components;

  void SetUp() override {
    const auto dump = test::run_program("--dump-components");
    // A fatal failure in SetUp() also skips the test body, so no test runs on an empty table.
    ASSERT_EQ(dump.status, 0) << dump.out;
    components = json::parse(dump.out);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // script opens it.
    std::ofstream(table) << dump.out;
  }
};

TEST_F(MakeLevel, WritesExactlyTheCommittedScenes) {
  const fs::path out = dir.path / "out";
  const auto r = make_level(table, "--out " + out.string());
  ASSERT_EQ(r.status, 0) << r.out;
  // Every file it writes is committed as written...
  std::set<fs::path> written;
  for (const auto& f : fs::recursive_directory_iterator(out)) {
    if (!f.is_regular_file()) continue;
    // Paths relative to the output folder let the same name be looked up under assets, here and in
    // the second loop.
    const fs::path rel = fs::relative(f.path(), out);
    written.insert(rel);
    EXPECT_TRUE(fs::exists(kAssets / rel)) << rel << " is generated but not committed";
    // Comparing inside EXPECT_TRUE keeps a failure to the short message below; EXPECT_EQ would
    // print both files in full.
    EXPECT_TRUE(read(f.path()) == read(kAssets / rel))
        << "assets/" << rel.string() << " differs from what tools/make_level.py writes (see tools/README.md)";
  }
  // ...and every committed scene file is one it writes (but the engine's
  // hand-written example scene).
  for (const auto& f : fs::recursive_directory_iterator(kAssets / "scenes")) {
    if (f.is_regular_file() && f.path().extension() == ".json" && f.path().filename() != "demo.json") {
      EXPECT_TRUE(written.count(fs::relative(f.path(), kAssets))) << f.path() << " is not generated";
    }
  }
  // Keeps the two loops from passing on a nearly empty set, should files be missing from both the
  // output and the assets.
  EXPECT_GE(written.size(), 11u);
}

// The tools read scenes through the game's own loader.
TEST_F(MakeLevel, TheGameExpandsASceneForTheToolsOrSaysWhyNot) {
  const auto good = test::run_program("--expand-scene main_menu_PC");
  ASSERT_EQ(good.status, 0) << good.out;
  const json objects = json::parse(good.out)["objects"];
  ASSERT_FALSE(objects.empty());
  EXPECT_TRUE(objects[0].contains("$file"));

  const fs::path assets = dir.path / "assets";
  fs::create_directories(assets / "scenes");
  // The scene file itself is valid JSON, and only its include points nowhere. The message must
  // therefore name the including file, the clause and the full path that could not be opened.
  std::ofstream(assets / "scenes" / "broken.json") << R"({"include": ["nope.json"]})";
  const auto bad = test::run_program("--assets " + assets.string() + " --expand-scene broken");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("broken.json: include: " + (assets / "scenes" / "nope.json").string() + ": cannot open"),
            std::string::npos)
      << bad.out;
}

// A table changed one way, and what make_level must say about it.
struct Broken {
  const char* what;
  std::function<void(json&)> change;
  const char* message;
};

// Returns a reference into the given table, so assigning to the result changes that table. A name
// that is not found throws, so a case cannot go on with its table unchanged.
json& field(json& components, const char* component, const char* name) {
  for (auto& f : components["components"][component]["fields"])
    if (f["name"] == name) return f;
  throw std::runtime_error(std::string("no field ") + component + "." + name);
}

TEST_F(MakeLevel, StopsOnAComponentTableThatDoesNotFitTheLevel) {
  // The message is searched for as part of the output: the first row pins the whole chain from
  // scene file to field, the others only the telling end of it.
  const Broken cases[] = {
      {"a mistyped field name in a controller's table",
       [](json& c) { field(c, "sc_aksi_player", "anim_cc_tuas")["name"] = "anim_cc_tuaz"; },
       "Scene_fps_fix.json: parts/game_touch.json: object 'Player': component 'sc_aksi_player': "
       "wiring names unknown field 'anim_cc_tuas'"},
      {"a field the layout sets, gone from the table",
       [](json& c) { field(c, "AudioSource", "clip")["name"] = "klip"; }, "unknown field 'clip'"},
      {"a component no longer registered", [](json& c) { c["components"].erase("Brightness"); },
       "object 'Player/camera_player/main_camera': unknown component 'Brightness'"},
      {"a reference whose object no longer carries what the field takes",
       [](json& c) { field(c, "sc_gerakan_temen", "anim_cc_temen")["accepts"] = json::array(); },
       "component 'sc_gerakan_temen': field 'anim_cc_temen': object 'temen' has no Animator"},
      {"a button calling a method its target no longer offers",
       [](json& c) { c["components"]["sc_isi_buku"]["methods"] = json::array(); },
       "'sc_isi_buku' has no component offering 'fungsi_tombol_next_buku'"},
  };
  for (const auto& b : cases) {
    // Each case changes its own copy, so one broken entry never carries over into the next case.
    json changed = components;
    b.change(changed);
    std::ofstream(table) << changed.dump();
    // All cases share this folder name. That works because a refused run must not create it, and
    // none of them removes it.
    const fs::path out = dir.path / "broken";
    const auto r = make_level(table, "--out " + out.string());
    EXPECT_NE(r.status, 0) << b.what;
    EXPECT_NE(r.out.find(b.message), std::string::npos) << b.what << ":\n" << r.out;
    EXPECT_FALSE(fs::exists(out)) << b.what << ": wrote files anyway";
  }
}

}  // namespace
