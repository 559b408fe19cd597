// The main menu's captions and the prologue, in English and Indonesian.
#pragma once

#include <string>

namespace game::menu_texts {

struct Captions {
  const char* new_game;
  const char* load_game;
  const char* pilih_bahasa;
  const char* exit_game;
  const char* inggris;
  const char* indonesia;
  const char* back;
};

const Captions& captions(bool indonesian, bool desktop);
std::string prologue_title(bool indonesian);
std::string prologue_text(bool indonesian);

}  // namespace game::menu_texts
