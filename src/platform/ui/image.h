// An image widget: a sprite (or a plain rectangle when it has none) tinted by
// its colour. "Filled" images show only fill_amount of the picture, for bars.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/overlay.h"
#include "platform/ui/ui_enums.h"
#include "platform/ui/ui_rect.h"

namespace engine {

class Sprite;

class Image : public Component {
 public:
  Sprite* sprite = nullptr;
  Color color{1.f};
  bool preserve_aspect = false;
  ImageType type = ImageType::simple;
  FillMethod fill_method = FillMethod::horizontal;
  FillOrigin fill_origin = FillOrigin::start;
  float fill_amount = 1.f;
  bool raycast_target = true;

  // The colour a Button puts over this image for its state (normal, pressed, ...).
  Color tint{1.f};

  // The quad that draws this image over `screen`; false when nothing shows.
  bool make_quad(const Rect& screen, float alpha, OverlayQuad& out) const;
  // What the UI draws: that quad, or for a mostly empty sprite one quad per
  // band of rows it shows (the same picture, fewer pixels blended).
  void add_quads(const Rect& screen, float alpha, std::vector<OverlayQuad>& out) const;

  template <class Table>
  static void describe(Table& t) {
    t.field("sprite", &Image::sprite);
    t.field("color", &Image::color);
    t.field("preserve_aspect", &Image::preserve_aspect);
    t.field("image_type", &Image::type);  // "type" names the component in scene files
    t.field("fill_method", &Image::fill_method);
    t.field("fill_origin", &Image::fill_origin);
    t.field("fill_amount", &Image::fill_amount);
    t.field("raycast_target", &Image::raycast_target);
  }
};

}  // namespace engine
