/*
 * Keeps the latest frame time in deltaTime on every update, and turns it into text only when
 * cetak_fps is called. The other two figures are read at that moment from the input service and
 * the store.
 */
#include "effects/sc_tampil_fps.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/number_text.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "platform/ui/label.h"
#include "progress/progress_keys.h"

namespace game {
namespace {

// The shortest text that reads back as the same float ("50", "59.99988").
std::string float_text(float v) {
  // Reached when the label is written before the first update: deltaTime is still 0, and 1 / 0
  // gives infinity.
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (std::isnan(v)) return "NaN";
  return engine::shortest_float_text(v);
}

}  // namespace

void sc_tampil_fps::awake() { engine().time().target_frame_rate = 60; }

void sc_tampil_fps::update() { deltaTime = time().delta; }

void sc_tampil_fps::cetak_fps() {
  if (!display_Text) return;
  const auto* input = engine().service<engine::Input>();
  // Without an input service the height reads 0, as the checkpoint does without a store.
  const int height = input ? static_cast<int>(input->screen_size().y) : 0;
  const int cek_point = engine().has_store() ? engine().store().get_int(progress::key::cek_point) : 0;
  display_Text->text = "FPS:" + float_text(1.f / deltaTime) + "\nHeight : " + std::to_string(height) +
                       ",C:" + std::to_string(cek_point);
}

}  // namespace game
