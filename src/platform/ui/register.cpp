/*
 * Connects the UI module to the engine: component names for scene files, loaders for fonts and
 * sprites, and the systems each new scene receives. The loaders run later, when an asset is
 * requested, so install_ui itself opens no files.
 */
#include "platform/ui/register.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/debug_overlay.h"
#include "platform/ui/focus_list.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace engine {

void register_ui_components(ComponentRegistry& r) {
  r.add<Canvas>("Canvas");
  r.add<CanvasGroup>("CanvasGroup");
  r.add<UiRect>("UiRect");
  r.add<Label>("Label");
  r.add<Image>("Image");
  r.add<Button>("Button");
  r.add<PointerArea>("PointerArea");
  r.add<DebugOverlay>("DebugOverlay");
  r.add<FocusList>("FocusList");
}

void install_ui(Engine& engine) {
  AssetLibrary& assets = engine.assets();
  Settings& settings = engine.settings();
  // A loader that is already set stays in place, so a caller can supply its own before calling
  // install_ui. The lambda holds a reference to the settings, which must outlive the loader; the
  // directory is looked up at each load.
  if (!assets.can_load<Font>())
    assets.set_loader<Font>([&settings](const std::string& name) {
      const std::string dir = settings.get("font_dir", "/usr/share/fonts/truetype/dejavu");
      auto font = Font::from_file(dir + "/" + name + ".ttf");
      font->name = name;
      return font;
    });
  if (!assets.can_load<Sprite>())
    assets.set_loader<Sprite>([&assets](const std::string& name) {
      return load_sprite_file(assets.root() + "/sprites/" + name + ".png", name, assets.pictures_unseen);
    });
  // Only scenes created after this call get the two systems.
  engine.on_scene_created([](Scene& scene) {
    scene.systems().add(std::make_unique<UiSystem>(scene));
    scene.systems().add(std::make_unique<FocusNavigator>(scene));  // after the layout and the pointers
  });
}

// A Font loader must be set first, by install_ui or by the caller.
void load_label_fonts(Engine& engine) {
  for (const char* name : {kLabelFont, kLabelFontBold}) engine.assets().get<Font>(name);
}

}  // namespace engine
