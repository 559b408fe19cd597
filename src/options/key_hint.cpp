#include "options/key_hint.h"

#include <cctype>
#include <sstream>

#include "options/option_texts.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/label.h"
#include "player/pad_layout.h"
#include "progress/progress_keys.h"

namespace game {

void KeyHint::awake() { show(); }
void KeyHint::on_enable() { show(); }
void KeyHint::update() { show(); }

std::string KeyHint::text() const {
  const bool indonesian = progress::indonesian(engine());
  // While a controller is in use the hint names its buttons; one it has no
  // button for goes blank.
  const auto* input = engine().service<engine::Input>();
  const bool pad = input && input->gamepad_in_use();
  std::string keys;
  std::istringstream actions(aksi);
  for (std::string action; actions >> action;) {
    const std::string name = pad ? pad_glyph(action, input->pad_in_menu()) : key_caption(engine::bound_key(engine(), action));
    if (pad && name.empty()) return {};
    if (pad && keys.find(name) != std::string::npos) continue;  // the D-pad's items: one "D-pad"
    keys += (keys.empty() ? "" : " ") + name;
  }
  // {Key} in running text: "Press Enter to continue".
  std::string word = keys;
  for (size_t i = 1; i < word.size(); ++i)
    word[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
  std::string out = indonesian ? teks_indonesia : teks_inggris;
  if (const auto at = out.find("{key}"); at != std::string::npos) out.replace(at, 5, keys);
  if (const auto at = out.find("{Key}"); at != std::string::npos) out.replace(at, 5, word);
  return out;
}

// Written again only when the settings, the language or the device in use have changed.
void KeyHint::show() {
  const auto* settings = engine().service<engine::PlayerSettings>();
  const long version = settings ? settings->version() : -1;
  const int language = progress::indonesian(engine()) ? 1 : 0;
  const auto* input = engine().service<engine::Input>();
  const int pad = input && input->gamepad_in_use() ? (input->pad_in_menu() ? 2 : 1) : 0;
  if (!shown_.empty() && version == version_shown_ && language == language_shown_ && pad == pad_shown_) return;
  version_shown_ = version;
  language_shown_ = language;
  pad_shown_ = pad;
  std::string now = text();
  if (now == shown_) return;
  shown_ = std::move(now);
  if (auto* label = object().get<engine::Label>()) label->text = shown_;
}

void KeyHint::describe(engine::TypeBuilder<KeyHint>& t) {
  t.field("aksi", &KeyHint::aksi);
  t.field("teks_inggris", &KeyHint::teks_inggris);
  t.field("teks_indonesia", &KeyHint::teks_indonesia);
}

}  // namespace game
