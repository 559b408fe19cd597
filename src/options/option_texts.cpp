/*
 * Builds the words that the options rows, the shared-key warning and the key prompts display.
 * option_value_text picks the wording by the row's format and falls through to the named choices
 * when no other format matches. Key names go through key_caption everywhere, so a row, a prompt
 * and a warning call the same key by the same name.
 */
#include "options/option_texts.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_settings.h"
#include "player/pad_layout.h"

namespace game {

namespace {

std::string upper(const std::string& s) {
  std::string out;
  for (char c : s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// `format` must take exactly one double; text beyond 31 characters is cut off by snprintf.
std::string rounded(double v, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// The choices of the display mode, the shadows and the text size.
std::string choice_text(const std::string& value, bool indonesian) {
  // Each pair holds the English text first and the Indonesian second.
  static const std::map<std::string, std::pair<const char*, const char*>> names = {
      {"windowed", {"WINDOW", "JENDELA"}},
      {"borderless", {"BORDERLESS", "TANPA BINGKAI"}},
      {"fullscreen", {"FULL SCREEN", "LAYAR PENUH"}},
      {"off", {"OFF", "MATI"}},
      {"low", {"LOW", "RENDAH"}},
      {"high", {"HIGH", "TINGGI"}},
      {"normal", {"NORMAL", "NORMAL"}},
      {"large", {"LARGE", "BESAR"}},
      {"largest", {"LARGEST", "TERBESAR"}},
  };
  auto it = names.find(value);
  // A value without an entry still shows, in capitals and the same in both languages.
  if (it == names.end()) return upper(value);
  return indonesian ? it->second.second : it->second.first;
}

}  // namespace

std::string key_caption(const std::string& key) {
  // The left-hand modifiers drop their side and the right-hand ones keep an "R", so the two stay
  // distinct when both are bound.
  static const std::map<std::string, const char*> short_names = {
      {"left shift", "SHIFT"}, {"right shift", "R SHIFT"}, {"left ctrl", "CTRL"}, {"right ctrl", "R CTRL"},
      {"left alt", "ALT"},     {"right alt", "R ALT"},     {"escape", "ESC"},     {"return", "ENTER"},
      {"space", "SPACE"},      {"backspace", "BACKSPACE"}, {"keypad enter", "KP ENTER"},
  };
  auto it = short_names.find(key);
  // Letters, digits and other keys outside the table are just put in capitals: "e" becomes "E".
  return it != short_names.end() ? it->second : upper(key);
}

std::string key_in_brackets(const engine::Engine& engine, const std::string& action) {
  // A controller in use: its button, where it has one for the action.
  if (const auto* input = engine.service<engine::Input>(); input && input->gamepad_in_use())
    if (const std::string glyph = pad_glyph(action, input->pad_in_menu()); !glyph.empty()) return "[" + glyph + "]";
  // Also reached with a controller in use when the action has no button, so the prompt names the
  // keyboard key rather than showing empty brackets.
  return "[" + key_caption(engine::bound_key(engine, action)) + "]";
}

std::string option_value_text(const engine::PlayerSettings& settings, const std::string& option,
                              const std::string& format, bool indonesian) {
  const double v = settings.number(option);
  if (format == "percent") return rounded(v, "%.0f %%");
  // A share is stored as a fraction: 0.35 becomes 35 and reads "35 %". The doubled percent sign
  // prints a single one.
  if (format == "share") return rounded(std::round(v * 100), "%.0f %%");
  if (format == "degrees") return rounded(v, "%.0f\u00b0");
  if (format == "times") return rounded(v, "%.1f\u00d7");
  if (format == "toggle") return settings.toggle(option) ? (indonesian ? "AKTIF" : "ON") : (indonesian ? "MATI" : "OFF");
  // A key option's stored choice is the key's name itself, which is why it goes to key_caption and
  // not to the table of choices.
  if (format == "key") return key_caption(settings.choice(option));
  return choice_text(settings.choice(option), indonesian);
}

std::string waiting_for_key_text(bool indonesian) { return indonesian ? "TEKAN TOMBOL..." : "PRESS A KEY..."; }

// `captions` arrives already joined; only the key's name and the phrase between are added here.
std::string shared_key_text(const std::string& key, const std::string& captions, bool indonesian) {
  return key_caption(key) + (indonesian ? " dipakai untuk beberapa aksi: " : " does two things: ") + captions;
}

}  // namespace game
