#include "app/bot/route.h"

namespace app::bot {

namespace {

using Steps = std::vector<Step>;

void append(Steps& to, const Steps& more) { to.insert(to.end(), more.begin(), more.end()); }

Steps menu(bool indonesian) {
  return {
      {"scene", "menu"},
      {"dismiss", "tombol_later_rate_us"},  // the touch edition may ask for a rating first
      {"button", "tombol_pilih_bahasa"},
      {"button", indonesian ? "tombol_indonesia" : "tombol_inggris"},
      {"button", "tombol_new_game"},
      {"continue", ""},
      {"scene", "game"},
  };
}

// From the warehouse to checkpoint 1: the co-worker, the first corpse, the
// locked door, the fuse box, the crowbar, the first noise, the box pried open.
Steps into_the_freezer() {
  return {
      {"walk_to", "temen"}, {"look_at", "temen"}, {"interact", ""}, {"dialogue", ""},
      {"wait_tag", "pintu_freezer=Untagged"},
      {"walk_to", "body_mayat_1"}, {"look_at", "body_mayat_1"}, {"interact", ""}, {"dialogue", ""},
      {"walk_to", "pintu_freezer"}, {"look_at", "pintu_freezer"}, {"interact", ""}, {"dialogue", ""},
      {"walk_to", "box_sakelar"}, {"look_at", "box_sakelar"}, {"interact", ""}, {"dialogue", ""},
      {"walk_to", "linggis_di_tanah"}, {"look_at", "linggis_di_tanah"}, {"interact", ""},
      {"walk_to", "Cube_pemuncul_monster"}, {"dialogue", ""}, {"caution", "on"},
      {"walk_to", "box_sakelar"}, {"hold", "linggis"}, {"look_at", "box_sakelar"}, {"interact", ""},
      {"dialogue", ""},
  };
}

// Fits the held fuse into the box by the entrance.
Steps fit_fuse(const char* fuse) {
  return {{"walk_to", "box_sakelar"}, {"hold", fuse}, {"look_at", "box_sakelar"}, {"interact", ""}, {"wait", "1"}};
}

// Steps that run only when the condition holds as they are reached.
Steps only_if(const std::string& condition, const Steps& steps) {
  Steps s = {{"if", condition}};
  append(s, steps);
  s.push_back({"end_if", ""});
  return s;
}

// The first block the player tries starts his thoughts about it.
Steps first_look_at_ice(const char* block) {
  return only_if("stored sudah_melihat_bekuan_es=0", {{"look_at", block}, {"interact", ""}, {"dialogue", ""}});
}

// Waits by the entrance until the monster, called by a sound, gives up and
// walks home.
Steps let_the_monster_give_up() {
  return {{"caution", "off"}, {"walk_to", "box_sakelar"}, {"caution", "on"},
          {"wait_log", "kembali ke posisi awal"}, {"wait", "12"}};
}

// Some shuffles put the key in a corpse searched before the lighter's: the
// three slots are then full (crowbar, key, lighter) and no fuse can be taken.
// The key is spent first: ice 3 melted from the bay (the monster comes, the
// bay is a dead end: away at once), then, once it has gone home, the secret
// door unlocked.
Steps spend_an_early_key() {
  Steps s = {{"walk_to", "Cube_pembuka_pintu_rahasia_monster"}};
  append(s, first_look_at_ice("batu_es_3"));
  append(s, {{"hold", "korek"}, {"listen", ""}, {"melt", "batu_es_3"}});
  append(s, let_the_monster_give_up());
  append(s, {{"walk_to", "Cube_pembuka_pintu_rahasia_monster"}, {"hold", "kunci"},
             {"look_at", "pintu_ruangan_rahasia"}, {"interact", ""}});
  return only_if("holding kunci", s);
}

// The lighter from the corpses, fuse 1 from the ice at the far end, fitted.
// Three slots only: each fuse is fitted before the next item is taken.
Steps first_fuse(bool die) {
  // From here on the baits are out: the one by the side bay would put the
  // monster right beside ice 2 and ice 3, the one across the far end (a way
  // back from the ice 1 checkpoint leads through it) a few metres off the
  // player, so every walk goes round both.
  Steps s = {{"keep_clear", "cube2x_pemancing_1 cube2x_pemancing_2"}, {"search", "korek"}};
  append(s, spend_an_early_key());
  s.push_back({"walk_to", "batu_es_1"});
  append(s, first_look_at_ice("batu_es_1"));
  append(s, {
      {"hold", "korek"}, {"melt", "batu_es_1"}, {"wait", "0.3"},
      {"look_at", "skeringnya_di_tanah_1"}, {"interact", ""}, {"wait_checkpoint", "2"},
  });
  if (die) {  // the monster the melt called takes the player; the game resumes beside the
              // block, the monster at its post in the east: back down the west side
    append(s, {{"caution", "off"}, {"die", ""}, {"scene", "game"}, {"resumed", ""}, {"caution", "on"}});
    for (int spot = 1; spot <= 6; ++spot) s.push_back({"walk_to", "berdiri_barat_" + std::to_string(spot)});
  }
  else  // the melt calls the monster from its den: away at once behind the rack
        // east of the block and down the east aisle, out of its sight
    append(s, {{"walk_to", "berdiri_timur_utara"}, {"walk_to", "berdiri_timur_tengah"},
               {"walk_to", "berdiri_timur_selatan"}});
  append(s, fit_fuse("skering_1"));
  // Resumed, the monster waits nearer the side bay than its den: first call
  // it there with a moment's flame on ice 2, wait by the entrance until it
  // gives up and walks home, and only then melt the block for good.
  if (die) {
    append(s, {{"walk_to", "batu_es_2"}, {"hold", "korek"}, {"look_at", "batu_es_2"}, {"listen", ""},
               {"interact", ""}, {"wait", "0.5"}});
    append(s, let_the_monster_give_up());
  }
  return s;
}

// Fuse 2 from the toolbox in the side bay, the key, the secret-room door, fuse 3.
Steps secret_room(bool read_book) {
  Steps s = {
      {"walk_to", "batu_es_2"}, {"hold", "korek"}, {"melt", "batu_es_2"}, {"wait", "0.3"},
      {"hold", "linggis"}, {"look_at", "toolboxnya"}, {"interact", ""},
      {"look_at", "skeringnya_di_tanah_2"}, {"interact", ""}, {"wait_checkpoint", "4"},
  };
  append(s, fit_fuse("skering_2"));
  // The key, unless it was spent early. The block stands against the door:
  // melt it from the bay (the monster's door volume marks the spot; the nav
  // mesh would lead round through the duct). The key unlocks, the next use opens.
  const std::string locked = "stored pintu_ruangan_rahasia_tidak_terkunci=0";
  append(s, only_if(locked, {{"search", "kunci"}}));
  // Into the bay from the east, round the bait at its north-east corner (a
  // monster sent to the bait's mark would be too near the block).
  append(s, {{"walk_to", "berdiri_barat_5"}, {"walk_to", "berdiri_barat_6"},
             {"walk_to", "Cube_pembuka_pintu_rahasia_monster"}});
  // The bay is a dead end: a monster near enough to come before the block has
  // melted is called off first.
  Steps call_off = {{"hold", "korek"}, {"listen", ""}, {"look_at", "batu_es_3"}, {"interact", ""}, {"wait", "0.5"}};
  append(call_off, let_the_monster_give_up());
  append(call_off, {{"walk_to", "berdiri_barat_6"}, {"walk_to", "Cube_pembuka_pintu_rahasia_monster"}});
  append(s, only_if("stored bekuan_es_3=0", only_if("monster_within 35 batu_es_3", call_off)));
  append(s, only_if("stored bekuan_es_3=0", {{"hold", "korek"}, {"melt", "batu_es_3"}, {"wait", "0.3"}}));
  append(s, only_if(locked, {{"hold", "kunci"}, {"look_at", "pintu_ruangan_rahasia"}, {"interact", ""}}));
  append(s, {{"wait", "1"}, {"look_at", "pintu_ruangan_rahasia"}, {"interact", ""}, {"wait", "0.5"}});
  if (read_book) append(s, {{"walk_straight", "buku"}, {"look_at", "buku"}, {"interact", ""}, {"book", ""}});
  append(s, {{"walk_straight", "skeringnya_di_tanah_3"}, {"look_at", "skeringnya_di_tanah_3"}, {"interact", ""},
             {"wait_checkpoint", "3"}});
  return s;
}

// Out through the grates and the low duct, the fuses fitted, the lever, the run out.
Steps escape(bool read_book) {
  Steps s = {
      {"walk_to", "teralis_1"}, {"hold", "linggis"}, {"look_at", "teralis_1"}, {"interact", ""},
      // The duct has no nav mesh: crouched, straight along it to grate 2.
      {"walk_straight", "teralis_1", 0.3f}, {"crouch", "on"}, {"walk_straight", "teralis_2"},
      {"look_at", "teralis_2"}, {"interact", ""},
      // Coming out sets the monster on the player: fuse 3 in the hand and a
      // sprint to the box (no creeping: it is already coming).
      {"hold", "skering_3"}, {"caution", "off"}, {"walk_straight", "berdiri_luar_lorong", 0.5f}, {"crouch", "off"},
      // Fitted, then at once the lever (the monster is close behind), and out.
      {"walk_to", "box_sakelar"}, {"look_at", "box_sakelar"}, {"interact", ""}, {"wait", "0.2"}, {"interact", ""},
  };
  // Out of the freezer: whoever read the book is held on the red mark (the
  // co-worker may then be spoken to); the others go to him.
  if (read_book) s.push_back({"walk_to", "berdiri_cekpoint_merah_ending", 0.3f, "temen=temen"});
  else s.push_back({"walk_to", "temen"});
  append(s, {{"talk_to", "temen"}, {"dialogue", ""}});
  return s;
}

// The first box only starts the player's thoughts; the next three are taken.
Steps kadavirma_ending() {
  Steps s = {{"walk_to", "box_kadavirma_1"}, {"look_at", "box_kadavirma_1"}, {"interact", ""}, {"dialogue", ""}};
  for (const char* box : {"box_kadavirma_1", "box_kadavirma_2", "box_kadavirma_3"})
    append(s, {{"walk_to", box}, {"look_at", box}, {"interact", ""}});
  s.push_back({"ending", "1"});
  return s;
}

// Joining: once the co-worker has spoken, the stranger walks in and talks too.
Steps choice_ending(bool join) {
  Steps s = {{"choose", join ? "join" : "hit"}, {"dialogue", ""}};
  if (join) s.push_back({"dialogue", ""});
  s.push_back({"ending", join ? "3" : "2"});
  return s;
}

}  // namespace

std::optional<std::vector<Step>> route(std::string_view name, bool indonesian) {
  const bool death = name == "death";
  const bool read_book = name == "ending2" || name == "ending3";
  if (!death && !read_book && name != "ending1") return std::nullopt;
  Steps s = menu(indonesian);
  append(s, into_the_freezer());
  append(s, first_fuse(death));
  append(s, secret_room(read_book));
  append(s, escape(read_book));
  if (read_book) append(s, choice_ending(name == "ending3"));
  else append(s, kadavirma_ending());
  return s;
}

std::string describe(const Step& step) {
  std::string text = step.arg.empty() ? step.verb : step.verb + " " + step.arg;
  if (step.radius > 0.f) text += " (within " + std::to_string(step.radius).substr(0, 4) + " m)";
  return text;
}

}  // namespace app::bot
