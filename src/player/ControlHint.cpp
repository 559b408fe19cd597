/*
 * Keeps a label's key hint matched to the device in use. Each late update remembers the game's own
 * text, derives the wanted text from it and writes that only if it differs. Since the keyboard
 * text is kept, leaving the controller restores it exactly.
 */
#include "player/ControlHint.h"

#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "player/pad_layout.h"

namespace game {

namespace {

bool word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Where `word` stands alone in `text` (not inside a longer word), or npos.
size_t find_word(const std::string& text, const std::string& word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    // An edge needs a boundary only if the word's own edge character is a letter or digit: "E" is
    // not found in "ENTER", while "[ESC]" may directly follow a letter.
    const bool starts = at == 0 || !word_char(text[at - 1]) || !word_char(word.front());
    const size_t end = at + word.size();
    const bool ends = end == text.size() || !word_char(text[end]) || !word_char(word.back());
    if (starts && ends) return at;
  }
  return std::string::npos;
}

}  // namespace

std::string ControlHint::for_pad(const std::string& text) const {
  const std::string glyph = pad_glyph_for_key(key, in_menu);
  if (glyph.empty()) return {};
  // find_word reads the word's first and last characters, so an empty word must not reach it.
  const size_t at = shown_as.empty() ? std::string::npos : find_word(text, shown_as);
  if (at == std::string::npos) return text;
  // "[ESC]" becomes "[B]": the brackets stay.
  const bool bracketed = shown_as.size() > 2 && shown_as.front() == '[' && shown_as.back() == ']';
  const std::string with = bracketed ? "[" + glyph + "]" : glyph;
  return text.substr(0, at) + with + text.substr(at + shown_as.size());
}

void ControlHint::late_update() {
  auto* label = object().get<engine::Label>();
  const auto* input = engine().service<engine::Input>();
  if (!label || !input) return;
  if (!wrote_ || label->text != written_) keyboard_text_ = label->text;  // the game wrote a new text
  const std::string want = input->gamepad_in_use() ? for_pad(keyboard_text_) : keyboard_text_;
  if (label->text != want) label->text = want;
  written_ = want;
  wrote_ = true;
}

}  // namespace game
