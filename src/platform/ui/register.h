// The UI module's entry points: its component classes for scene files, and
// the install step that gives every scene a UiSystem and loads fonts and sprites.
#pragma once

namespace engine {

class ComponentRegistry;
class Engine;

void register_ui_components(ComponentRegistry& registry);
// Font and sprite loaders ("DejaVuSans" from the setting "font_dir",
// "item_kosong" from <assets>/sprites/item_kosong.png) and a UiSystem per scene.
void install_ui(Engine& engine);

// The fonts every label is drawn with (regular and bold).
inline constexpr const char* kLabelFont = "DejaVuSans";
inline constexpr const char* kLabelFontBold = "DejaVuSans-Bold";
// Loads both label fonts now; throws AssetError naming the missing or unreadable file.
void load_label_fonts(Engine& engine);

}  // namespace engine
