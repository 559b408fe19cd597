#include "options/key_hint.h"

#include <cctype>
#include <sstream>

#include "options/option_texts.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/settings/key_bindings.h"
#include "platform/settings/player_settings.h"
#include "platform/ui/label.h"
#include "progress/progress_keys.h"

namespace game {

void KeyHint::awake() { show(); }
void KeyHint::on_enable() { show(); }
void KeyHint::update() { show(); }

std::string KeyHint::text() const {
  const bool indonesian = progress::indonesian(engine());
  std::string keys;
  std::istringstream actions(aksi);
  for (std::string action; actions >> action;)
    keys += (keys.empty() ? "" : " ") + key_caption(engine::bound_key(engine(), action));
  // {Key} in running text: "Press Enter to continue".
  std::string word = keys;
  for (size_t i = 1; i < word.size(); ++i)
    word[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
  std::string out = indonesian ? teks_indonesia : teks_inggris;
  if (const auto at = out.find("{key}"); at != std::string::npos) out.replace(at, 5, keys);
  if (const auto at = out.find("{Key}"); at != std::string::npos) out.replace(at, 5, word);
  return out;
}

// Written again only when the settings or the language have changed.
void KeyHint::show() {
  const auto* settings = engine().service<engine::PlayerSettings>();
  const long version = settings ? settings->version() : -1;
  const int language = progress::indonesian(engine()) ? 1 : 0;
  if (!shown_.empty() && version == version_shown_ && language == language_shown_) return;
  version_shown_ = version;
  language_shown_ = language;
  std::string now = text();
  if (now == shown_) return;
  shown_ = std::move(now);
  if (auto* label = object().get<engine::Label>()) label->text = shown_;
}

}  // namespace game
