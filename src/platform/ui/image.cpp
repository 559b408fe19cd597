/*
 * Turns an image and its screen rectangle into textured overlay quads. make_quad works out a
 * single quad, applying colour, aspect fit and partial fill in that order, and add_quads either
 * passes it on or cuts it into the bands the sprite shows. Nothing is emitted for a fully
 * transparent image or an empty fill.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/sprite.h"

namespace engine {

bool Image::make_quad(const Rect& screen, float alpha, OverlayQuad& out) const {
  out = OverlayQuad{};
  out.color = color * tint;
  out.color.a *= alpha;
  if (out.color.a <= 0.f) return false;
  Rect r = screen;
  Vec2 uv0(0.f), uv1(1.f);
  if (sprite && sprite->texture) {
    out.texture = sprite->texture.get();
    uv0 = sprite->uv_min();
    uv1 = sprite->uv_max();
    const Vec2 s = sprite->size();
    if (preserve_aspect && s.x > 0.f && s.y > 0.f && r.size().x > 0.f && r.size().y > 0.f) {
      // The smaller ratio keeps the whole sprite inside: a 100 by 50 sprite in a 200 by 200
      // rectangle gets fit 2 and becomes 200 by 100, centred.
      const float fit = std::min(r.size().x / s.x, r.size().y / s.y);
      const Vec2 size = s * fit;
      const Vec2 c = r.center();
      r = {c - size * 0.5f, c + size * 0.5f};
    }
  }
  if (type == ImageType::filled) {
    // The rectangle and the uv range shrink by the same fraction, so the picture is cut off rather
    // than squeezed.
    const float f = std::clamp(fill_amount, 0.f, 1.f);
    if (f <= 0.f) return false;
    const bool from_end = fill_origin == FillOrigin::end;
    if (fill_method == FillMethod::horizontal) {
      const float w = r.size().x * f, du = (uv1.x - uv0.x) * f;
      if (from_end) r.min.x = r.max.x - w, uv0.x = uv1.x - du;
      else r.max.x = r.min.x + w, uv1.x = uv0.x + du;
    } else {
      // uv y runs downwards: the picture's bottom is uv1.y.
      const float h = r.size().y * f, dv = (uv1.y - uv0.y) * f;
      if (from_end) r.min.y = r.max.y - h, uv1.y = uv0.y + dv;
      else r.max.y = r.min.y + h, uv0.y = uv1.y - dv;
    }
  }
  out.min = r.min;
  out.max = r.max;
  out.uv_min = uv0;
  out.uv_max = uv1;
  return true;
}

void Image::add_quads(const Rect& screen, float alpha, std::vector<OverlayQuad>& out) const {
  OverlayQuad whole;
  if (!make_quad(screen, alpha, whole)) return;
  if (type != ImageType::simple || !sprite || sprite->shown_rows.empty()) {
    out.push_back(whole);
    return;
  }
  // Screen y runs up and uv y down: a band's top (fraction t from the
  // picture's top) is max.y - t * height on screen and uv_min.y + t * dv.
  const float height = whole.max.y - whole.min.y, dv = whole.uv_max.y - whole.uv_min.y;
  for (const auto& [top, bottom] : sprite->shown_rows) {
    if (bottom <= top) continue;
    OverlayQuad band = whole;
    // With max.y 300 and height 100, a band from 0.25 to 0.5 covers y 275 down to 250.
    band.max.y = whole.max.y - top * height;
    band.min.y = whole.max.y - bottom * height;
    band.uv_min.y = whole.uv_min.y + top * dv;
    band.uv_max.y = whole.uv_min.y + bottom * dv;
    out.push_back(band);
  }
}

}  // namespace engine
