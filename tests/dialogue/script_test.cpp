// The dialogue script as the player sees it: every line of every dialogue in
// both languages and both editions, and the lines the editions word apart.
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "dialog_fixture.h"
#include "dialogue/dialog_script.h"

namespace {

using game::naskah::Entri;
using uji::DialogScene;
using uji::Edition;

// The fields are desktop, then Indonesian, so the order is touch English, touch Indonesian,
// desktop English, desktop Indonesian.
const Edition kEditions[] = {{false, false}, {false, true}, {true, false}, {true, true}};

// Takes the English label and gives the one on screen. The Indonesian "Saya" has no colon, which
// is why transcript lines read "Saya Permisi pak", while a label such as "Senior:" is the same in
// both languages.
std::string shown_label(const std::string& speaker, bool indonesian) {
  if (!indonesian) return speaker;
  if (speaker == "Me:") return "Saya";
  if (speaker == "Mysterious man:") return "Pria misterius:";
  return speaker;
}

// An entry without an edition belongs to both; one with an edition counts only where it matches.
bool in_edition(const Entri& e, bool desktop) {
  return !e.edisi || *e.edisi == game::edition_of(desktop);
}

// Each dialogue runs 0, 1, 2, ... without gaps and ends in one entry that only acts.
TEST(DialogScript, EveryDialogueHasConsecutiveLinesAndOneEnd) {
  for (bool desktop : {false, true}) {
    // Several entries may share one line number, for example alternatives chosen by a condition,
    // and the set records whether they are lines, actions or a mixture. The maps keep ids and line
    // numbers ascending, which the gap check and the look at the last entry rely on.
    std::map<int, std::map<int, std::set<bool>>> lines;  // id -> line -> line or action
    for (const Entri& e : game::naskah::semua())
      if (in_edition(e, desktop)) lines[e.id][e.ke].insert(e.baris());
    EXPECT_EQ(lines.size(), 13u);
    for (const auto& [id, by_line] : lines) {
      int expected = 0;
      for (const auto& [ke, kinds] : by_line) {
        // Numbers 0, 1, 3 would fail at 3, where 2 is expected.
        EXPECT_EQ(ke, expected++) << "dialogue " << id;
        EXPECT_EQ(kinds.size(), 1u) << "dialogue " << id << " line " << ke;
      }
      EXPECT_FALSE(*by_line.rbegin()->second.begin()) << "dialogue " << id << " ends in an action";
      EXPECT_TRUE(*by_line.begin()->second.begin()) << "dialogue " << id << " opens with a line";
    }
  }
}

// Every line, opened on its own, shows its speaker label, is typed to its end
// and is written to the transcript as "<label> <text>".
TEST(DialogScript, EveryLineIsShownAndTypedInBothLanguagesAndEditions) {
  for (const Edition ed : kEditions) {
    for (const Entri& e : game::naskah::semua()) {
      if (!e.baris() || !in_edition(e, ed.desktop)) continue;
      // A new scene for each entry keeps the transcript down to the one line under test, so it can
      // be compared whole.
      DialogScene t(ed);
      t.wake();
      // Done after wake(), because creation sets the inventory flags itself. Flipping the lighter
      // flag meets conditions that depend on it; an entry with a condition on something else would
      // need its own setup here.
      if (e.syarat && !e.syarat(*t.d)) t.d->punya_korek = !t.d->punya_korek;  // make its condition hold
      t.d->id_dialog = e.id;
      t.d->dialog_ke = e.ke;
      t.d->ini_dialognya();
      t.d->munculkan_panel_dialog(true);
      const std::string text = ed.indonesian ? e.indonesia : e.inggris;
      const std::string label = shown_label(e.pembicara->inggris, ed.indonesian);
      SCOPED_TRACE(std::to_string(e.id) + "," + std::to_string(e.ke) + (ed.desktop ? " desktop" : " touch") +
                   (ed.indonesian ? " id" : " en"));
      EXPECT_FALSE(text.empty());
      EXPECT_EQ(t.d->str_dialog, text);
      EXPECT_EQ(t.d->Text_nama_orang->text, label);
      // The transcript already holds the full text here, before a single frame of typing has been
      // stepped. The typed text is compared only after the next button has appeared.
      EXPECT_EQ(t.transcript("dialogue"), std::vector<std::string>{label + " " + text});
      t.until_next_button();
      EXPECT_EQ(t.d->Text_dialognya->text, text);
    }
  }
}

// The first two fields pick the edition and language of the scene, the next two the dialogue and
// its line number. The expected text includes the speaker label, spaced and punctuated exactly as
// written.
struct Shown {
  bool desktop;
  bool indonesian;
  int id;
  int ke;
  const char* line;  // as the transcript has it
};

// Lines quoted from the story, chosen where labels or editions differ.
const Shown kShown[] = {
    {false, false, 51, 0, "Me: Excuse me, Sir"},
    {false, true, 51, 0, "Saya Permisi pak"},
    {false, true, 51, 1, "Senior: Ya, kamu siapa ?"},
    {false, true, 55, 1, "Pria misterius: Saya dari intelegen rahasia negara. Saya sedang mencari sesosok alien di sini"},
    {true, false, 55, 1, "Mysterious man: I'm from secret state intelligence. I'm looking for an alien here"},
    {false, false, 54, 4, "Senior: Hahahaha"},
    {true, true, 54, 4, "Senior: Hahahaha"},
    {false, false, 52, 4, "Me: You're useless ! Don't just watch television !"},
    {true, false, 52, 4, "Me: You're useless ! Don't just watch TV !"},
    {true, true, 52, 4, "Saya Makanya kerja jangan malah nonton pertandingan sepakbola !"},
    {false, false, 52, 7, "Me: There's a monster in there!"},
    {true, false, 52, 7, "Me: There's a monster in there !"},
    {false, false, 61, 2, "Me: What actually happened?"},
    {true, false, 61, 2, "Me: What actually happened here ?"},
    {false, false, 61, 3, "Me: This room looks different"},
    {true, false, 61, 3, "Me: This freezer looks different"},
    {false, true, 61, 4, "Saya Mungkin saya hanya berhalusinasi"},
    {true, false, 61, 4, "Me: Did I hallucinate ?"},
    {true, true, 61, 4, "Saya Apakah saya tadi berhalusinasi ?"},
    {false, false, 72, 0, "Me: What the f#uck !!!!"},
    {false, true, 52, 8, "Senior: Kau sudah gila. Saya jadi heran kenapa bos mau menerimamu bekerja di sini"},
};

TEST(DialogScript, LinesReadAsTheStoryHasThem) {
  for (const Shown& c : kShown) {
    DialogScene t({c.desktop, c.indonesian});
    t.wake();
    t.d->id_dialog = c.id;
    t.d->dialog_ke = c.ke;
    // Opening the line is enough to write it to the transcript, so this test neither shows the
    // panel nor steps any frames.
    t.d->ini_dialognya();
    EXPECT_EQ(t.transcript("dialogue"), std::vector<std::string>{c.line}) << c.id << "," << c.ke;
  }
}

TEST(DialogScript, TheIceLineDependsOnTheLighterHeldAtItsFirstLine) {
  for (bool lighter : {false, true}) {
    DialogScene t;
    t.wake();
    // The lighter enters slot 3 after creation, so the check made at creation cannot have seen it.
    // The choice of line has to reflect what is held when the dialogue is played.
    if (lighter) t.hold(3, "item_korek");
    t.play_through(71);
    const auto lines = t.transcript("dialogue");
    // Stops the test here if the count is wrong, since lines[1] would otherwise read past the end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], lighter ? "Me: I have to use a lighter to melt it" : "Me: I have to find a lighter to melt it");
    EXPECT_TRUE(t.d->sudah_melihat_bekuan_es);
    // Without the lighter the bodies carry the tag "mayat"; with it they end up "Untagged".
    for (auto* body : t.mayat) EXPECT_EQ(body->tag(), lighter ? "Untagged" : "mayat") << "searchable only when the lighter is still missing";
  }
}

TEST(DialogScript, IdsWithoutAScriptShowNothingNew) {
  DialogScene t;
  t.wake();
  t.start(4);
  EXPECT_TRUE(t.transcript("dialogue").empty());
  EXPECT_EQ(t.d->Text_nama_orang->text, "Me:");
  // 120 frames are two seconds, well beyond the 0.75 s delay of the next button, so a button
  // wrongly scheduled for an empty script would have appeared by now.
  t.step(120);
  EXPECT_FALSE(t.d->tombol_next_dialog->active_self()) << "nothing to type";
}

}  // namespace
